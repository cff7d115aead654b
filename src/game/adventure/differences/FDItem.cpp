/*
 * Builds one half of a difference and works out where its marker goes.
 */
#include "game/adventure/differences/FDItem.h"

namespace game {

FDItem::FDItem(std::string itemBitmapName, const Image& picture, Image marker, Point position)
    : _itemBitmapName(std::move(itemBitmapName)),
      _marker(std::move(marker)), _size{1.0 * picture.width(), 1.0 * picture.height()} {
    add<Bitmap>(picture);
    setXY(position);
}

void FDItem::pairWith(FDItem& other) {
    _pair = &other;
    other._pair = this;
}

Point FDItem::markerPosition() const {
    return center() - Point{_marker.width() / 2.0, _marker.height() / 2.0};
}

void FDItem::setFoundBitmap() {
    // Children are placed relative to the half: one at x 100 with its marker due at 120 adds it at
    // 20.
    add<Bitmap>(_marker, markerPosition() - xy());
}

} // namespace game
