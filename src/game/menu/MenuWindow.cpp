/*
 * Gives the menu's windows their common buttons, placing and entrance. Clicks pass through one
 * binding that checks the active state, and the placing helpers first undo the menu's stretching,
 * since they measure the content after scaling.
 */
#include "game/menu/MenuWindow.h"

#include "game/core/Shortcuts.h"
#include "game/core/popups/PopupScale.h"
#include "game/core/widgets/Button.h"
#include "game/menu/Menu.h"

namespace game {

MenuWindow::MenuWindow(Menu* menu) : _content(add<Sprite>()), _menu(menu) {}

ButtonOptions MenuWindow::labelled(std::string_view textId, int align) {
    // The face of a button is a little above the middle of its picture, which includes its lower edge.
    return {.text = textOf(textId), .style = "OKAY_BTN_QUEST", .align = align, .textOffsetY = -3};
}

Ref<Button> MenuWindow::addAction(const std::string& stem, Point position, const ButtonOptions& options,
                                  std::function<void()> action) {
    const auto button = addButton(_content, stem + "_on", stem + "_off", LIBRARY, position, options);
    bind(*button, std::move(action));
    return button;
}

Ref<Button> MenuWindow::addAnswer(bool yes, Point position, std::function<void()> action) {
    const auto button = addAction(yes ? "menu_ok" : "menu_cancel", position, {}, std::move(action));
    const auto mark = addBitmap(button, yes ? "menu_ok" : "menu_not_ok", LIBRARY);
    // The mark is centred on the button's origin and raised by 2: one of 40 by 30 goes to (-20,
    // -17).
    mark->setXY(-mark->width() / 2, -mark->height() / 2 - 2);
    return button;
}

void MenuWindow::bind(Button& button, std::function<void()> action) {
    // The state is read at the click, not at binding, so deactivating a window silences buttons
    // bound long before.
    button.onClick(this, [this, action = std::move(action)] {
        if (_active)
            action();
    });
}

void MenuWindow::keepProportions() {
    const double scale = popupScale(stage().stageWidth(), stage().stageHeight());
    // These factors cancel the menu's own. On a stage twice as wide as the design and equally
    // high, a popup scale of 1 gives 0.5 and 1, which the menu's 2 and 1 turn back into equal
    // scales.
    _content->setScale(scale * Constants::DEFAULT_WIDTH / stage().stageWidth(),
                       scale * Constants::DEFAULT_HEIGHT / stage().stageHeight());
}

void MenuWindow::centreAt(double top) {
    keepProportions();
    _content->setX(-std::round(_content->width() / 2));
    setXY(Constants::DEFAULT_WIDTH / 2.0, top);
}

void MenuWindow::centre() {
    // This call sets the scale, so the height can be measured only after it.
    centreAt(Constants::DEFAULT_HEIGHT / 2.0);
    _content->setY(-std::round(_content->height() / 2));
}

Tween& MenuWindow::growIn() {
    setScale(0);
    setAlpha(0);
    return tween(this, this, MOTION_TIME).scale(1).alpha(1);
}

} // namespace game
