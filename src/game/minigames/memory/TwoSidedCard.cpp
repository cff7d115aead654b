#include "game/minigames/memory/TwoSidedCard.h"

namespace game {

TwoSidedCard::TwoSidedCard(const Image& front, const Image& back)
    : _objFront(front.mirrored()), _objBack(back.mirrored()) {
    const Point half{front.width() / 2.0, front.height() / 2.0};
    // A card that stands on edge must still be easy to tap.
    add<Shape>(Rect{-2 * half.x, -half.y, 2 * half.x, 2 * half.y}, 0, 0);
    _plane = add<Sprite>();
    _plane->setX(-half.x);
    _side = _plane->add<Bitmap>(_objFront, half * -1);
    setChildrenTakeInput(false);
}

void TwoSidedCard::setRotX(double degrees) {
    _rotX = std::fmod(degrees, 360);
    _side->setImage(showsBack() ? _objBack : _objFront);
    _plane->setRotationX(showsBack() ? _rotX - 180 : _rotX);
}

} // namespace game
