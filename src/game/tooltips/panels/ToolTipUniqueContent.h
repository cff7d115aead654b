#pragma once

#include "game/Prelude.h"

namespace game {

/// The panel that a unique building builds for its tooltip. The building wires any controls in it itself.
class ToolTipUniqueContent : public Sprite {};

} // namespace game
