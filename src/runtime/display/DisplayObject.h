#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/display/Image.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

class Painter;
class Sprite;

/// Anything that can stand in the display tree: a place, a scale, a turn and a look. Its parent holds it; destroying it
/// takes it off that parent for good.
class DisplayObject : public EventDispatcher {
public:
    /// A label for the owner's use.
    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point xy() const { return _position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setXY(double x, double y) { _position = {x, y}; }
    void setXY(Point position) { _position = position; }
    void moveBy(double dx, double dy) { _position = _position + Point{dx, dy}; }

    /// A scale may be 0 or negative.
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { _scale.x = scale; }
    void setScaleY(double scale) { _scale.y = scale; }
    void setScale(double scale) { _scale = {scale, scale}; }
    void setScale(double x, double y) { _scale = {x, y}; }

    /// The size of the live bounds as the parent sees them. Writing one sets the scale, once; it does nothing while the
    /// object has no extent of its own.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// Degrees clockwise about the origin, applied after the scale.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { _rotation = degrees; }

    /// Degrees about the object's own x or y axis, seen in perspective from straight above `viewpoint`, a local point.
    double rotationX() const { return _turn.x; }
    double rotationY() const { return _turn.y; }
    void setRotationX(double degrees) { _turn.x = degrees; }
    void setRotationY(double degrees) { _turn.y = degrees; }
    void setViewpoint(Point viewpoint) { _viewpoint = viewpoint; }

    /// Clamped to [0, 1] when drawn. A transparent object still takes input; an invisible one takes none.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = alpha; }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

    /// Replaces every colour, of the descendants too, and keeps the alpha.
    void setTint(std::optional<Color> tint) { _tint = tint; }

    /// Shows the object, and lets it be hit, only where `mask` is opaque. A mask is never drawn or hit itself. It keeps
    /// its own place in the tree; without a parent it is placed as a sibling of this object would be.
    void setMask(DisplayObject* mask);
    DisplayObject* mask() const { return _mask; }

    /// Shows only this rectangle of the content, with its top-left corner at the origin. It becomes the bounds.
    void setScrollRect(std::optional<Rect> rect) { _scrollRect = rect; }
    const std::optional<Rect>& scrollRect() const { return _scrollRect; }

    Sprite* parent() const { return _parent; }
    void removeFromParent();
    bool isOnStage() const;

    /// From the coordinates of the content to those of the parent.
    Matrix matrix() const;
    /// From the coordinates of the content to those of the tree's root, which is the stage for anything on it.
    Matrix globalMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// The pointer in this object's coordinates.
    Point pointer() const;

    /// In the object's own coordinates, unscaled. Invisible children count; masks do not clip it.
    Rect localBounds() const { return boundsUnder(Matrix()).value_or(Rect()); }
    Rect boundsInParent() const;
    Rect globalBounds() const;

    /// Draws the object into a new image. Its own place, scale, alpha and visibility are ignored: `transform` maps its
    /// local coordinates to the image's.
    Image toImage(int width, int height, const Matrix& transform = {}) const;

protected:
    DisplayObject() = default;
    ~DisplayObject() override;

    /// The box of the content under a transformation; nothing for an object without content.
    virtual std::optional<Rect> contentBounds(const Matrix& transform) const = 0;
    virtual void paint(Painter& painter) const = 0;

    /// Whether a local point is on the object. By default that is anywhere in its box, transparent pixels included.
    virtual bool covers(Point local) const;

private:
    friend class HitTester;
    friend class Painter;
    friend class Sprite;

    EventDispatcher* eventParent() const override;
    void unlink() override;
    std::optional<Rect> boundsUnder(const Matrix& transform) const;
    /// From the mask's coordinates to those of this object's parent.
    Matrix maskMatrix() const;

    std::string _name;
    Sprite* _parent = nullptr; // Cleared by the parent, at the latest when that is freed.
    Point _position;
    Point _scale{1, 1};
    Point _turn;
    Point _viewpoint;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    int _maskedObjects = 0;
    std::optional<Color> _tint;
    std::optional<Rect> _scrollRect;
    Ref<DisplayObject> _mask;
};

} // namespace rt
