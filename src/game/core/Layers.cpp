/*
 * Stops the island layer and the HUD layer from taking input themselves.
 */
#include "game/core/Layers.h"

namespace game {

Layers::Layers() {
    _gameLayer->setTakesInput(false);
    _hudLayer->setTakesInput(false);
}

} // namespace game
