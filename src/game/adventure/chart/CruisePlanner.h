#pragma once

#include "game/Prelude.h"

namespace game {

/// Plans the ship's way across the sea chart. It probes along the straight line to the goal and, at the first island in
/// the way, adds key points that lead round it. The ship sails one smooth curve pulled towards all of them.
class CruisePlanner {
public:
    static constexpr int MAX_DETOURS = 8;

    CruisePlanner() = default;
    /// `step` is the probe's stride in chart pixels.
    CruisePlanner(std::vector<Rect> islands, double step, int stageWidth);

    /// The key points of a route; the last one is always the goal.
    std::vector<Point> planCruise(Point from, Point goal) const;
    /// Where planning starts for a ship of that size: just outside the island's box it lies in, if any.
    Point openWater(Point ship, Point shipSize) const;

private:
    /// The key points round the first island in the way, or the goal alone.
    std::vector<Point> checkCruiseTrack(Point from, Point goal) const;
    const Rect* islandAt(Point point) const;

    std::vector<Rect> _islands;
    double _step = 1;
    int _stageWidth = 0;
};

} // namespace game
