/*
 * Spaces the tiles of the ground picture by the size of the first one, less the overlap, and marks
 * the sprite as created once the grid is laid.
 */
#include "game/objects/views/LargeBitmapSprite.h"

#include "game/core/Shortcuts.h"

namespace game {

namespace {

/// Tiles overlap so that no seam shows at any zoom.
constexpr int OVERLAP = 5;

} // namespace

void LargeBitmapSprite::load(const DisplayObject* container) {
    load(container->localBounds().topLeft());
}

void LargeBitmapSprite::load(Point topLeft) {
    const Image first = imageOf("surface_00", "surface");
    for (int column = 0; column < _columns; ++column) {
        for (int row = 0; row < _rows; ++row) {
            // With a first tile 200 wide, column 2 starts 2 * (200 - 5) = 390 to the right.
            const Point offset(column * (first.width() - OVERLAP), row * (first.height() - OVERLAP));
            addBitmap(this, fmt::format("surface_{}{}", column, row), "surface", topLeft + offset);
        }
    }
    _created = true;
}

} // namespace game
