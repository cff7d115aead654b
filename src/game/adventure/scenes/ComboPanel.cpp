/*
 * Shows the combo value over a bar that empties in step with a timer. Each find refills the bar
 * and restarts the timer, and when the timer runs out the panel slides away and turns invisible.
 */
#include "game/adventure/scenes/ComboPanel.h"

#include "game/core/Core.h"

namespace game {
namespace {

constexpr int FULL = 100;
constexpr double SLIDE_TIME = 0.2;

} // namespace

ComboPanel::ComboPanel(std::string_view library, double seconds, double hiddenY)
    : _seconds(seconds), _hiddenY(hiddenY) {
    const Image background = imageOf("combo_bg", library);
    const Image fill = imageOf("combo_pb", library);
    const Ref<ProgressBarSkin> skin = make<ProgressBarSkin>(fill.width(), fill.height(), false, fill);
    _progressBar = add<ProgressBar>(0, FULL, background.width(), background.height(), skin, background, FULL, seconds);
    skin->setXY((background.width() - fill.width()) / 2.0, (background.height() - fill.height()) / 2.0 - 1);
    _progressBar->addTextArea("", 5, "HO_COMBO");
    // Shifts the bar left by half its width, which makes the panel's own x its centre.
    _progressBar->setX(-background.width() / 2.0);
    ignoreInput();
    hideAtOnce();
}

void ComboPanel::showCombo(int value) {
    slideTo(_shownY);
    resetCombo(value);
}

void ComboPanel::resetCombo(int value) {
    _progressBar->changeText(fmt::format("{}\nx{}", textOf("hofd_combo"), value));
    _progressBar->moveBarVal(FULL, false, -1);
    _progressBar->moveBarVal(-FULL);
    // Drops the hide still pending from the last find. With 5 seconds, a find at second 3 moves
    // the hiding from second 5 to second 8.
    cancelCalls(this);
    after(this, _seconds, &ComboPanel::hideCombo);
}

void ComboPanel::hideAtOnce() {
    cancelCalls(this);
    // A slide left running would move the panel again and set its visibility on completion.
    killTweens(this);
    setY(_hiddenY);
    setVisible(false);
}

void ComboPanel::slideTo(double y) {
    setVisible(true);
    tween(this, this, SLIDE_TIME).y(y).onComplete([this, y] { setVisible(y != _hiddenY); });
}

void ComboPanel::onDestroy() {
    _progressBar->destroy();
    Sprite::onDestroy();
}

} // namespace game
