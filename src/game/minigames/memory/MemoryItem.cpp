/*
 * Turns a card between cover and face and lets it vanish once found. _enabled is true while the
 * card is covered or turning back, and press and release start a turn only when they change it, so
 * repeated calls do no harm. Delayed calls and running tweens outlast the call that started them,
 * so a new order first cancels what would contradict it.
 */
#include "game/minigames/memory/MemoryItem.h"

#include "game/core/Constants.h"

namespace game {
namespace {

constexpr double FACE_UP = 180;
constexpr double COVERED = 360;
constexpr double SWELL = 1.5;

} // namespace

MemoryItem::MemoryItem(const Image& cover, const Image& face, std::string_view name, std::string type)
    : TwoSidedCard(cover, face), _type(std::move(type)) {
    setName(name);
}

void MemoryItem::pairWith(MemoryItem& twin) {
    _pair = &twin;
    twin._pair = this;
}

void MemoryItem::press() {
    // A delayed turn back may still be pending and would cover the card that is now being opened.
    cancelCalls(this);
    if (std::exchange(_enabled, false))
        turnTo(FACE_UP);
}

void MemoryItem::release(double delay) {
    cancelCalls(this);
    if (delay > 0)
        after(this, delay, &MemoryItem::turnBack);
    else
        turnBack();
}

void MemoryItem::turnBack() {
    if (!std::exchange(_enabled, true))
        turnTo(COVERED);
}

void MemoryItem::turnTo(double degrees) {
    tween(this, this, TURN_TIME).value("rotX", rotX(), degrees, [this](double angle) { setRotX(angle); });
}

void MemoryItem::reveal() {
    stopMoving();
    _enabled = false;
    setRotX(FACE_UP);
}

void MemoryItem::vanish() {
    // This tween belongs to _plane and not to the card, which is why stopMoving ends the tweens of
    // both.
    tween(this, _plane, Constants::MG_0_EXPLOSION_TIME).alpha(0).scale(SWELL).onComplete([this] { setVisible(false); });
}

void MemoryItem::prepareToPut() {
    // A vanish still under way would otherwise go on to hide the card just put out. The lines
    // below undo what an earlier game left behind, as cards are reused.
    stopMoving();
    found = false;
    _enabled = true;
    setRotX(COVERED);
    setVisible(true);
    _plane->setAlpha(1);
    _plane->setScale(1);
}

void MemoryItem::stopMoving() {
    cancelCalls(this);
    killTweens(this);
    killTweens(_plane);
}

} // namespace game
