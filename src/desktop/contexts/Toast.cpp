#include "desktop/contexts/Toast.h"

#include "game/core/Shortcuts.h"
#include "game/core/text/GameTextSprite.h"

namespace desktop {
namespace {

using namespace rt;

constexpr char NAME[] = "toast";
constexpr double SHOWN_TIME = 2.7;
constexpr double FADE_TIME = 0.3;

constexpr double HEIGHT = 52;
constexpr double FROM_BOTTOM = 110;
constexpr double RIM = 3;
constexpr Color RIM_COLOR = 0xe0a02e;
constexpr Color BODY_COLOR = 0x3a1a10;

/// A bar with round ends about the origin; `length` is that of its straight part.
void addPill(Sprite& parent, double length, double height, Color color) {
    parent.add<Shape>(Rect{-length / 2, -height / 2, length, height}, color);
    for (const double end : {-length / 2, length / 2})
        parent.add<Shape>(Rect{end - height / 2, -height / 2, height, height}, color, 1, Shape::Kind::Ellipse);
}

} // namespace

void showToast(std::string_view text) {
    if (DisplayObject* earlier = stage().overlay().childNamed(NAME))
        earlier->destroy();

    const auto toast = stage().overlay().add<Sprite>();
    toast->setName(NAME);
    toast->ignoreInput();
    const auto line = make<game::GameTextSprite>(text, 5, "DEVICE_TOAST");
    addPill(*toast, line->width(), HEIGHT, RIM_COLOR);
    addPill(*toast, line->width(), HEIGHT - 2 * RIM, BODY_COLOR);
    toast->addChild(line);

    const double scale = 1.0 * stage().stageWidth() / game::Constants::DEFAULT_WIDTH;
    toast->setScale(scale);
    toast->setXY(stage().stageWidth() / 2.0, stage().stageHeight() - FROM_BOTTOM * scale);
    tween(toast, toast, FADE_TIME, Ease::QuadIn, SHOWN_TIME).scale(0).onComplete([shown = toast.get()] {
        shown->destroy();
    });
}

} // namespace desktop
