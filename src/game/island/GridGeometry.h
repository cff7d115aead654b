#pragma once

#include "game/Prelude.h"
#include "game/island/GridPoint.h"

namespace game {

/// The arithmetic of the isometric grid: where a square lies in the scene, and which square lies under a point. Square
/// (0, 0) is the top corner of the island.
struct GridGeometry {
    int rows = 0;
    int columns = 0;
    /// The centre of square (0, 0).
    Point origin;
    int squareWidth = 0;
    int squareHeight = 0;

    int halfWidth() const { return squareWidth / 2; }
    int halfHeight() const { return squareHeight / 2; }

    bool contains(GridPoint square) const;
    Point centerOf(GridPoint square) const;
    /// The nearest square of the rim for a point beyond the grid.
    GridPoint squareAt(Point point) const;
    /// Whether a point is at least one square away from every edge, which is as far as the camera may go.
    bool isInsideBand(Point point) const;

    /// The squares of a footprint that lie inside the grid, from its reference square toward the back.
    std::vector<GridPoint> footprint(GridPoint reference, int sizeX, int sizeY) const;
    bool holdsFootprint(GridPoint reference, int sizeX, int sizeY) const;
    /// The squares up to `across` widths beside and `down` heights above and below `center`, from the top row down.
    std::vector<GridPoint> window(GridPoint center, int across, int down) const;

private:
    /// The distance from the edges i = 0 and j = 0, in squares.
    Point gridCoordinates(Point point) const;
};

} // namespace game
