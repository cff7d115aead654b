/*
 * Turns earned experience and reputation into levels and unlocked islands. Experience is spent
 * level by level: each completed level goes through levelUp, which raises the limits, refills
 * energy and food and announces the new level, and the rest stays as progress towards the next
 * one. The need and the energy limit are computed from the level, so the level has to change
 * before they are read for the HUD or the refill.
 */
#include "game/player/Player.h"

#include "game/bridges/Quorvex.h"
#include "game/core/Shortcuts.h"
#include "game/core/data/DataManager.h"
#include "game/hud/HUD.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/GameplayManager.h"
#include "game/windows/rewards/LevelUpWindow.h"
#include "game/windows/rewards/RateUsWindow.h"

namespace game {

namespace {

constexpr int FIRST_RATING_LEVEL = 5;
constexpr int LEVELS_BETWEEN_RATINGS = 4;

// True for levels 5, 9, 13 and so on. The first test is needed because level 1 would otherwise
// pass: (1 - 5) % 4 is 0.
bool asksForRating(int level) {
    return level >= FIRST_RATING_LEVEL && (level - FIRST_RATING_LEVEL) % LEVELS_BETWEEN_RATINGS == 0;
}

} // namespace

// The need grows with the square of the level: levels 1, 2, 3 and 4 cost 1, 2, 4 and 7 times the
// start limit. Working in double keeps the product from overflowing int before the conversion.
int Player::maxExperiencePerLvl() const {
    const double level = _values.level;
    return toInt(Constants::EXPERIENCE_START_LIMIT * (1 + level * (level - 1) / 2));
}

int Player::maxEnergyPerLvl() const {
    const std::int64_t gained = std::int64_t{_values.level - 1} * Constants::ENERGY_LEVELUP_VALUE;
    return std::min(added(Constants::ENERGY_START_LIMIT, gained), Constants::ENERGY_GLOBAL_LIMIT);
}

int Player::updateExperience(int value) {
    int levelsGained = 0;
    value = std::max(value, 0);
    showChange(value, "experience");
    // A level-up can finish a quest that pays experience itself, so nothing is remembered across it but the remainder.
    while (value >= maxExperiencePerLvl() - _values.experience) {
        // With 90 of 100 points and a gain of 30, 10 complete the level and 20 go into the next
        // round, measured against the new level's need. The floor of 0 covers progress that is
        // already past the need.
        const int completing = std::max(0, maxExperiencePerLvl() - _values.experience);
        value -= completing;
        _values.totalExperience = added(_values.totalExperience, completing);
        levelUp();
        ++levelsGained;
        showChange(value, "experience");
    }

    _values.experience += value;
    _values.totalExperience = added(_values.totalExperience, value);
    if (HUD* hud = currentHud())
        hud->updateExperienceBar(_values.experience, 0, _values.totalExperience);
    reportGain(value, "EXP");
    return levelsGained;
}

void Player::levelUp() {
    // Read before the level rises, as this need belongs to the level just completed.
    const int completedNeed = maxExperiencePerLvl();
    const int level = _values.level = added(_values.level, 1);
    _values.experience = 0;
    if (_values.maxFoodLvl < Constants::FOOD_GLOBAL_LIMIT)
        _values.maxFoodLvl += Constants::FOOD_LEVEL_VALUE;
    log::debug(3, "Level {}", level);

    if (HUD* hud = currentHud()) {
        hud->updateExperienceBar(completedNeed, maxExperiencePerLvl(), _values.totalExperience);
        hud->updateEnergyLimit(maxEnergyPerLvl());
        hud->updateFoodLimit(maxFoodLvl());
    }
    // Asking for the whole limit fills each supply, since changeSupply caps a plain gain at the
    // limit.
    updateEnergy(maxEnergyPerLvl());
    updateFood(maxFoodLvl());
    showLevelUpWindow(level);
}

void Player::showLevelUpWindow(int level) {
    const std::string number = std::to_string(level);
    GameplayManager::report(Constants::ACTION_LEVEL, number);
    GameplayManager::report(Constants::ACTION_CURRENT_LEVEL, number);
    Quorvex::logEvent(Quorvex::FLURRY_LOG_PLAYER_LEVEL + number);
    queuePopup(make<LevelUpWindow>(stage().stageWidth(), stage().stageHeight(), level));

    if (level == 4)
        Quorvex::actionComplete(Quorvex::TAPJOY_ACTION_LEVEL_4);
    if (level == 8)
        Quorvex::actionComplete(Quorvex::TAPJOY_ACTION_LEVEL_8);
    if (asksForRating(level) && !DataManager::instance().rateIt())
        queuePopup(make<RateUsWindow>(stage().stageWidth(), stage().stageHeight()));
}

void Player::updateReputation(int value) {
    _values.reputation = std::min(added(_values.reputation, value), Constants::REPUTATION_GLOBAL_LIMIT);
    if (value > 0 && _values.reputation < Constants::REPUTATION_GLOBAL_LIMIT) {
        reportGain(value, "REP");
        unlockReachedIslands();
    }
    if (HUD* hud = currentHud())
        hud->updateReputationStatus(_values.reputation);
    showChange(value, "reputation");
}

void Player::unlockReachedIslands() {
    int position = 0;
    // Islands are numbered by their position in the data file, so locked ones must be counted too.
    // Islands reached earlier are passed to unlockIsland again.
    for (const Xml& island : dataFile("Islands.xml").children("island")) {
        if (_values.reputation >= island.intAttr("repo"))
            SaveManager::scene()->unlockIsland(position);
        ++position;
    }
}

} // namespace game
