#pragma once

namespace game {

/// A square of the island by its indices: `i` grows toward the lower right of the screen, `j` toward the lower left.
struct GridPoint {
    int i = 0;
    int j = 0;

    GridPoint operator+(GridPoint other) const { return {i + other.i, j + other.j}; }
    GridPoint operator-(GridPoint other) const { return {i - other.i, j - other.j}; }
    bool operator==(const GridPoint&) const = default;
};

} // namespace game
