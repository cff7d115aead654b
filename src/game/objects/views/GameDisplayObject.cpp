/*
 * Keeps the links from a drawn thing to its square and its animations. The animations are owned
 * and destroyed with it, before the sprite itself, while the square is held weakly and left alone.
 */
#include "game/objects/views/GameDisplayObject.h"

#include "game/core/graphics/AnimatedObject.h"
#include "game/island/IsometricSquare.h"

namespace game {

void GameDisplayObject::setSector(IsometricSquare* square) {
    _sector = square;
}

void GameDisplayObject::setObjectAnimation(AnimatedObject* animation) {
    _objectAnimation = animation;
}

void GameDisplayObject::setCompleteObjectAnimation(AnimatedObject* animation) {
    _completeObjectAnimation = animation;
}

void GameDisplayObject::onDestroy() {
    _objectAnimation.destroyAndReset();
    _completeObjectAnimation.destroyAndReset();
    Sprite::onDestroy();
}

} // namespace game
