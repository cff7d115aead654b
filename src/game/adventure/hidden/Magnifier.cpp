/*
 * Shows the scene's objects through a movable mask, with the dark picture behind them. Their
 * visibility doubles as the on/off state, so hiding them elsewhere would switch the lens off too.
 */
#include "game/adventure/hidden/Magnifier.h"

namespace game {
namespace {

constexpr double LENS_SCALE = 0.5;

} // namespace

Magnifier::Magnifier(Sprite& scene, Sprite& objects, const std::array<Ref<Bitmap>, 3>& pictures)
    : _objects(&objects), _shape(pictures[1]), _rim(make<Sprite>()), _middle(pictures[0]->boundsInParent().center()) {
    _shape->setScale(LENS_SCALE);
    // The rim's place comes from its container, which moveMask sets to the mask's corner.
    pictures[2]->setXY(0, 0);
    _rim->addChild(pictures[2]);
    _rim->setScale(LENS_SCALE);
    _rim->ignoreInput();

    scene.addChildAt(pictures[0], 0);
    scene.addChildAt(_rim, scene.indexOf(_objects) + 1);
    _objects->setMask(_shape);
    setOn(true);
}

void Magnifier::setOn(bool on) {
    _objects->setVisible(on);
    _rim->setVisible(on);
    moveMask(_middle + Point{_shape->width() / 2, _shape->height() / 2});
}

void Magnifier::moveMask(Point center) {
    _shape->setXY(center - Point{_shape->width() / 2, _shape->height() / 2});
    _rim->setXY(_shape->xy());
}

} // namespace game
