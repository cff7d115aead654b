/*
 * The constructor lays out the whole notice on one sheet; after that the window only animates and
 * waits for its button. Opening fades the window in while its content grows from nothing, and
 * closing shrinks the content again. The OK button is heard from `activate` until `deactivate`.
 */
#include "game/adventure/windows/NoShipWindow.h"

#include "game/adventure/chart/GameMap.h"
#include "game/core/Core.h"

namespace game {
namespace {

/// From the top-left corner of the background.
constexpr Point MESSAGE{250, 86};
constexpr double MESSAGE_WIDTH = 400;
constexpr Point SHIP_ICON{62, 136};
constexpr Point SHIP_NAME{325, 198};
constexpr double SHIP_NAME_WIDTH = 220;
constexpr Point OK_BUTTON{250, 306};
constexpr double TEXT_SCALE = 1.25;

constexpr double FADE_TIME = 0.5;
constexpr double OK_CLOSE_TIME = 0.3;

} // namespace

NoShipWindow::NoShipWindow(int stageWidth, int stageHeight, std::string requiredShipName)
    : PopupWindow(stageWidth, stageHeight), _requiredShipName(std::move(requiredShipName)) {
    const Ref<Sprite> sheet = _content->add<Sprite>();
    const Ref<Bitmap> background = addBitmap(sheet, "nsh_bg", GameMap::LIBRARY);
    addBitmap(sheet, "nsh_shipIcon", GameMap::LIBRARY, SHIP_ICON);
    const auto addLine = [&sheet](std::string_view textId, Point center, double width) {
        // The wrap width is divided by the scale because the text is enlarged afterwards: the
        // message wraps at 400 / 1.25 = 320 and then spans 400 on the sheet.
        addText(sheet, textOf(textId), "ISLAND_UNLOCK_WINDOW", center, 5, TextAlign::Center, width / TEXT_SCALE)
            ->setScale(TEXT_SCALE);
    };
    addLine("no_ship_msg", MESSAGE, MESSAGE_WIDTH);
    // Reads the member, since the parameter has already been moved from.
    addLine(_requiredShipName, SHIP_NAME, SHIP_NAME_WIDTH);
    _okBtn = addButton(sheet, "okBtnON", "okBtnOFF", GameMap::LIBRARY, OK_BUTTON,
                       {.text = textOf("btn_okay"), .style = "OKAY_BTN_QUEST", .textOffsetY = -3});
    // Puts the middle of the background at the origin of `_content`, so that the scale tweens work
    // about the window's centre instead of its corner.
    sheet->setXY(-background->width() / 2, -background->height() / 2);
    _content->setXY(stageWidth / 2.0, stageHeight / 2.0);
}

void NoShipWindow::show() {
    PopupWindow::show();
    setAlpha(0);
    _content->setScale(0);
    tween(this, this, FADE_TIME).alpha(1);
    // The factor 1.0 forces a real division; whole widths would otherwise cut a ratio of 1.5 down
    // to 1.
    tween(this, _content, FADE_TIME).scale(1.0 * _stageWidth / Constants::DEFAULT_WIDTH);
}

void NoShipWindow::close(Delay closeTime) {
    // The tween and the base class get the same time, so the shrinking and the closing run side by
    // side.
    tween(this, _content, closeTime.value_or(FADE_TIME)).scale(0);
    PopupWindow::close(closeTime.value_or(FADE_TIME));
}

void NoShipWindow::activate() {
    _okBtn->addListener(PointerEvent::CLICK, this, &NoShipWindow::eventOkay);
}

void NoShipWindow::deactivate() {
    _okBtn->removeListeners(this);
}

void NoShipWindow::eventOkay() {
    close(OK_CLOSE_TIME);
}

} // namespace game
