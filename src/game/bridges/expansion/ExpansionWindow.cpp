/*
 * Builds the download window from the images of one library and changes its texts, buttons and bar
 * on request. The bar is always there; a cover image added after it hides it until showProgress
 * makes the cover invisible. The children are laid out in the unscaled coordinates of the
 * background, and the finished window is then scaled and centred on the stage.
 */
#include "game/bridges/expansion/ExpansionWindow.h"

#include "game/core/Core.h"

namespace game {
namespace {

constexpr char LIBRARY[] = "startMenu";

constexpr Point BAR{53, 187};
constexpr Point COVER{34, 185};
constexpr double HEADER_Y = 35;
constexpr double INFO_Y = 80;
constexpr double TEXT_WIDTH = 315;
constexpr double BUTTON_Y = 250;
constexpr double CAPTION_OFFSET = -2;

} // namespace

ExpansionWindow::ExpansionWindow(int stageWidth, int stageHeight) {
    const Image fill = imageOf("gc_progressbar", LIBRARY);
    const auto skin = make<ProgressBarSkin>(fill.width(), fill.height(), false, fill);
    _progressBar = add<ProgressBar>(0, 100, fill.width(), fill.height(), skin, imageOf("gc_progressBg", LIBRARY));
    _progressBar->setXY(BAR);
    _progressBar->addTextArea("0 %", 5, "EXPW_PROG_BAR_2");

    const auto background = addBitmap(this, "gc_bg", LIBRARY);
    _cover = addBitmap(this, "gc_progressCover", LIBRARY, COVER);
    const double middle = background->width() / 2;
    _stateText = addText(this, "", "EXPW_HEADER", {middle, HEADER_Y}, 8, TextAlign::Center, TEXT_WIDTH);
    _infoText = addText(this, "", "EXPW_INFO", {middle, INFO_Y}, 8, TextAlign::Left, TEXT_WIDTH);

    // The factor 1.0 keeps the division fractional. Scaling comes before centring, because the
    // margins are worked out from the window's width and height.
    setScale(1.0 * stageWidth / Constants::DEFAULT_WIDTH);
    setXY((stageWidth - width()) / 2, (stageHeight - height()) / 2);
}

void ExpansionWindow::changeHeaderText(std::string_view text) {
    _stateText->changeText(text);
}

void ExpansionWindow::changeInfoText(std::string_view text) {
    _infoText->changeText(text);
}

void ExpansionWindow::addButton(std::string_view textId, ButtonType type, int x) {
    const ButtonOptions options{.text = textOf(textId), .style = "BTN_TEXT", .align = 7, .textOffsetY = CAPTION_OFFSET};
    const Point place{1.0 * x, BUTTON_Y};
    // An exit button leaves the download button beside it alone; the other two types clear it, one
    // to replace it and one to stand alone.
    if (type != EXIT_BUTTON)
        _acceptBtn.destroyAndReset();

    if (type == DOWNLOAD_BUTTON) {
        // The namespace is needed, since the member addButton hides the free function of that
        // name.
        _acceptBtn = game::addButton(this, "menu_ok_on", "menu_ok_off", LIBRARY, place, options);
        _acceptBtn->setInactive(imageOf("menu_ok_inactive", LIBRARY));
        _acceptBtn->onClick(this, [this] {
            // Disabled at the first click, so that a second one does not ask for the update again.
            _acceptBtn->setEnabled(false);
            Main::instance().startUpdate();
        });
        return;
    }
    _closeBtn.destroyAndReset();
    _closeBtn = game::addButton(this, "menu_cancel_on", "menu_cancel_off", LIBRARY, place, options);
    _closeBtn->onClick(this, [] { app().exit(); });
}

void ExpansionWindow::updateProgress(int percent) {
    _progressBar->moveBarTo(std::clamp(percent, 0, 100), false, -1);
    _progressBar->changeText(fmt::format("{} %", percent));
}

} // namespace game
