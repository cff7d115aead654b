#pragma once

#include "game/Prelude.h"

namespace game {

/// A card that turns about its horizontal axis, in perspective. Its origin is the middle of its right edge, and both
/// of its pictures show mirrored left to right.
class TwoSidedCard : public Sprite {
public:
    TwoSidedCard(const Image& front, const Image& back);

    /// From 0 up to 360. The back shows from 90 to 270.
    double rotX() const { return _rotX; }
    void setRotX(double degrees);
    bool showsBack() const { return _rotX >= 90 && _rotX <= 270; }

    /// As they show.
    const Image& objFront() const { return _objFront; }
    const Image& objBack() const { return _objBack; }
    /// In the parent's coordinates.
    Point center() const { return xy() + _plane->xy(); }

protected:
    /// What turns; its origin is the card's centre.
    Ref<Sprite> _plane;

private:
    Image _objFront;
    Image _objBack;
    Ref<Bitmap> _side;
    double _rotX = 0;
};

} // namespace game
