/*
 * Keeps the profile's materials and the shared guineas, and decides whether a price can be paid.
 * The material updaters all end in changeHolding, which finds the price type in one table, clamps
 * the new amount and then tells the HUD, the quest tasks and the avatar's floating text. Guineas
 * take a path of their own, because they live in the configuration and not in the profile's
 * values. A check takes nothing; the payment is a separate call that must follow it.
 */
#include "game/player/Player.h"

#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/core/Shortcuts.h"
#include "game/core/clock/TimerManager.h"
#include "game/core/data/DataManager.h"
#include "game/hud/HUD.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/quests/TaskEvents.h"
#include "game/windows/shortage/CannotDoWindow.h"
#include "game/windows/shortage/OutOfWindow.h"

#include <limits>

namespace game {

namespace {

// Joins a price type to the field that stores it and to its names elsewhere, so that one row
// serves checks, payments and gains alike.
struct Holding {
    int priceType;
    // A pointer to a member, so the constant table belongs to no player; it is applied to the
    // values of the one at hand.
    int PlayerValues::*amount;
    /// What quest tasks call it. In lower case it is also the word by which packs and awards name it.
    const char* code;
    // The key of the name shown in the floating text.
    const char* textId;
    /// Its row in the HUD's resource strip.
    const char* stripKey;
};

/// A word that contains another comes before it.
constexpr std::array HOLDINGS{
    Holding{Constants::MARKET_STONE_BLOCK, &PlayerValues::stoneBlocks, "STONEBLOCK", "stone_block", "stoneBlocks"},
    Holding{Constants::MARKET_STONE, &PlayerValues::stone, "STONE", "stone", "stone"},
    Holding{Constants::MARKET_LINEN, &PlayerValues::linen, "LINEN", "linen", "linen"},
    Holding{Constants::MARKET_ROPE, &PlayerValues::rope, "ROPE", "rope", "rope"},
    Holding{Constants::MARKET_WOOD_PLANK, &PlayerValues::woodPlanks, "WOODPLANK", "wood_plank", "woodPlank"},
    Holding{Constants::MARKET_WOOD, &PlayerValues::wood, "WOOD", "wood", "wood"},
    Holding{Constants::MARKET_CANON, &PlayerValues::canon, "CANON", "canon", "canon"},
    Holding{Constants::MARKET_CRYSTAL, &PlayerValues::crystal, "CRYSTAL", "crystal", "crystal"},
    Holding{Constants::MARKET_METAL, &PlayerValues::metal, "METAL", "metal", "metal"},
    Holding{Constants::MARKET_CLOTH, &PlayerValues::cloth, "CLOTH", "cloth", "cloth"},
    Holding{Constants::MARKET_GOLD, &PlayerValues::gold, "GOLD", "gold", ""},
};

constexpr char CURRENCY_OFFERS[] = "oogd";
constexpr int GOLD_TAB = 0;
constexpr int MONEY_TAB = 1;
constexpr int MATERIALS_BOOKMARK = 3;

// Null for a price type without a row, such as guineas, so callers test the result.
const Holding* holdingOf(int priceType) {
    const auto found = std::ranges::find(HOLDINGS, priceType, &Holding::priceType);
    return found == HOLDINGS.end() ? nullptr : &*found;
}

} // namespace

Player::Player(std::string name, bool createNew) : _playerName(std::move(name)), _createNew(createNew) {}

// A profile that is not new but cannot be loaded is also created from the starting values.
void Player::init() {
    if (!_createNew && SaveManager::instance().canLoad())
        SaveManager::instance().loadBaseData();
    else
        createProfile();
}

// The values are filled in first, so that they are in place when the save manager creates the
// game.
void Player::createProfile() {
    _values.energy = Constants::ENERGY_START_LIMIT;
    _values.food = _values.maxFoodLvl = Constants::FOOD_START_LIMIT;
    _values.shareRewardDate = shareDateOfToday();
    SaveManager::instance().createGame();
    Main::instance().game().setPlayerCreated(true);
}

void Player::onDestroy() {
    // The player can have more than one entry on the clock, such as energy and food, so removal
    // repeats until a call finds none. An entry left behind would still refer to the destroyed
    // player.
    while (TimerManager::timerManager().removeElementByObject(this)) {
    }
    _playerObject.destroyAndReset();
    Object::onDestroy();
}

void Player::deletePlayer() {
    // This deletes the folder too, by the configuration's name. The player's own comes from a file anyone can edit.
    DataManager::instance().deleteCurrentPlayerFromConfig();
    SaveManager::instance().dismantle();
    destroy();
}

void Player::createPlayerAnimations() {
    // The old avatar goes first, so that building an island again does not leave two.
    _playerObject.destroyAndReset();
    _playerObject = make<PlayerObject>();
}

std::string Player::shareDateOfToday() {
    const LocalTime today = toLocalTime(app().wallClock());
    // The month counts from 0, so a day in March is written with a 2 in the middle.
    return fmt::format("{}/{}/{}", today.day, today.month - 1, today.year);
}

int Player::money() {
    // A negative figure in the configuration counts as 0.
    return std::max(0, DataManager::instance().money());
}

// Static, since no profile owns the guineas. The configuration is changed even when there is no
// player or avatar; just the display is skipped then.
void Player::updateMoney(int value) {
    DataManager& config = DataManager::instance();
    config.setMoney(added(money(), value));
    // The offline record runs downward, as the value is negative here: a payment of 30 takes it
    // from -20 to -50. The sum is formed in double, where two ints cannot overflow.
    if (value < 0)
        config.setMoneySpentOffline(toInt(static_cast<double>(config.moneySpentOffline()) + value));
    log::debug(3, "Guineas changed by {} to {}", value, money());

    const Player* player = currentPlayer();
    if (!player || !player->_playerObject)
        return;
    if (HUD* hud = currentHud())
        hud->updateMoneyStatus(money());
    player->showChange(value, "money");
}

void Player::updateGold(int value) {
    changeHolding(Constants::MARKET_GOLD, value);
}

void Player::updateWood(int value) {
    changeHolding(Constants::MARKET_WOOD, value);
}

void Player::updateWoodPlanks(int value) {
    changeHolding(Constants::MARKET_WOOD_PLANK, value);
}

void Player::updateStone(int value) {
    changeHolding(Constants::MARKET_STONE, value);
}

void Player::updateStoneBlocks(int value) {
    changeHolding(Constants::MARKET_STONE_BLOCK, value);
}

void Player::updateLinen(int value) {
    changeHolding(Constants::MARKET_LINEN, value);
}

void Player::updateRope(int value) {
    changeHolding(Constants::MARKET_ROPE, value);
}

void Player::updateCloth(int value) {
    changeHolding(Constants::MARKET_CLOTH, value);
}

void Player::updateCanon(int value) {
    changeHolding(Constants::MARKET_CANON, value);
}

void Player::updateCrystal(int value) {
    changeHolding(Constants::MARKET_CRYSTAL, value);
}

void Player::updateMetal(int value) {
    changeHolding(Constants::MARKET_METAL, value);
}

// The HUD gets the clamped total, while the floating text gets the change as it was asked for:
// with 3 held, a change of -5 leaves 0 and shows -5.
void Player::changeHolding(int priceType, int value) {
    const Holding* holding = holdingOf(priceType);
    if (!holding) {
        log::debug(3, "Price type {} is not held, so nothing changes", priceType);
        return;
    }
    int& amount = _values.*holding->amount;
    amount = added(amount, value);
    // Gold has a counter of its own outside the resource strip, which is why its strip key is
    // empty.
    if (HUD* hud = currentHud(); hud && priceType == Constants::MARKET_GOLD)
        hud->updateCoinsStatus(amount);
    else if (hud)
        hud->updateResourcesStatus(holding->stripKey, amount);
    reportGain(value, holding->code);
    showChange(value, holding->textId);
}

// Food has no row in the table, because its own updater applies a limit. Codes are compared whole,
// so at most one row matches, and an unknown code changes nothing.
void Player::updateResourcesQuantity(std::string_view code, int quantity) {
    if (code == "FOOD")
        updateFood(quantity);
    for (const Holding& holding : HOLDINGS)
        if (code == holding.code)
            changeHolding(holding.priceType, quantity);
}

void Player::addResources(const std::string& name, int quantity) {
    for (const char* kind : {"food", "energy"})
        if (contains(name, kind)) {
            SaveManager::inventor()->addConsumable(name, quantity, kind);
            return;
        }
    // The first match ends the search, so the table's order matters: "woodplank_10" also contains
    // "wood", but the plank row comes first and planks alone are added.
    for (const Holding& holding : HOLDINGS)
        if (contains(name, toLower(holding.code))) {
            changeHolding(holding.priceType, quantity);
            return;
        }
}

bool Player::checkResource(const Item& line) const {
    if (line.typeId() == Constants::MARKET_MONEY)
        return money() >= line.value;
    const Holding* holding = holdingOf(line.typeId());
    // A type without a row counts as held. It cannot block a price, just as changeHolding takes
    // nothing for it.
    return !holding || _values.*holding->amount >= line.value;
}

bool Player::checkAvailability(const Price& price) {
    // When several lines are short, their order in the price decides which window opens.
    const auto missing = std::ranges::find_if(price, [this](const Item& line) { return !checkResource(line); });
    if (missing == price.end())
        return true;

    if (missing->typeId() == Constants::MARKET_GOLD) {
        offer(CURRENCY_OFFERS, GOLD_TAB);
    } else if (missing->typeId() == Constants::MARKET_MONEY) {
        offer(CURRENCY_OFFERS, MONEY_TAB);
    } else {
        log::debug(3, "Short of material {}", missing->type);
        queuePopupInFront(make<CannotDoWindow>(stage().stageWidth(), stage().stageHeight(), "pirate_2", "msg_no_res",
                                               MATERIALS_BOOKMARK, 0));
    }
    return false;
}

bool Player::checkMoney(int change) {
    // Summed in 64 bits, so that a large change cannot overflow. With 20 guineas, -20 passes and
    // -21 is refused.
    if (std::int64_t{money()} + change >= 0)
        return true;
    refuse("nomoney");
    offer(CURRENCY_OFFERS, MONEY_TAB);
    return false;
}

// Line values are costs, so they are negated: 25 wood becomes a change of -25. Funds are not
// tested here, and an uncovered payment would merely leave 0, so checkAvailability has to come
// first.
void Player::updatePlayerBuyStats(Price price) {
    for (const Item& line : price) {
        if (line.typeId() == Constants::MARKET_MONEY)
            updateMoney(toInt(-line.value));
        else
            changeHolding(line.typeId(), toInt(-line.value));
    }
}

bool Player::isForVirtualCurrency(const Price& price) {
    return std::ranges::any_of(price, [](const Item& line) { return line.typeId() == Constants::MARKET_MONEY; });
}

int Player::added(int amount, std::int64_t change) {
    // The sum is formed in 64 bits and then clamped, since an int would overflow before the clamp
    // could act. 10 and -25 give 0; the greatest int plus 1 stays the greatest int.
    return static_cast<int>(std::clamp<std::int64_t>(amount + change, 0, std::numeric_limits<int>::max()));
}

void Player::reportGain(int value, const std::string& code) {
    // Losses are not reported, so spending does not count against a quest task.
    if (value > 0)
        inform(value, code, {TaskEvents::RESOURCES_EVENT});
}

void Player::showChange(int value, std::string_view textId) const {
    // A negative number brings its own sign, so just the plus is added: 5 shows as "+5" and -5 as
    // "-5".
    if (_playerObject)
        _playerObject->addFloatingText(fmt::format("{}{} {}", value > 0 ? "+" : "", value, textOf(textId)));
}

void Player::refuse(std::string_view textId) const {
    if (!_playerObject)
        return;
    playEffect("wrong");
    _playerObject->addFloatingText(textOf(textId), Constants::USE_ERROR_FONT);
}

void Player::offer(const std::string& prefix, int tab) {
    queuePopupInFront(make<OutOfWindow>(stage().stageWidth(), stage().stageHeight(), prefix, tab));
}

} // namespace game
