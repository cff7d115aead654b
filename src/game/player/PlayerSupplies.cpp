/*
 * Keeps the player's energy and food, which share one set of rules through Supply and are told
 * apart by timer id. A change goes through updateEnergy or updateFood into changeSupply, which
 * also starts or stops the regeneration countdown, and then on to the HUD. When a countdown ends,
 * onTimerEvent rearms it and adds one period's gain; after an absence, updateGlobalValues credits
 * the missed units at once.
 */
#include "game/player/Player.h"

#include "game/core/Shortcuts.h"
#include "game/core/clock/TimerManager.h"
#include "game/hud/HUD.h"
#include "game/objects/figures/PlayerObject.h"

namespace game {

namespace {

constexpr char SUPPLY_OFFERS[] = "ooef";
constexpr int FOOD_TAB = 0;
constexpr int ENERGY_TAB = 1;

bool isSupplyTimer(int id) {
    return id == Constants::ENERGY_TIMER_ID || id == Constants::FOOD_TIMER_ID;
}

} // namespace

/// Energy or food: a value that regenerates up to a limit, and an extra pool above it.
struct Player::Supply {
    // The first two fields refer into the Player, so even a const Supply changes the live values.
    // The limit is a copy, which a later level-up does not change.
    int& value;
    int& extra;
    int limit;
    int timerId;
    int period;
    int gainPerPeriod;

    bool isFull() const { return value >= limit; }
    // A cost is a negative change. The sum is made in 64 bits because value and extra together may
    // exceed int.
    bool covers(int change) const { return std::int64_t{value} + extra + change >= 0; }
};

// An id other than the energy timer's yields food, so functions that are handed an arbitrary id
// test it with isSupplyTimer first.
Player::Supply Player::supplyOf(int timerId) {
    using namespace Constants;
    if (timerId == ENERGY_TIMER_ID)
        return {_values.energy, _values.extraEnergy, maxEnergyPerLvl(),
                timerId,        ENERGY_UPDATE_TIMER, ENERGY_UPDATE_VALUE};
    return {_values.food, _values.extraFood, maxFoodLvl(), timerId, FOOD_UPDATE_TIMER, FOOD_UPDATE_VALUE};
}

void Player::updateEnergy(int value, bool extra) {
    changeSupply(supplyOf(Constants::ENERGY_TIMER_ID), value, extra);
    if (HUD* hud = currentHud())
        hud->updateEnergyBar(added(_values.energy, _values.extraEnergy));
    showChange(value, "energy");
    // deleteItem leaves the name of a removed tool here. Taking it with exchange shows it once, at
    // the next energy change.
    if (_playerObject && !_currentItemName.empty())
        _playerObject->addFloatingText("-1 " + std::exchange(_currentItemName, {}), Constants::USE_ERROR_FONT);
}

void Player::updateFood(int value, bool extra) {
    const Supply supply = supplyOf(Constants::FOOD_TIMER_ID);
    changeSupply(supply, value, extra);
    // Food at zero needs a running countdown even if the change came wholly out of the extra pool,
    // because changeSupply starts one only when spending reaches the value itself.
    if (supply.value == 0 && !timerOf(supply))
        startTimer(supply, supply.period);
    if (HUD* hud = currentHud())
        hud->updateFoodBar(added(_values.food, _values.extraFood));
    reportGain(value, "FOOD");
    showChange(value, "food");
}

void Player::changeSupply(const Supply& supply, int value, bool extra) {
    if (value > 0 && !extra) {
        supply.value = std::min(added(supply.value, value), supply.limit);
        if (supply.isFull())
            stopTimer(supply);
        return;
    }
    // Spending uses up the extra pool first: with 3 extra and a change of -5, beyondPool is -2,
    // and that much comes off the regenerating value. An extra gain leaves beyondPool at 0, so it
    // touches neither the value nor the countdown.
    const std::int64_t beyondPool = std::min<std::int64_t>(0, std::int64_t{supply.extra} + value);
    supply.extra = added(supply.extra, value);
    supply.value = added(supply.value, beyondPool);
    if (beyondPool < 0 && !timerOf(supply))
        startTimer(supply, supply.period);
}

void Player::gainSupply(int timerId, int value) {
    if (timerId == Constants::ENERGY_TIMER_ID)
        updateEnergy(value);
    else
        updateFood(value);
}

bool Player::checkEnergy(int change) {
    if (supplyOf(Constants::ENERGY_TIMER_ID).covers(change))
        return true;
    refuse("noenergy");
    offer(SUPPLY_OFFERS, ENERGY_TAB);
    return false;
}

bool Player::checkFood(int change) {
    if (supplyOf(Constants::FOOD_TIMER_ID).covers(change))
        return true;
    refuse("nofood");
    offer(SUPPLY_OFFERS, FOOD_TAB);
    return false;
}

bool Player::checkAndUpdateEnergy(int change) {
    if (!checkEnergy(change))
        return false;
    updateEnergy(change);
    return true;
}

TimerManagerEvents* Player::timerEnergyEvent() {
    return timerOf(supplyOf(Constants::ENERGY_TIMER_ID));
}

TimerManagerEvents* Player::timerFoodEvent() {
    return timerOf(supplyOf(Constants::FOOD_TIMER_ID));
}

TimerManagerEvents* Player::timerOf(const Supply& supply) {
    // Countdowns are found by owner, period and id, so starting, finding and stopping one must all
    // use the same period.
    return TimerManager::timerManager().getElement(this, supply.period, supply.timerId);
}

void Player::startTimer(const Supply& supply, int seconds) {
    TimerManager::timerManager().addElement(this, seconds, supply.timerId, true, supply.period);
}

void Player::stopTimer(const Supply& supply) {
    TimerManager::timerManager().removeElement(this, supply.period, supply.timerId);
}

void Player::onTimerEvent(int id) {
    if (!isSupplyTimer(id))
        return;
    const Supply supply = supplyOf(id);
    // Armed first, so that the HUD finds the next countdown. A gain that fills the supply stops it again.
    startTimer(supply, supply.period);
    gainSupply(id, supply.gainPerPeriod);
}

void Player::updateGlobalValues(int timerId, int units, int secondsLeft) {
    if (!isSupplyTimer(timerId))
        return;
    const Supply supply = supplyOf(timerId);
    // Started before the gain, so that a gain which fills the supply can stop it again.
    refreshTimerEvent(timerId, secondsLeft);
    // A value above its limit makes the difference negative. It becomes 0, since changeSupply
    // would take a negative number as spending.
    gainSupply(timerId, std::max(0, std::min(units, supply.limit - supply.value)));
}

void Player::refreshTimerEvent(int timerId, int secondsLeft) {
    if (isSupplyTimer(timerId) && !supplyOf(timerId).isFull())
        startTimer(supplyOf(timerId), secondsLeft);
}

void Player::checkAndStartTimers(int secondsAway) {
    for (const int timerId : {Constants::ENERGY_TIMER_ID, Constants::FOOD_TIMER_ID}) {
        const Supply supply = supplyOf(timerId);
        // A running countdown means that the time away is already accounted for. Otherwise 250
        // seconds at a period of 100 give 2 units and 50 seconds to go; an exact multiple leaves a
        // full period.
        if (!supply.isFull() && !timerOf(supply))
            updateGlobalValues(timerId, secondsAway / supply.period, supply.period - secondsAway % supply.period);
    }
}

} // namespace game
