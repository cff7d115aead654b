#pragma once

#include "drive/Driver.h"
#include "game/Prelude.h"
#include "game/island/GridPoint.h"

namespace game {
class GameBuilding;
class GameConstructionObject;
class GameObject;
} // namespace game

namespace game::autoplay {

/// A scene or a mini-game. `gameType` is `Constants::HOFD_GAME_TYPE` or `MG_GAME_TYPE`.
struct Place {
    std::string gameType;
    int map = 0;
    int scene = 0;
};

/// Everything that the automatic player does to the game, through the operations that taps call. Each one waits for its
/// outcome, answers the windows that come up and gathers the drops. What the game refuses is a `drive::Failure`.
class Hands {
public:
    /// With a folder, every story message is photographed into it.
    Hands(drive::Driver& driver, std::string shotsDir) : _driver(driver), _shotsDir(std::move(shotsDir)) {}

    void tidyUp();

    /// Taps the object for whatever it needs now: a swing, a meal, a round of hammering or a collection.
    void work(GameObject& object);
    void upgrade(GameConstructionObject& building);
    void buyTool(const std::string& id);
    void build(const std::string& id, GridPoint plot);
    /// `card` counts from 0.
    void order(GameBuilding& workshop, int card);
    void orderShip();
    /// Opens the first pack of the inventory.
    void openPack();

    /// Sails there, plays at a human pace and comes home.
    void play(const Place& place);

private:
    void waitUntil(const std::function<bool()>& condition, std::string_view what);
    void answerWindows();
    void photographMessage();
    void finishWork();
    void awaitWindow();
    /// Taps the one at that place among the showing things of that name.
    void tapNth(std::string_view name, int position);
    void buy(int bookmark, const std::string& id);

    void think(double seconds);
    bool findOne();
    bool takePair();

    drive::Driver& _driver;
    std::string _shotsDir;
    int _shots = 0;
    int _finds = 0;
};

} // namespace game::autoplay
