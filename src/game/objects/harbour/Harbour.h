#pragma once

#include "game/Prelude.h"

namespace game {

class GameShipObject;
class GameShipyardObject;

/// The home island's shipyard and ship. Each is null, and its level 0, while the island has none.
namespace harbour {

GameShipyardObject* shipyard();
GameShipObject* ship();
int shipyardLevel();
int shipLevel();

} // namespace harbour

} // namespace game
