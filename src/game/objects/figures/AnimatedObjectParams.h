#pragma once

#include "game/Prelude.h"
#include "game/island/GridPoint.h"

namespace game {

/// One row of a figure's animations: a sprite sheet and its timing.
struct AnimatedObjectParams {
    int frames = 0;
    int framesInLine = 0;
    std::string id;
    /// Seconds that one walking step takes.
    double time = 0;
    /// Seconds for one pass through all frames.
    double loopTime = 0;
};

/// A figure's rows by their key.
using AnimationTable = std::map<int, AnimatedObjectParams>;

/// Reads the `asset` children of an element.
AnimationTable readAnimationTable(const Xml& element);

/// The key of a figure that stands still.
inline constexpr int STANDING = 0;

/// The key of a step to a neighbouring square.
constexpr int directionCode(GridPoint step) {
    return 3 * step.i + step.j;
}

/// Where figures stand in the depth order, and how far below their position their feet are drawn.
inline constexpr double FIGURE_SORT_POS = 36;
inline constexpr double FIGURE_FOOT_OFFSET = 5;

} // namespace game
