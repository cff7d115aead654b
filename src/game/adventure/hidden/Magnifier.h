#pragma once

#include "game/Prelude.h"

namespace game {

/// The lens of a dark scene. The scene's objects show only inside it; everywhere else lies a darkened picture.
class Magnifier : public Object {
public:
    /// `pictures` are the dark picture, the lens's shape and its rim, in that order. `objects` is a child of `scene`.
    Magnifier(Sprite& scene, Sprite& objects, const std::array<Ref<Bitmap>, 3>& pictures);

    bool isOn() const { return _objects->visible(); }
    /// Switching it on puts the lens back in the middle.
    void setOn(bool on);
    /// Centres the lens on a point of the scene.
    void moveMask(Point center);

private:
    Ref<Sprite> _objects;
    Ref<Bitmap> _shape;
    Ref<Sprite> _rim;
    Point _middle;
};

} // namespace game
