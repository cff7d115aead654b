#pragma once

#include "autoplay/Hands.h"
#include "autoplay/Survey.h"

namespace game {
class GameShipyardObject;
class Quest;
class Task;
} // namespace game

namespace game::autoplay {

/// The automatic player's mind for one move. It works back from the open tasks to the first thing that can be done now:
/// a ship needs planks, planks a fed sawyer and wood, wood an axe. It spends no guineas, and plans no further ahead
/// than the quests on show. Every operation here that answers true has made the move; false means that it has to wait.
class Captain {
public:
    explicit Captain(Hands& hands) : _hands(hands) {}

    /// Does the most pressing thing. A new captain is needed for the next.
    bool makeMove();

private:
    // What to do (Captain.cpp)
    bool doChores();
    bool pursue(const Quest& quest);
    bool pursue(const Task& task);
    bool passTheTime();

    // Means (CaptainMeans.cpp)
    static bool hasEnergy(int amount = 1);
    static bool holds(const Price& price);
    /// Walks to the object, cutting a way if need be, and then does `job`.
    bool goTo(GameObject& object, const std::function<void()>& job);
    bool work(GameObject& object);
    bool withTool(std::string_view kind, const std::function<bool()>& job);
    bool buyTool(const std::string& id);
    bool cut(GameResource* resource);
    bool feed(GameObject& building);
    bool feedOneOf(const std::function<bool(const GameBuilding&)>& passes);
    /// Does `job` if the price is covered beyond what more pressing aims have set aside, and otherwise saves up for it.
    bool whenAffordable(const Price& price, const std::function<bool()>& job);
    /// `what` is the drop code of a material, or of food, gold, experience or reputation.
    bool obtain(std::string_view what, int amount);
    bool produce(std::string_view what, int amount);
    bool runWorkshop(GameBuilding& workshop, int amount);

    // Building (CaptainBuilding.cpp)
    /// Moves towards one more of that building or decoration, bought or grown from its lower levels.
    bool raise(const std::string& id);
    bool upgrade(GameConstructionObject& building);
    bool raiseBest(const char* attribute, bool housesOnly);
    bool launchNextShip();
    static Price priceOfNextShip();
    static GameShipyardObject& shipyard();

    // Sailing (CaptainSailing.cpp)
    bool play(Place place);
    bool winAnchor(const std::string& gameType, int map);
    bool playForProfit();
    bool readyCrew();

    Hands& _hands;
    Survey _survey;
    /// By price type.
    std::map<int, double> _setAside;
    /// What `obtain` is in the middle of, so that it never goes in a circle.
    std::set<std::string, std::less<>> _sought;
};

} // namespace game::autoplay
