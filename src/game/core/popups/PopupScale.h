#pragma once

#include "game/core/Constants.h"

#include <algorithm>

namespace game {

/// The one scale for both axes at which a window laid out for the design size fits a stage of any shape.
inline double popupScale(int stageWidth, int stageHeight) {
    return std::min(1.0 * stageWidth / Constants::DEFAULT_WIDTH, 1.0 * stageHeight / Constants::DEFAULT_HEIGHT);
}

} // namespace game
