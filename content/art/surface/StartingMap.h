#pragma once

#include "Terrain.h"

#include <string>
#include <vector>

namespace art {

/// The island that a new player is wrecked on: the ground of every square and what stands on it. Landmarks are placed
/// by hand and the wild growth by the lie of the land; the result is checked against what the tutorial and the shipyard
/// rely on, and a map that would strand the player stops the bake.
class StartingMap {
public:
    struct Square {
        int i = 0;
        int j = 0;
    };

    StartingMap();

    /// The text of "worldMap.xml".
    std::string xml() const;

private:
    enum class Ground { Water, Shore, Turf };

    struct Cell {
        Ground ground = Ground::Water;
        std::string object; ///< Named on the front square of a footprint only.
        bool covered = false;
        bool reserved = false; ///< Kept clear of wild growth.
    };

    Cell& cell(Square square);
    const Cell& cell(Square square) const;

    void layGround();
    void reserveClearings();
    void put(const std::string& name, Square front);
    void grow(char kind, int total);
    int count(char kind) const;

    std::vector<bool> reachable() const;
    void verifyTutorial() const;
    void verifyHarbour() const;

    std::vector<Cell> _cells;
};

} // namespace art
