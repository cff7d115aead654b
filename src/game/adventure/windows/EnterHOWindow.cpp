/*
 * Builds a question with two buttons and lets it grow and shrink around the middle of the stage.
 * Either button only starts the closing; `_entered` remembers a yes until `windowClosingComplete`
 * raises the event. Cancelling takes the same way out without an event. During the tutorial step
 * for entering, the window also hides the arrow and brings it back on cancel.
 */
#include "game/adventure/windows/EnterHOWindow.h"

#include "game/core/Core.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {
namespace {

/// From the top-left corner of the background.
constexpr Point ENTER_BUTTON{111, 293};
constexpr Point CANCEL_BUTTON{275, 293};
constexpr Rect MESSAGE{98, 122, 330, 150};
constexpr double LABEL_LIFT = 3;
constexpr double EXIT_TIME = 0.3;

bool guided() {
    return TutorialManager::atStep("ho", "ho_scene");
}

} // namespace

EnterHOWindow::EnterHOWindow(int stageWidth, int stageHeight, bool fourAnchors) : PopupWindow(stageWidth, stageHeight) {
    const Ref<Bitmap> background = addBitmap(_content, "eho_bg", "gui");
    // Places the background around the origin of `_content`, so that scaling works from its middle
    // and not from a corner.
    const Point corner{-background->width() / 2, -background->height() / 2};
    background->setXY(corner);
    _closeBtn =
        addButton(_content, "eho_cancel_on", "eho_cancel_off", "gui", corner + CANCEL_BUTTON,
                  {.text = textOf("btn_cancel"), .style = "BTN_CEM_CANCEL", .align = 7, .textOffsetY = -LABEL_LIFT});
    _enterBtn =
        addButton(_content, "eho_okay_on", "eho_okay_off", "gui", corner + ENTER_BUTTON,
                  {.text = textOf("btn_enter"), .style = "OKAY_BTN_QUEST", .align = 7, .textOffsetY = -LABEL_LIFT});
    // The text is centred on 263, 197 of the background, the middle of `MESSAGE`, and wraps at
    // 330.
    addText(_content, textOf(fourAnchors ? "enter_scene_four_anchors" : "enter_scene"), "ENTER_HO_INFO",
            corner + MESSAGE.center(), 5, TextAlign::Center, MESSAGE.width);
    _content->setXY(stageWidth / 2.0, stageHeight / 2.0);
}

void EnterHOWindow::show() {
    PopupWindow::show();
    setAlpha(0);
    _content->setScale(0);
    tween(this, this, Constants::POP_UP_SHOW_TIME).alpha(1);
    // Ends at the stage's share of the design width, not at 1. The factor 1.0 keeps the division
    // from dropping the fraction.
    tween(this, _content, Constants::POP_UP_SHOW_TIME).scale(1.0 * _stageWidth / Constants::DEFAULT_WIDTH);
}

// The requested time is ignored: shrinking and hiding both take `EXIT_TIME`.
void EnterHOWindow::hide(Delay) {
    tween(this, _content, EXIT_TIME).scale(0);
    PopupWindow::hide(EXIT_TIME);
}

void EnterHOWindow::close(Delay closeTime) {
    // The same duration goes to the tween and to the base class, so the window does not vanish
    // halfway through shrinking.
    tween(this, _content, closeTime.value_or(EXIT_TIME)).scale(0);
    PopupWindow::close(closeTime.value_or(EXIT_TIME));
}

void EnterHOWindow::activate() {
    _enterBtn->addListener(PointerEvent::CLICK, this, &EnterHOWindow::eventEnter);
    _closeBtn->addListener(PointerEvent::CLICK, this, &EnterHOWindow::eventCancel);
    if (guided())
        TutorialManager::tm()->hideTutorialArrow();
}

// Takes the listeners off again, so that a later `activate` does not make one click count twice.
void EnterHOWindow::deactivate() {
    _enterBtn->removeListeners(this);
    _closeBtn->removeListeners(this);
}

void EnterHOWindow::eventEnter() {
    _entered = true;
    close();
}

void EnterHOWindow::eventCancel() {
    if (guided())
        TutorialManager::tm()->showTutorialArrow();
    close();
}

void EnterHOWindow::windowClosingComplete() {
    if (_entered)
        dispatch(HO_CLICKED);
    PopupWindow::windowClosingComplete();
}

} // namespace game
