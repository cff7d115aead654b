#include "desktop/contexts/AlertDialog.h"

#include "game/core/Shortcuts.h"
#include "game/core/text/GameTextSprite.h"
#include "game/core/widgets/Button.h"

namespace desktop {
namespace {

using namespace rt;

constexpr double DIMMING = 0.55;
constexpr double WIDTH = 580;
constexpr double MARGIN = 42;
constexpr double GAP = 14;
/// The rows at the top and the bottom of the background that are not stretched.
constexpr int CAP_HEIGHT = 60;
constexpr double BUTTON_PITCH = 165;

/// Above every listener of the game.
constexpr int KEY_PRIORITY = 1000;

void addBackground(Sprite& box, const Image& picture, double height) {
    const int width = picture.width();
    const auto middle =
        make<Bitmap>(picture.cell(0, CAP_HEIGHT, width, picture.height() - 2 * CAP_HEIGHT), Point{0, CAP_HEIGHT - 1.0});
    middle->setHeight(height - 2 * CAP_HEIGHT + 2);
    box.addChildAt(make<Bitmap>(picture.cell(0, 0, width, CAP_HEIGHT)), 0);
    box.addChildAt(
        make<Bitmap>(picture.cell(0, picture.height() - CAP_HEIGHT, width, CAP_HEIGHT), Point{0, height - CAP_HEIGHT}),
        0);
    box.addChildAt(middle, 0);
}

} // namespace

AlertDialog::AlertDialog(AlertContent content, Answer answer)
    : _content(std::move(content)), _answer(std::move(answer)) {}

void AlertDialog::setUp() {
    add<Shape>(Rect{0, 0, 1.0 * stage().stageWidth(), 1.0 * stage().stageHeight()}, 0x000000, DIMMING);
    addListener(PointerEvent::PRESS, this, &AlertDialog::swallow);
    addListener(ZoomEvent::ZOOM, this, &AlertDialog::swallow);
    stage().addListener(KeyEvent::KEY_DOWN, this, &AlertDialog::onKeyDown, {.priority = KEY_PRIORITY, .capture = true});
    holdKeyboard();
    everyFrame(this, &AlertDialog::holdKeyboard);
    _library.load(this, "startMenu", [this] { build(); });
}

void AlertDialog::build() {
    const auto box = add<Sprite>();
    const double height = std::ceil(addButtons(*box, addItems(*box, addTexts(*box, MARGIN))) + MARGIN - GAP);
    addBackground(*box, _library.image("alert_bg"), height);

    const double scale =
        std::min(1.0 * stage().stageWidth() / game::Constants::DEFAULT_WIDTH, stage().stageHeight() / height);
    box->setScale(scale);
    box->setXY(std::round((stage().stageWidth() - WIDTH * scale) / 2),
               std::round((stage().stageHeight() - height * scale) / 2));
}

double AlertDialog::addTexts(Sprite& box, double top) const {
    if (!_content.title.empty())
        top += GAP +
               game::addText(&box, _content.title, "DEVICE_ALERT_TITLE", {WIDTH / 2, top - GAP / 2}, 8,
                             TextAlign::Center, WIDTH - 2 * MARGIN)
                   ->height() -
               GAP / 2;

    const double left = MARGIN + (_content.icon ? _content.icon.width() + GAP : 0);
    const auto message = game::addText(&box, _content.message, "DEVICE_ALERT_TEXT", {left, top}, 7, TextAlign::Left,
                                       WIDTH - MARGIN - left);
    const double rowHeight = std::max(message->height(), 1.0 * _content.icon.height());
    message->moveBy(0, std::round((rowHeight - message->height()) / 2));
    box.add<Bitmap>(_content.icon, Point{MARGIN, std::round(top + (rowHeight - _content.icon.height()) / 2)});
    return top + rowHeight + GAP;
}

double AlertDialog::addItems(Sprite& box, double top) {
    for (int index = 0; index < std::ssize(_content.items); ++index) {
        const auto row =
            game::addButton(&box, "menu_plist_bg_on", "menu_plist_bg_off", _library.name(), {WIDTH / 2, top},
                            {.text = _content.items[index], .style = "MENU_PLAYER_LIST", .align = 8});
        row->onClick(this, [this, index] { finish("ALERT_SELECTED_ITEM", index); });
        top += row->height() + GAP / 2;
    }
    return top;
}

double AlertDialog::addButtons(Sprite& box, double top) {
    struct Choice {
        std::string label;
        std::string face;
        std::string code;
    };
    std::vector<Choice> choices{{_content.positive, "menu_ok", "ALERT_POSITIVE"},
                                {_content.neutral, "menu_rate", "ALERT_NEUTRAL"},
                                {_content.negative, "menu_cancel", "ALERT_NEGATIVE"}};
    std::erase_if(choices, [](const Choice& choice) { return choice.label.empty(); });

    double x = WIDTH / 2 - BUTTON_PITCH * static_cast<double>(std::ssize(choices) - 1) / 2;
    double bottom = top;
    for (const Choice& choice : choices) {
        const auto button =
            game::addButton(&box, choice.face + "_on", choice.face + "_off", _library.name(), {x, top},
                            {.text = choice.label, .style = "OKAY_BTN_QUEST", .align = 8, .textOffsetY = -2});
        button->onClick(this, [this, code = choice.code] { finish(code); });
        x += BUTTON_PITCH;
        bottom = top + button->height();
    }
    return bottom;
}

/// A field beneath the alert, even one that opens later, gets the keyboard only when the alert has gone.
void AlertDialog::holdKeyboard() {
    if (TextField* field = stage().focus())
        _interruptedField = field;
    stage().setFocus(nullptr);
}

void AlertDialog::onKeyDown(KeyEvent& event) {
    event.stopImmediatePropagation();
    if (event.key == Key::Back && _content.cancelable)
        finish("");
    else if (event.key == Key::Enter && !_content.positive.empty())
        finish("ALERT_POSITIVE");
}

void AlertDialog::finish(const std::string& code, int item) {
    destroy();
    stage().setFocus(_interruptedField);
    _answer(code, item);
}

} // namespace desktop
