#pragma once

#include "game/Prelude.h"

namespace game {

/// The point of a box that an anchor code names. Codes are laid out like a numeric keypad: 7 is the top-left corner, 5
/// the centre and 3 the bottom-right corner. Any other code counts as 5.
Point anchorPoint(int code, double width, double height);

} // namespace game
