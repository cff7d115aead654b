#pragma once

#include "runtime/display/DrawList.h"

namespace rt {

class DisplayObject;

/// Flattens a display tree into a draw list, leaving out whatever falls outside the output.
class Painter {
public:
    /// The content of `root` under `transform`, clipped to `output`.
    static DrawList flatten(const DisplayObject& root, const Matrix& transform, const Rect& output);

    // For display objects, while they are painted.

    void paintChild(const DisplayObject& child);
    /// Stretches an image over a rectangle in local coordinates.
    void draw(const Image& image, const Rect& area);
    /// Whether any of a local rectangle would be seen.
    bool shows(const Rect& area) const;
    /// Output pixels to a local unit, along the axis that is magnified more.
    double scale() const;

private:
    struct State {
        Matrix transform;
        Rect clip;
        double alpha = 1;
        std::optional<Color> tint;
    };

    void paintContent(const DisplayObject& object);
    void paintThroughMask(const DisplayObject& object, const Matrix& maskTransform);
    void drawInPerspective(const Quad& whole, const Rect& area);
    std::array<Point, 4> cornersOf(const Rect& area) const;

    State _state;
    DrawList _list;
};

} // namespace rt
