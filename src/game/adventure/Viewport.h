#pragma once

#include "game/Prelude.h"

namespace game {

/// Stretches a picture over the stage and, on a physically small screen, zooms it and keeps its edges out of sight.
/// The sea chart and the search scenes look at their pictures through one.
class Viewport {
public:
    Viewport() = default;
    /// Fits the layer, at the size it has now, to the stage.
    Viewport(Sprite& layer, int stageWidth, int stageHeight);

    /// Whether the screen is small enough for dragging and zooming to be of use.
    bool movable() const { return _movable; }
    /// The picture's size on the screen. Whatever has flown out of the picture since the fit does not count.
    Point size() const;

    /// One step of a pinch. A step that would leave the allowed range is dropped whole.
    void zoom(const ZoomEvent& step);
    /// Eases the layer back until no gap shows at the stage's edges.
    void smoothPositionCorrection();
    /// Scrolls so that a point of the picture stays clear of the edges and of a menu along the bottom.
    void followPoint(Point point, double menuHeight);

private:
    Weak<Sprite> _layer;
    Point _stage;
    Point _natural;
    Point _scaleMin;
    double _scaleMax = 1;
    bool _movable = false;
};

} // namespace game
