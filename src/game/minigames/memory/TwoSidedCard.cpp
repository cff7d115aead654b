#include "game/minigames/memory/TwoSidedCard.h"

namespace game {

namespace {

constexpr double RISES_TURNING_ON = 85;
constexpr double RISES_TURNING_BACK = 95;

double wholeTurn(double degrees) {
    const double turn = std::fmod(degrees, 360);
    return turn < 0 ? turn + 360 : turn;
}

} // namespace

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
    _rotX = wholeTurn(degrees);
    showSide();
}

void TwoSidedCard::setRotY(double degrees) {
    const double before = std::exchange(_rotY, wholeTurn(degrees));
    const bool passesEdgeOn = (before < RISES_TURNING_ON && _rotY >= RISES_TURNING_ON) ||
                              (before > RISES_TURNING_BACK && _rotY <= RISES_TURNING_BACK);
    if (passesEdgeOn && parent())
        parent()->addChild(this);
    showSide();
}

void TwoSidedCard::setRotZ(double degrees) {
    _rotZ = wholeTurn(degrees);
    _plane->setRotation(_rotZ);
}

void TwoSidedCard::showSide() {
    _side->setImage(showsBack() ? _objBack : _objFront);
    // The side that shows is turned half a turn back, so that it never reads mirrored.
    _plane->setRotationX(isTurnedOver(_rotX) ? _rotX - 180 : _rotX);
    _plane->setRotationY(isTurnedOver(_rotY) ? _rotY - 180 : _rotY);
}

} // namespace game
