#pragma once

#include "game/Prelude.h"

namespace game {

/// A whole number in digit pictures, centred horizontally on the origin with its top there.
class DigitRow : public Sprite {
public:
    explicit DigitRow(int number);
};

} // namespace game
