#pragma once

#include "game/Prelude.h"

namespace game {

/// A card that turns in perspective, the games only ever about its horizontal axis. Its origin is the middle of its
/// right edge, and both of its pictures show mirrored left to right.
class TwoSidedCard : public Sprite {
public:
    TwoSidedCard(const Image& front, const Image& back);

    /// Each from 0 up to 360. The back shows while one of the turns about an axis in the card's plane lies from 90 to
    /// 270, and not both.
    double rotX() const { return _rotX; }
    void setRotX(double degrees);
    /// About the vertical axis. Passing edge-on brings the card to the top of its parent.
    double rotY() const { return _rotY; }
    void setRotY(double degrees);
    /// In the card's plane.
    double rotZ() const { return _rotZ; }
    void setRotZ(double degrees);
    bool showsBack() const { return isTurnedOver(_rotX) != isTurnedOver(_rotY); }

    /// As they show.
    const Image& objFront() const { return _objFront; }
    const Image& objBack() const { return _objBack; }
    /// In the parent's coordinates.
    Point center() const { return xy() + _plane->xy(); }

protected:
    /// What turns; its origin is the card's centre.
    Ref<Sprite> _plane;

private:
    static bool isTurnedOver(double degrees) { return degrees >= 90 && degrees <= 270; }
    void showSide();

    Image _objFront;
    Image _objBack;
    Ref<Bitmap> _side;
    double _rotX = 0;
    double _rotY = 0;
    double _rotZ = 0;
};

} // namespace game
