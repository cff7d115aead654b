/*
 * Keeps an ordered list of children and passes painting, bounds and point searches on to them. A
 * child's parent pointer and its place in the list change together, and an object has one parent
 * at a time. Adding takes the child from its old parent first and then, if this brings it to a
 * sprite on the stage, tells the listeners in its subtree.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/HitTester.h"
#include "runtime/display/Painter.h"

#include <algorithm>

namespace rt {

namespace {

void findArrivalListeners(DisplayObject& object, std::vector<DisplayObject*>& found) {
    if (object.hasListener(Event::ADDED_TO_STAGE))
        found.push_back(&object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (int index = 0; index < sprite->numChildren(); ++index)
            findArrivalListeners(*sprite->childAt(index), found);
}

// The walk ends before the first handler runs, so handlers can change child lists without shifting
// the indexes it uses. Parents hear before their children.
void announceArrival(DisplayObject& object) {
    std::vector<DisplayObject*> listening;
    findArrivalListeners(object, listening);
    for (DisplayObject* each : listening)
        if (each->isOnStage())
            each->dispatch(Event::ADDED_TO_STAGE);
}

} // namespace

Sprite::~Sprite() {
    removeChildren();
}

void Sprite::addChild(DisplayObject* child) {
    addChildAt(child, numChildren());
}

void Sprite::addChildAt(DisplayObject* child, int index) {
    if (!child || !*child->_alive || !*_alive)
        return;
    // A sprite contains itself, so this bars both cycles and adding a sprite to itself.
    if (const auto* sprite = dynamic_cast<const Sprite*>(child); sprite && sprite->contains(this))
        return;

    // This must be settled before the child leaves its old parent. A mere change of order within
    // this sprite is not announced.
    const bool arrives = child->_parent != this && isOnStage();
    // Removal may drop the last other reference, so the child is held across it.
    Ref<DisplayObject> held = child;
    child->removeFromParent();
    child->_parent = this;
    // The index is clamped after the removal: moving the first of three children to 3 finds two
    // left and puts it at 2, the end.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(held));
    if (arrives)
        announceArrival(*child);
}

void Sprite::removeChild(DisplayObject* child) {
    if (!child || child->_parent != this)
        return;
    // The parent is cleared first, as erasing may release the child. The check above means that
    // the search finds it.
    child->_parent = nullptr;
    _children.erase(std::find(_children.begin(), _children.end(), child));
}

void Sprite::removeChildren() {
    // Children held elsewhere outlive this list and must not keep a pointer to the old parent.
    for (const auto& child : _children)
        child->_parent = nullptr;
    _children.clear();
}

DisplayObject* Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[index].get() : nullptr;
}

DisplayObject* Sprite::childNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->name() == name; });
    return found != _children.end() ? found->get() : nullptr;
}

int Sprite::indexOf(const DisplayObject* child) const {
    const auto found = std::find(_children.begin(), _children.end(), child);
    return found != _children.end() ? static_cast<int>(found - _children.begin()) : -1;
}

// Climbs from the object through its parents, so the cost depends on depth, not on the number of
// children. Null gives false.
bool Sprite::contains(const DisplayObject* object) const {
    while (object && object != this)
        object = object->_parent;
    return object != nullptr;
}

std::vector<Ref<DisplayObject>> Sprite::objectsUnderPoint(Point global) const {
    // A matrix without an inverse, such as one with scale 0, finds nothing.
    const std::optional<Matrix> toLocal = globalMatrix().inverted();
    return toLocal ? HitTester::leavesAt(*this, toLocal->map(global)) : std::vector<Ref<DisplayObject>>();
}

std::optional<Rect> Sprite::contentBounds(const Matrix& transform) const {
    std::optional<Rect> all;
    // Each child is measured directly under the full transform, and children without bounds are
    // left out. With none left the result is empty, not a rectangle of size 0.
    for (const auto& child : _children)
        if (const std::optional<Rect> box = child->boundsUnder(transform * child->matrix()))
            all = all ? all->united(*box) : *box;
    return all;
}

void Sprite::paint(Painter& painter) const {
    // Later children are painted over earlier ones.
    for (const auto& child : _children)
        painter.paintChild(*child);
}

void Sprite::unlink() {
    removeChildren();
    DisplayObject::unlink();
}

} // namespace rt
