/*
 * Draws a scene's marker in layers and uses the visibility of its shade as the locked state.
 */
#include "game/adventure/maps/hoIcon.h"

#include "game/core/Core.h"

namespace game {
namespace {

constexpr Point PICTURE{11, 3.5};
constexpr Point COST{40, 66};
constexpr Point FIRST_ANCHOR{13, 84};
constexpr double ANCHOR_PITCH = 25.5;

} // namespace

hoIcon::hoIcon(const MapArt& art, int scene, bool special, const std::string& cost)
    : _anchor(art[MapArt::Icon::Anchor]) {
    add<Bitmap>(art.scenePicture(scene), PICTURE);
    add<Bitmap>(art[special ? MapArt::Icon::SpecialFrame : MapArt::Icon::Frame]);
    addText(this, cost, "ISLAND_SCENE_COST", COST);
    // Added after picture, frame and cost so that it darkens them, and left visible, so a new icon
    // counts as covered.
    _hoIcoShd = add<Bitmap>(art[MapArt::Icon::Shade]);
    setChildrenTakeInput(false);
}

void hoIcon::addAnchors(int amount) {
    // Anchors stand at x 13, 38.5, 64 and so on.
    for (int i = 0; i < amount; ++i)
        add<Bitmap>(_anchor, FIRST_ANCHOR + Point{i * ANCHOR_PITCH, 0});
}

} // namespace game
