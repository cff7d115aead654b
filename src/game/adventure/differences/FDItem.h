#pragma once

#include "game/Prelude.h"

namespace game {

/// One half of a difference: its picture on the left, or an unseen area of the same size on the right.
class FDItem : public Sprite {
public:
    FDItem(std::string itemBitmapName, const Image& picture, Image marker, Point position);

    const std::string& itemBitmapName() const { return _itemBitmapName; }
    /// The other half.
    FDItem* pair() const { return _pair; }
    void pairWith(FDItem& other);

    /// Both are in the scene's coordinates; the marker's position is its top-left corner.
    Point center() const { return xy() + _size * 0.5; }
    Point markerPosition() const;
    /// Shows the marker.
    void setFoundBitmap();

private:
    std::string _itemBitmapName;
    Image _marker;
    Point _size;
    Weak<FDItem> _pair;
};

} // namespace game
