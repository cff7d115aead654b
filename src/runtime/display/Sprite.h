#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

/// A container of display objects, drawn first to last. Only sprites and editable text fields are the targets of
/// pointer events: a hit on a bitmap, shape or text counts for the sprite that holds it. Removing children, or
/// destroying the sprite, destroys none of them; those that nobody else holds are freed.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Puts `child` on top, taking it from any parent it has. Null and destroyed objects are ignored.
    void addChild(DisplayObject* child);
    /// The index is clamped; 0 is the bottom.
    void addChildAt(DisplayObject* child, int index);

    /// Makes a `T` and puts it on top.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Removing what is not a child is harmless.
    void removeChild(DisplayObject* child);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Null when there is none.
    DisplayObject* childAt(int index) const;
    DisplayObject* childNamed(std::string_view name) const;
    /// -1 for what is not a child.
    int indexOf(const DisplayObject* child) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<DisplayObject>> children() const { return _children; }
    /// True for the sprite itself and all its descendants.
    bool contains(const DisplayObject* object) const;

    /// When false the sprite is never a target. A hit on its own pictures passes to whatever lies below, and to the
    /// nearest ancestor that takes input only when nothing else inside that ancestor is hit.
    void setTakesInput(bool takes) { _takesInput = takes; }

    /// When false the sprite takes input as a whole: it is the target of hits on any descendant.
    void setChildrenTakeInput(bool take) { _childrenTakeInput = take; }

    /// Both switches off: the pointer passes through as if the sprite were not there.
    void ignoreInput() { _takesInput = _childrenTakeInput = false; }

    /// The visible bitmaps, shapes and texts in this sprite whose boxes hold a stage point, topmost first, whether or
    /// not they take input.
    std::vector<Ref<DisplayObject>> objectsUnderPoint(Point global) const;

protected:
    std::optional<Rect> contentBounds(const Matrix& transform) const override;
    void paint(Painter& painter) const override;

private:
    friend class HitTester;

    void unlink() override;

    std::vector<Ref<DisplayObject>> _children;
    bool _takesInput = true;
    bool _childrenTakeInput = true;
};

} // namespace rt
