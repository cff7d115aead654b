#pragma once

#include "game/Prelude.h"
#include "game/island/GridPoint.h"

namespace game {

/// A* over the island's grid in eight directions. Its estimate can exceed the cost of diagonal steps, so the paths are
/// direct and quickly found, though not always the shortest.
class PathFinder {
public:
    using Walkable = std::function<bool(GridPoint)>;

    /// `walkable` is only asked about squares inside the grid.
    PathFinder(int rows, int columns, Walkable walkable);

    /// The squares from the first step to the destination, which need not be walkable itself; empty when there is no
    /// way. Without `allDirections` a diagonal step may not cut the corner of an obstacle.
    std::vector<GridPoint> find(GridPoint start, GridPoint destination, bool allDirections = true) const;
    /// Whether the square or one of its neighbours is walkable.
    bool isApproachable(GridPoint square) const;

private:
    struct Node;

    bool isWalkable(GridPoint square) const;
    bool cutsCorner(GridPoint from, GridPoint to) const;
    int indexOf(GridPoint square) const { return square.j + _columns * square.i; }

    int _rows;
    int _columns;
    Walkable _walkable;
};

} // namespace game
