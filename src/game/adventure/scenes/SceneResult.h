#pragma once

#include "game/core/Constants.h"

#include <algorithm>

namespace game {

/// What a finished play scored and earned, as the results window shows it.
struct SceneResult {
    int baseScore = 0;
    int comboBonus = 0;
    int timeBonus = 0;
    int hintBonus = 0;
    int gold = 0;
    int experience = 0;

    int total() const { return std::max(0, baseScore + comboBonus + timeBonus + hintBonus); }
};

inline int hintBonusAfter(int hintsUsed) {
    const double bonus = Constants::HOFD_HINT_BONUS - 1.0 * hintsUsed * Constants::HOFD_HINT_PUNISH;
    return static_cast<int>(std::clamp<double>(bonus, 0, Constants::HOFD_HINT_BONUS));
}

} // namespace game
