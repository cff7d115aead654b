#pragma once

#include "game/core/graphics/LibraryLease.h"

namespace game {

/// One island of the sea chart, with its name plate and its dock. Island 0 is home, island k + 1 is the adventure
/// island of map id k, and the last one has no name and cannot be reached.
class GameMapIsland : public Sprite {
public:
    /// `row` is the island's row of "mapObjects.xml".
    GameMapIsland(int islandId, const Xml& row, const LibraryLease& library);

    int islandId() const { return _islandId; }
    /// Both are in the chart's coordinates.
    Point shipCords() const { return _shipCords; }
    Point flagCords() const { return _flagCords; }
    /// What the ship steers round.
    Rect box() const;

    bool discovered = false;
    bool visited = false;

private:
    void addNamePlate(const LibraryLease& library, Point position);

    int _islandId;
    Point _shipCords;
    Point _flagCords;
};

} // namespace game
