/*
 * Builds a profile far along in the game, mostly by changing the game's objects directly instead
 * of playing. `makeLateProfile` gives the order: a named player first, then the tutorials marked
 * as done, then the island, on which the town, the shipyard and the rest depend. Most helpers work
 * on the current island and player, so they may be called only once `play` has returned. The
 * smaller steps, such as `putObject` and `awaitScreen`, also serve callers that need just one of
 * them.
 */
#include "drive/Profiles.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/menu/Menu.h"
#include "game/objects/GameResource.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/buildings/GameMiniGameBuilding.h"
#include "game/objects/buildings/GameUniqueBuilding.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/SceneBuffor.h"

namespace drive {

using namespace game;

namespace {

constexpr int FINISHED_BUILDING = 4;
constexpr int FINISHED_DECORATION = 2;
constexpr GridPoint TOWN_CENTRE{34, 15};
// Measured in squares from the centre and inclusive: (34, 34) is exactly 19 away and counts, while
// (35, 34) at about 19.03 does not.
constexpr double TOWN_RADIUS = 19;
constexpr int TOWN_ROUNDS = 2;
constexpr int LATE_LEVEL = 30;
constexpr int LATE_SHIPYARD = 7;

/// From the middle of the town outward.
std::vector<GridPoint> townSquares() {
    const auto fromCentre = [](GridPoint place) {
        return std::hypot(place.i - TOWN_CENTRE.i, place.j - TOWN_CENTRE.j);
    };
    std::vector<GridPoint> squares;
    // The inner loop runs j to the end of a row, and the outer step then begins the next row at j
    // = 0.
    for (GridPoint place; currentIsland()->geometry().contains(place); place = {place.i + 1, 0})
        for (; currentIsland()->geometry().contains(place); ++place.j)
            if (fromCentre(place) <= TOWN_RADIUS)
                squares.push_back(place);
    // `settle` takes the first plot that fits, so this order is what makes the town grow from its
    // middle.
    std::ranges::stable_sort(squares, {}, fromCentre);
    return squares;
}

/// On the first plot where it fits with a lane behind it, so that everything can be walked to.
void settle(const std::string& name, int state, const std::vector<GridPoint>& squares) {
    const GameScene& island = *currentIsland();
    const int size = island.findObject(name)->sizeX();
    // The object reaches from `place` toward lower indices. With size 3 at (34, 15), rows 31 to 35
    // and columns 12 to 16 must be free ground: its own 3 by 3 squares and a lane around them.
    const auto fits = [&](GridPoint place) {
        for (int i = place.i - size; i <= place.i + 1; ++i)
            for (int j = place.j - size; j <= place.j + 1; ++j)
                if (!island.getSector(i, j)->empty() || island.getSector(i, j)->groundType() != Constants::GROUND)
                    return false;
        return true;
    };
    // When no plot is left the object is skipped without a failure, so a full town simply gets
    // fewer of them.
    if (const auto plot = std::ranges::find_if(squares, fits); plot != squares.end())
        putObject(name, *plot, state);
}

void buildTown() {
    const std::vector<GridPoint> squares = townSquares();
    // Resources would block plots, so they go before anything is settled. Other objects stay where
    // they are.
    for (const GridPoint place : squares)
        if (as<GameResource>(currentIsland()->getObject(place)))
            clearSquare(place);

    // The great houses go with the unique buildings, since the rounds would leave them no room. They make up the crew
    // of 200 that the last ship needs.
    for (const char* big : {"bp4_3x3", "rt2_3x3", "mg1_1_3x3", "sb2_3_3x3", "b6_1_3x3", "b6_1_3x3", "b5_1_3x3"})
        settle(big, FINISHED_BUILDING, squares);
    // Each round tries to add one more of every smaller building and decoration.
    for (int round = 0; round < TOWN_ROUNDS; ++round) {
        for (const Xml& row : dataFile("Buildings.xml").descendants("asset"))
            if (const std::string id = row.attr("id"); !id.ends_with("_3x3"))
                settle(id, FINISHED_BUILDING, squares);
        for (const Xml& row : dataFile("Decors.xml").descendants("asset"))
            settle(row.attr("id"), FINISHED_DECORATION, squares);
    }
}

/// Its door stays shut until it is fed.
void feedMiniGames() {
    // The inventory gives the squares. An entry whose square holds no mini-game building is passed
    // over.
    for (const Xml& entry : SaveManager::inventor()->objects().child("unique").children("building"))
        if (auto* building = as<GameMiniGameBuilding>(currentIsland()->getObject(InventorBuffor::squareOf(entry))))
            building->startRewardAction(building->rewardTime());
}

/// The shipyard's level offers the next ship, which the furthest island asks for.
void launchNextShip() {
    auto* shipyard = as<GameShipyardObject>(currentIsland()->shipyardObject()->gameObject());
    if (!shipyard->isActionAvailable())
        return;
    // Started and completed at once, so that no game time has to pass.
    shipyard->startShipRebuildAction(0, 0);
    shipyard->actionComplete();
    currentIsland()->collectAllDrops();
}

void enrich(Player& player) {
    PlayerValues& values = player.values();
    values.level = LATE_LEVEL;
    values.energy = player.maxEnergyPerLvl();
    values.food = values.maxFoodLvl = 100;
    values.extraEnergy = values.extraFood = 500;
    values.gold = 2000000;
    values.reputation = 70000;
    // Pointers let one loop fill all ten materials.
    for (int* amount : {&values.wood, &values.woodPlanks, &values.stone, &values.stoneBlocks, &values.linen,
                        &values.rope, &values.cloth, &values.canon, &values.crystal, &values.metal})
        *amount = 2000;
    Player::updateMoney(2000);
    // Copies go to the inventory, so the rows of the data file stay its own.
    for (const Xml& tool : dataFile("Items.xml").descendants("asset"))
        SaveManager::inventor()->addItem(tool.copy());
}

void openEveryScene() {
    for (const auto& [file, kind] :
         {std::pair("Islands.xml", Constants::HOFD_GAME_TYPE), std::pair("MiniGames.xml", Constants::MG_GAME_TYPE)}) {
        for (const Xml& island : dataFile(file).children()) {
            // Islands and scenes are unlocked by their position in the file, separately for each
            // kind of game.
            SaveManager::scene()->unlockIsland(island.index(), kind);
            for (const Xml& scene : island.children())
                SaveManager::scene()->unlockScene(island.index(), scene.index(), kind);
        }
    }
}

} // namespace

void enterName(Driver& driver) {
    // The menu is tested first, since it may not exist yet while the game loads.
    driver.waitUntil([] { return Main::instance().menu() && Main::instance().menu()->newPlayerWindow(); },
                     "the name entry");
    driver.wait(1);
    // An alert may be open along with the name entry, and is dismissed before typing.
    if (driver.sees("alert_ok"))
        driver.tap("alert_ok");
    driver.type(PROFILE_NAME);
    driver.key(Key::Enter);
    // Returning any earlier would let a caller use a player that does not exist yet.
    driver.waitUntil([] { return currentPlayer() != nullptr; }, "the profile");
}

void skipTutorials() {
    for (const Xml& tutorial : dataFile("tutorial.xml").children("tutorial"))
        SaveManager::gameplay()->updateTutorial(tutorial.attr("name"), Constants::TUTORIAL_DONE);
    SaveManager::gameplay()->finishQuest("lq_1", Constants::TUTORIAL_QUEST);
    // Saved straight away, so that the finished tutorials are on record before the island is
    // opened.
    SaveManager::instance().saveGame();
}

void play(Driver& driver) {
    driver.until("btn_play_game");
    driver.wait(2);
    driver.tap("btn_play_game");
    // The island can exist before it is fully created, so both are awaited.
    driver.waitUntil([] { return currentIsland() && currentIsland()->gameCreated(); }, "the island");
}

// Unlike the driver's own `closeWindows`, this removes the popups by a direct call and not with
// the back key, so it takes one refresh and no window can stay open by ignoring a key.
void closeWindows(Driver& driver) {
    PopupManager::instance().removeAll();
    AnimatedObject::resumeAll();
    driver.step();
}

// Passes at once when no loader is up, so the change of screen must have been set off before the
// call.
void awaitScreen(Driver& driver) {
    driver.waitUntil([] { return !GameManager::instance().gameLoader(); }, "the next screen");
    driver.step();
}

GameObjectSprite* putObject(const std::string& name, GridPoint place, int state) {
    GameScene& island = *currentIsland();
    IsometricSquare& square = *island.getSector(place);
    const Ref<GameObjectSprite> view = island.makeObjectView(name);
    GameObject* object = view->gameObject();
    // The object and its state are recorded before `initState`, which is handed the square.
    square.recordObject(*object);
    square.recordState(state, 1);
    square.addVirtualChild(view);
    object->activateActionObject();
    object->initState(&square);
    GameResource::updateResourcesCount(object->type());

    // Only finished buildings are entered in the inventory. Construction sites, and objects that
    // are neither kind of building, stop at what was done above.
    if (auto* building = as<GameBuilding>(object); building && !building->isConstructionSite()) {
        SaveManager::inventor()->addBuilding(name, place, building->isSpecial());
        building->startFeedAction(building->feedTime());
    } else if (const auto* unique = as<GameUniqueBuilding>(object); unique && !unique->isConstructionSite()) {
        SaveManager::inventor()->addGameUniqueBuilding(name, place);
    }
    island.update();
    return view;
}

void clearSquare(GridPoint place) {
    IsometricSquare& square = *currentIsland()->getSector(place);
    // This reference keeps the view alive after the square lets go of it, until `destroy` has been
    // called. An empty square is left as it is.
    if (const Ref<GameObjectSprite> view = square.object()) {
        square.removeVirtualChild();
        square.clearRecord();
        view->destroy();
    }
}

void raiseShipyardTo(int level) {
    // Looked up again for each use, so that no pointer is kept across an upgrade.
    const auto shipyard = [] { return as<GameShipyardObject>(currentIsland()->shipyardObject()->gameObject()); };
    // Each round first completes a ship if one is on offer, then one upgrade: from level 5 to 7
    // takes two rounds. A shipyard already at the level is not touched.
    while (shipyard()->currentLevel() < level) {
        if (shipyard()->isActionAvailable()) {
            shipyard()->startShipRebuildAction(0, 0);
            shipyard()->actionComplete();
        }
        shipyard()->setUpgrading(true);
        shipyard()->actionComplete();
    }
    currentIsland()->collectAllDrops();
}

void makeLateProfile(Driver& driver) {
    enterName(driver);
    skipTutorials();
    play(driver);
    enrich(*currentPlayer());
    buildTown();
    // Must come before the next ship is launched, because the level decides which ship is offered.
    raiseShipyardTo(LATE_SHIPYARD);
    launchNextShip();
    // Comes after the town, so that mini-game buildings placed there are fed too.
    feedMiniGames();
    openEveryScene();
    closeWindows(driver);

    // The profile is loaded back from its own files, so the caller gets what was really saved,
    // with the island open and no popup over it.
    driver.restart();
    play(driver);
    closeWindows(driver);
}

} // namespace drive
