/*
 * Converts between scene points and squares of the isometric grid, and lists the squares of a
 * footprint or of a screen window. gridCoordinates is the inverse of centerOf, shifted by half a
 * square, and serves both squareAt and isInsideBand. The lists leave out squares beyond the grid,
 * so near the rim they come out shorter.
 */
#include "game/island/GridGeometry.h"

namespace game {

bool GridGeometry::contains(GridPoint square) const {
    return square.i >= 0 && square.i < rows && square.j >= 0 && square.j < columns;
}

// With the origin at (0, 0) and half sizes of 40 and 20, square (3, 1) is 2 across and 4 down,
// which gives (80, 80).
Point GridGeometry::centerOf(GridPoint square) const {
    const double across = square.i - square.j;
    const double down = square.i + square.j;
    return origin + Point{across * halfWidth(), down * halfHeight()};
}

// Adding 1 before halving puts whole numbers on the edges of the squares: the centre of square (3,
// 1) comes out as (3.5, 1.5).
Point GridGeometry::gridCoordinates(Point point) const {
    const double across = (point.x - origin.x) / halfWidth();
    const double down = (point.y - origin.y) / halfHeight();
    return {(down + across + 1) / 2, (down - across + 1) / 2};
}

GridPoint GridGeometry::squareAt(Point point) const {
    const Point place = gridCoordinates(point);
    return {std::clamp(toInt(place.x), 0, rows - 1), std::clamp(toInt(place.y), 0, columns - 1)};
}

bool GridGeometry::isInsideBand(Point point) const {
    const Point place = gridCoordinates(point);
    return place.x >= 1 && place.x <= rows - 1 && place.y >= 1 && place.y <= columns - 1;
}

std::vector<GridPoint> GridGeometry::footprint(GridPoint reference, int sizeX, int sizeY) const {
    std::vector<GridPoint> squares;
    for (int a = 0; a < sizeX; ++a)
        for (int b = 0; b < sizeY; ++b)
            if (const GridPoint square = reference - GridPoint{a, b}; contains(square))
                squares.push_back(square);
    return squares;
}

bool GridGeometry::holdsFootprint(GridPoint reference, int sizeX, int sizeY) const {
    // Two opposite corners are enough, since footprint and grid are both rectangles in i and j.
    return contains(reference) && contains(reference - GridPoint{sizeX - 1, sizeY - 1});
}

std::vector<GridPoint> GridGeometry::window(GridPoint center, int across, int down) const {
    std::vector<GridPoint> squares;
    // Rows lie half a square height apart, hence four for each unit of `down`, plus the middle
    // one. For center (10, 10), across 2 and down 1 the first row runs from (11, 7) to (7, 11).
    for (int row = 0; row <= 4 * down; ++row) {
        // Every other row of the screen is set in by half a square, and is one square shorter.
        const GridPoint rightmost = center + GridPoint{across - down + row / 2, -across - down + row - row / 2};
        const int length = 2 * across + 1 - row % 2;
        for (int step = 0; step < length; ++step)
            if (const GridPoint square = rightmost + GridPoint{-step, step}; contains(square))
                squares.push_back(square);
    }
    return squares;
}

} // namespace game
