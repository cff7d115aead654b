#pragma once

#include "game/Prelude.h"
#include "game/core/Observable.h"
#include "game/core/clock/Inertial.h"
#include "game/island/Item.h"
#include "game/player/ActiveItem.h"

namespace game {

class GameScene;
class PlayerObject;
class TimerManagerEvents;

/// The numbers of a profile that its statistics file stores. None is ever negative.
struct PlayerValues {
    int gold = 0;
    int wood = 0;
    int woodPlanks = 0;
    int stone = 0;
    int stoneBlocks = 0;
    int linen = 0;
    int rope = 0;
    int cloth = 0;
    int canon = 0;
    int crystal = 0;
    int metal = 0;

    int energy = 0;
    int extraEnergy = 0;
    int food = 0;
    int extraFood = 0;
    int maxFoodLvl = 0;

    int level = 1;
    /// Within the level.
    int experience = 0;
    int totalExperience = 0;
    int reputation = 0;

    std::string shareRewardDate;
    int shareRewardAmount = 0;
};

/// The economy and progression of the open profile. Every gain and payment goes through an updater, which shows the new
/// value on the HUD, raises a text over the avatar and reports gains to the quest tasks. Callers check before they pay;
/// a check that fails opens its own shortage window, so the caller only stops.
class Player : public Object, public Observable, public Inertial {
public:
    using ToolSlots = std::array<std::optional<ActiveItem>, 5>;

    Player(std::string name, bool createNew);

    /// Creates or loads the profile. The game must already hold this player as its current one.
    void init();
    /// Removes the profile from the configuration and the disk, and destroys the player.
    void deletePlayer();
    void createPlayerAnimations();
    /// The avatar; null until the island is built.
    PlayerObject* playerObject() const { return _playerObject.get(); }

    const std::string& playerName() const { return _playerName; }
    void setPlayerName(std::string name) { _playerName = std::move(name); }
    /// The stored numbers themselves. Writing one shows and reports nothing.
    PlayerValues& values() { return _values; }
    const PlayerValues& values() const { return _values; }
    /// Today as the share record writes it: day, month from 0, and year.
    static std::string shareDateOfToday();

    // Currencies and materials. A loss beyond the holding leaves 0.

    /// Guineas, which all profiles share.
    static int money();
    int gold() const { return _values.gold; }
    int wood() const { return _values.wood; }
    int woodPlanks() const { return _values.woodPlanks; }
    int stone() const { return _values.stone; }
    int stoneBlocks() const { return _values.stoneBlocks; }
    int linen() const { return _values.linen; }
    int rope() const { return _values.rope; }
    int cloth() const { return _values.cloth; }
    int canon() const { return _values.canon; }
    int crystal() const { return _values.crystal; }
    int metal() const { return _values.metal; }

    static void updateMoney(int value);
    void updateGold(int value);
    void updateWood(int value);
    void updateWoodPlanks(int value);
    void updateStone(int value);
    void updateStoneBlocks(int value);
    void updateLinen(int value);
    void updateRope(int value);
    void updateCloth(int value);
    void updateCanon(int value);
    void updateCrystal(int value);
    void updateMetal(int value);
    /// By the resource code of a quest task, such as "WOOD" or "FOOD".
    void updateResourcesQuantity(std::string_view code, int quantity);
    /// By a word in the name of a pack or an award. Food and energy go into the inventory.
    void addResources(const std::string& name, int quantity);

    /// Opens the shortage window of the first line that is not held.
    bool checkAvailability(const Price& price);
    /// The same test for one line, without a window.
    bool checkResource(const Item& line) const;
    /// Whether the guineas cover a (negative) change.
    bool checkMoney(int change);
    void updatePlayerBuyStats(Price price);
    static bool isForVirtualCurrency(const Price& price);

    // Energy and food. The extra pools lie above the limits and are spent first.

    int energy() const { return _values.energy; }
    int extraEnergy() const { return _values.extraEnergy; }
    int maxEnergyPerLvl() const;
    int food() const { return _values.food; }
    int extraFood() const { return _values.extraFood; }
    int maxFoodLvl() const { return _values.maxFoodLvl; }

    /// A gain stops at the limit, unless it is `extra`.
    void updateEnergy(int value, bool extra = false);
    void updateFood(int value, bool extra = false);
    /// Whether the value and its extra pool cover a (negative) change.
    bool checkEnergy(int change);
    bool checkFood(int change);
    bool checkAndUpdateEnergy(int change);

    /// The running regeneration entries of the game clock, or null.
    TimerManagerEvents* timerEnergyEvent();
    TimerManagerEvents* timerFoodEvent();
    void onTimerEvent(int id = -1) override;
    /// Catches up on units that fell due while the game was away.
    void updateGlobalValues(int timerId, int units, int secondsLeft);
    void refreshTimerEvent(int timerId, int secondsLeft);
    /// Catches up on whichever of the two is below its limit without a running entry.
    void checkAndStartTimers(int secondsAway);

    // Experience and reputation

    int level() const { return _values.level; }
    int experience() const { return _values.experience; }
    int maxExperiencePerLvl() const;
    int totalExperience() const { return _values.totalExperience; }
    int reputation() const { return _values.reputation; }

    /// Gives the number of levels gained.
    int updateExperience(int value);
    void updateReputation(int value);
    bool checkLevelRequirements(int level) const { return _values.level >= level; }

    // Tools: 0 axe, 1 pickaxe, 2 machete, 3 hammer, 4 rod

    ToolSlots& activeItems() { return _activeItems; }
    /// Wears the tool of a slot. Without one the player is offered it, and the answer is false.
    bool useItem(int slot);
    bool useAxe() { return useItem(0); }
    bool usePickaxe() { return useItem(1); }
    bool useMachete() { return useItem(2); }
    bool useHammer() { return useItem(3); }
    /// The damage of the tool in a slot; 0 without one.
    int getUsedItemDamage(int slot) const;
    /// The damage of the tool used last.
    int getItemDamage() const { return _currentItemDamage; }
    /// The action of the tool used last, which is then forgotten; "" when there is none.
    std::string currentItem();
    void markItemAsUsing(std::string_view id, int nr);
    /// True when the removed tool was the one in use.
    bool deleteItem(std::string_view id, int nr);
    int getItemsQuantity(std::string_view idPart) const;

    // The island

    /// Of houses and production buildings; of houses alone; of fed houses.
    int inhabitants() const { return _inhabitants; }
    int houseInhabitants() const { return _houseInhabitants; }
    int activeInhabitants() const { return _activeInhabitants; }
    /// Recounts them, and shows on the HUD whether the crew can sail.
    void countInhabitants();
    /// Puts recorded buildings back on an island that lacks them, and forgets those whose place is taken.
    void checkWorldMap();

protected:
    void onDestroy() override;

private:
    struct Supply;

    void createProfile();
    void changeHolding(int priceType, int value);
    void showChange(int value, std::string_view textId) const;
    void refuse(std::string_view textId) const;
    void reportGain(int value, const std::string& code);
    static void offer(const std::string& prefix, int tab);
    static int added(int amount, std::int64_t change);

    Supply supplyOf(int timerId);
    void changeSupply(const Supply& supply, int value, bool extra);
    void gainSupply(int timerId, int value);
    TimerManagerEvents* timerOf(const Supply& supply);
    void startTimer(const Supply& supply, int seconds);
    void stopTimer(const Supply& supply);

    void levelUp();
    void showLevelUpWindow(int level);
    void unlockReachedIslands();

    void reportMissingTool(int slot);
    void takeInHand(const Xml& list, const Xml& tool);
    void showCrew(const GameScene& island) const;

    std::string _playerName;
    bool _createNew;
    PlayerValues _values;
    Ref<PlayerObject> _playerObject;

    ToolSlots _activeItems;
    std::string _currentItemId;
    int _currentItemDamage = 0;
    /// The name of a tool just used up, which rises with the next change of energy.
    std::string _currentItemName;

    int _inhabitants = 0;
    int _houseInhabitants = 0;
    int _activeInhabitants = 0;
};

} // namespace game
