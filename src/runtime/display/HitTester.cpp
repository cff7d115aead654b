/*
 * Finds what lies under a point by carrying it down the tree. `enter` converts the point into an
 * object's coordinates or rejects it, and children are tried from last to first. `targetAt` picks
 * the one object that takes the input, while `leavesAt` gathers every leaf there, whatever the
 * input flags say.
 */
#include "runtime/display/HitTester.h"

#include "runtime/display/Bitmap.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <ranges>

namespace rt {

// Only `Target` carries an object, so `targetAt` gives null for the other kinds.
struct HitTester::Hit {
    enum class Kind {
        Miss,
        /// A bitmap, shape or text, which counts for the sprite that holds it.
        Picture,
        /// A sprite that takes no input. It counts for an ancestor only if nothing below it is hit.
        Declined,
        Target
    };

    Kind kind = Kind::Miss;
    DisplayObject* target = nullptr;
};

// The point is already in the sprite's coordinates, so the sprite's own visibility, mask and
// scroll rectangle are not tested.
DisplayObject* HitTester::targetAt(Sprite& sprite, Point local) {
    return testChildren(sprite, local).target;
}

HitTester::Hit HitTester::test(DisplayObject& object, Point inParent) {
    const std::optional<Point> local = enter(object, inParent);
    if (!local)
        return {};
    if (auto* sprite = dynamic_cast<Sprite*>(&object))
        return testChildren(*sprite, *local);
    if (!object.covers(*local))
        return {};
    const auto* field = dynamic_cast<const TextField*>(&object);
    return field && field->editable() ? Hit{Hit::Kind::Target, &object} : Hit{Hit::Kind::Picture};
}

HitTester::Hit HitTester::testChildren(Sprite& sprite, Point local) {
    if (!sprite._takesInput && !sprite._childrenTakeInput)
        return {};

    const Hit own = sprite._takesInput ? Hit{Hit::Kind::Target, &sprite} : Hit{Hit::Kind::Declined};
    Hit result;
    for (const auto& child : std::views::reverse(sprite._children)) {
        const Hit hit = test(*child, local);
        if (hit.kind == Hit::Kind::Miss)
            continue;
        // A sprite that keeps input from its children takes any hit on them itself, and one that
        // takes input claims a picture directly inside it.
        if (!sprite._childrenTakeInput || (hit.kind == Hit::Kind::Picture && sprite._takesInput))
            return own;
        if (hit.kind == Hit::Kind::Target)
            return hit;
        // Remembered, but the search goes on: a target among the earlier children wins over a
        // declined sprite in front of it.
        result = own;
    }
    return result;
}

std::vector<Ref<DisplayObject>> HitTester::leavesAt(const Sprite& sprite, Point local) {
    std::vector<Ref<DisplayObject>> leaves;
    for (const auto& child : std::views::reverse(sprite._children)) {
        const std::optional<Point> inChild = enter(*child, local);
        if (!inChild)
            continue;
        if (const auto* inner = as<const Sprite>(child))
            std::ranges::move(leavesAt(*inner, *inChild), std::back_inserter(leaves));
        else if (child->covers(*inChild))
            leaves.push_back(child);
    }
    return leaves;
}

std::optional<Point> HitTester::enter(const DisplayObject& object, Point inParent) {
    if (!object._visible || object._maskedObjects > 0)
        return std::nullopt;
    // `maskMatrix` leads to the parent's coordinates, so the mask is tested with the point not yet
    // converted.
    if (object._mask && !isOpaqueAt(*object._mask, object.maskMatrix(), inParent))
        return std::nullopt;
    const std::optional<Matrix> toLocal = object.matrix().inverted();
    if (!toLocal)
        return std::nullopt;
    const Point local = toLocal->map(inParent);
    // The scroll rectangle is in content coordinates, hence the test after the conversion.
    if (object._scrollRect && !object._scrollRect->contains(local))
        return std::nullopt;
    return local;
}

// Does not go through `enter`, which rejects objects that serve as masks. A sprite is opaque where
// any child is.
bool HitTester::isOpaqueAt(const DisplayObject& mask, const Matrix& transform, Point point) {
    const std::optional<Matrix> toLocal = transform.inverted();
    if (!toLocal)
        return false;
    const Point local = toLocal->map(point);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&mask))
        return std::ranges::any_of(sprite->_children,
                                   [&](const auto& child) { return isOpaqueAt(*child, child->matrix(), local); });
    const auto* bitmap = dynamic_cast<const Bitmap*>(&mask);
    // `covers` comes first, so a pixel's alpha is asked for only inside the box. Content other
    // than a bitmap counts as opaque wherever it is covered.
    return mask.covers(local) && (!bitmap || bitmap->image().alphaAt(local.x, local.y) > 0);
}

} // namespace rt
