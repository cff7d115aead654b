/*
 * Gives its subclasses a speech box with a portrait and a row of buttons. Once the library is
 * ready, setUp runs the subclass's build() and only then places the finished content. Within
 * build(), buildFrame must precede any choice, because addChoice relies on the box and the button
 * height that it sets.
 */
#include "game/windows/shortage/ObstacleWindow.h"

#include "game/core/Shortcuts.h"
#include "game/core/widgets/Button.h"
#include "game/windows/Layout.h"

namespace game {

namespace {

constexpr char LIBRARY[] = "cannotEnterMapWindow";
constexpr double BUTTON_WIDTH = 230;
constexpr double LEFT_BUTTON_X = 40;
constexpr double RIGHT_BUTTON_X = 270;
/// From the top of the frame's bottom piece to the middle of the buttons.
constexpr double BUTTON_DROP = 32;

} // namespace

void ObstacleWindow::setUp() {
    GameWindow::setUp();
    buildFrom(LIBRARY, [this] {
        build();
        placeContent(Fit::Design);
    });
}

void ObstacleWindow::buildFrame(std::string_view portrait, Sprite* message, double padding) {
    const Image top = _library.image("top");
    // With a message 100 high, padding of 30 and a top piece of 40, the middle is 130 high, the
    // message starts at 40 + 15 = 55 and the buttons are centred at 40 + 130 + 32 = 202.
    const double middleHeight = std::round(message->height() + padding);
    _box = make<Sprite>();
    addStretchedFrame(_box, top, _library.image("mid"), _library.image("bot"), middleHeight);
    message->setXY(BOX_WIDTH / 2, std::round(top.height() + padding / 2));
    _box->addChild(message);
    _buttonsY = top.height() + middleHeight + BUTTON_DROP;
    arrangeSpeech(_content, _library.image(portrait), _library.image("link"), _box);
}

Ref<Button> ObstacleWindow::addChoice(const std::string& name, Spot spot, std::string caption, std::string style,
                                      std::function<void()> action) {
    // The centres are 155 for left, 385 for right and 270 for centre.
    const double left = spot == Spot::Left ? LEFT_BUTTON_X : RIGHT_BUTTON_X;
    const Point centre{spot == Spot::Centre ? BOX_WIDTH / 2 : left + BUTTON_WIDTH / 2, _buttonsY};
    auto button = addPushButton(_box, name, LIBRARY, centre, std::move(caption), std::move(style));
    wire(button, std::move(action));
    return button;
}

void ObstacleWindow::addMarketChoice(std::function<void()> action) {
    addChoice("marketBtn", Spot::Left, textOf("btn_gtm"), "BTN_CEM_MARKET", std::move(action));
}

void ObstacleWindow::addCancelChoice(Spot spot) {
    addChoice("cancelBtn", spot, textOf("btn_cancel"), "BTN_CEM_CANCEL", [this] { close(); });
}

} // namespace game
