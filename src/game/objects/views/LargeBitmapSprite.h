#pragma once

#include "game/Prelude.h"

namespace game {

/// The island's ground: one painting, shown as a grid of slightly overlapping tiles from the library "surface".
class LargeBitmapSprite : public Sprite {
public:
    explicit LargeBitmapSprite(int columns = 0, int rows = 0) : _columns(columns), _rows(rows) {}

    /// Lays the tiles from the top-left corner of the container's bounds, or from a point.
    void load(const DisplayObject* container);
    void load(Point topLeft);
    bool created() const { return _created; }

private:
    int _columns;
    int _rows;
    bool _created = false;
};

} // namespace game
