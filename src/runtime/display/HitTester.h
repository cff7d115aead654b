#pragma once

#include "runtime/display/Sprite.h"

namespace rt {

/// Finds what lies under a point, given in the coordinates of the sprite that is searched.
class HitTester {
public:
    /// The object that takes the pointer there, or null.
    static DisplayObject* targetAt(Sprite& sprite, Point local);

    /// Every visible bitmap, shape and text there, topmost first.
    static std::vector<Ref<DisplayObject>> leavesAt(const Sprite& sprite, Point local);

private:
    struct Hit;

    static Hit test(DisplayObject& object, Point inParent);
    static Hit testChildren(Sprite& sprite, Point local);

    /// The point in the object's coordinates; nothing where the object is hidden, masked out or scrolled away.
    static std::optional<Point> enter(const DisplayObject& object, Point inParent);
    static bool isOpaqueAt(const DisplayObject& mask, const Matrix& transform, Point point);
};

} // namespace rt
