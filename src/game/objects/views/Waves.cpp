/*
 * Ties the flag on a shoreline square to the life of one animation. Starting the wave raises the
 * flag; the animation's end destroys the wave, which clears the flag and destroys the animation.
 */
#include "game/objects/views/Waves.h"

#include "game/core/Shortcuts.h"
#include "game/core/graphics/AnimatedObject.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"

namespace game {

Waves::Waves(AnimatedObject* animation, GridPoint position, Point worldPosition)
    : _animatedObject(animation), _position(position), _worldPosition(worldPosition) {
    animation->setXY(worldPosition);
}

void Waves::addToParent(Sprite* container) {
    if (container)
        container->addChild(_animatedObject);
}

void Waves::start() {
    // Subscribed before the start, so that the end cannot be missed.
    _animatedObject->on(AnimatedObject::ANIMATION_FINISHED, this, [this] { destroy(); });
    _animatedObject->start();
    flagSquare(true);
}

void Waves::onDestroy() {
    flagSquare(false);
    _animatedObject.destroyAndReset();
}

void Waves::flagSquare(bool wave) const {
    // Without a live island there is no square to flag.
    if (const GameScene* scene = currentIsland(); scene && !scene->destroyed())
        scene->getSector(_position)->setWave(wave);
}

} // namespace game
