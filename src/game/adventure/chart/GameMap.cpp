/*
 * Builds and tears down the sea chart and keeps it in step with the progress record. init clears
 * any earlier build and loads the library, and the load's callback runs build, which lays down
 * background, islands, clouds and ship in that order. Islands, clouds and record entries are tied
 * by one offset: map id k belongs to island k + 1. After a purchase the unlock window's event runs
 * revealIslands again, which opens the new island and puts up the next offer.
 */
#include "game/adventure/chart/GameMap.h"

#include "game/adventure/chart/Cloud.h"
#include "game/adventure/chart/GameMapIsland.h"
#include "game/adventure/chart/GameMapShip.h"
#include "game/adventure/chart/UnlockWindow.h"
#include "game/adventure/maps/AdventureScene.h"
#include "game/bridges/Quorvex.h"
#include "game/core/Core.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {
namespace {

// Holds only until createIslands takes the dock from the home island's row.
constexpr Point FIRST_DOCK{1015, 640};
constexpr Point BIG_FLAG{913, 466};
// Indexed by map id; the length of this table also sets how many islands can be unlocked.
constexpr std::array<Point, 6> UNLOCK_WINDOWS{{{665, 240}, {885, 0}, {380, 400}, {553, 6}, {260, 122}, {95, 268}}};
constexpr int ADVENTURE_ISLANDS = UNLOCK_WINDOWS.size();
constexpr double ARROW_INSET = 50;
/// Finishing this scene of the last adventure island shows what lies beyond it.
constexpr int FINAL_SCENE = 4;

SceneBuffor& record() {
    return *SaveManager::scene();
}

} // namespace

GameMap::GameMap(int stageWidth, int stageHeight)
    : _stageWidth(stageWidth), _stageHeight(stageHeight), _shipDefPos(FIRST_DOCK) {}

Xml GameMap::xmlItems() {
    return dataFile("mapObjects.xml");
}

void GameMap::setCurrentAdvScene(AdventureScene* map) {
    _currentAdvScene = map;
}

void GameMap::init() {
    clear();
    SoundManager::instance().playMusic("music_ho");
    _currentAdvScene = nullptr;
    _library.load(this, LIBRARY, [this] { build(); });
}

void GameMap::remove() {
    SpecialKeysManager::removeFromBackKeyListener(this);
    removeFromParent();
}

void GameMap::dismantle() {
    remove();
    clear();
}

void GameMap::clear() {
    // Listeners go first, while the layers they hang on still exist; the library is released last,
    // after everything that shows its pictures.
    deactivate();
    GameManager::destroyVectors(_islands, _clouds);
    _unlockWindow.destroyAndReset();
    _ship.destroyAndReset();
    _anchorBitmap.destroyAndReset();
    _islandsMap.destroyAndReset();
    _content.destroyAndReset();
    _library.release();
}

void GameMap::onDestroy() {
    dismantle();
    Sprite::onDestroy();
}

void GameMap::build() {
    _content = add<Sprite>();
    for (const Xml& background : xmlItems().child("background").children("asset"))
        _content->addChild(_library.bitmap(background.attr("name")));
    // Fitted while the content holds only the background, so that islands and clouds do not enter
    // into the size.
    _viewport = Viewport(*_content, _stageWidth, _stageHeight);
    createIslands();
    createClouds();
    // The clouds must stand before this, as it lifts those of newly opened islands.
    revealIslands();
    createShip();
    activate();
    Quorvex::showAdAtBottomLeft();
    dispatch(GameEvent::DATA_LOADED);
    SpecialKeysManager::addToBackKeyListener(this);
}

void GameMap::createIslands() {
    // Flags lie loose in this layer and must not catch taps meant for their islands.
    _islandsMap = _content->add<Sprite>();
    _islandsMap->setTakesInput(false);
    for (const Xml& row : xmlItems().child("islands").children("asset"))
        _islands.push_back(_islandsMap->add<GameMapIsland>(static_cast<int>(_islands.size()), row, _library));

    GameMapIsland& home = *_islands.front();
    // The record is read from map id 0, which is island 1, so home's state is set here.
    home.discovered = home.visited = true;
    _shipDefPos = home.shipCords();
    _islandsMap->addChild(_library.bitmap("bigPirateFlag", BIG_FLAG));
}

void GameMap::createClouds() {
    std::vector<Image> pictures;
    for (int i = 0; i < Constants::SMALL_CLOUDS_NUMBER; ++i) {
        // Picture i lands at index 2i and its mirror image at 2i + 1, so index 3 is cld_1
        // mirrored.
        pictures.push_back(_library.image(fmt::format("cld_{}", i)));
        pictures.push_back(pictures.back().mirrored());
    }
    const Xml rows = xmlItems().child("clouds");
    _clouds.resize(_islands.size() - 1);
    for (int mapId = 0; mapId < std::ssize(_clouds); ++mapId) {
        if (record().islandRecord(mapId).attr("discovered") == "true")
            continue;
        _clouds[mapId] = _content->add<Cloud>(rows.child(mapId), pictures);
        _clouds[mapId]->setXY(_islands[mapId + 1]->boundsInParent().center());
    }
    // Map id 5 is the last adventure island; the cloud lifted is number 6, over the island after
    // it.
    if (record().checkSceneResolved(ADVENTURE_ISLANDS - 1, FINAL_SCENE) > 0)
        liftCloud(ADVENTURE_ISLANDS);
}

void GameMap::createShip() {
    const Image picture = _library.image(xmlItems().child("ships").child(0).attr("name"));
    // _lastPoint outlives clear, so on a later visit the ship reappears at the last point set.
    _ship = make<GameMapShip>(picture, _lastPoint.value_or(_shipDefPos));
    _islandsMap->addChildAt(_ship, _islandsMap->numChildren() - 1);
    _ship->addListener(GameEvent::FINISHED, this, &GameMap::eventArrival);

    std::vector<Rect> boxes;
    std::ranges::transform(_islands, std::back_inserter(boxes), &GameMapIsland::box);
    _planner = CruisePlanner(std::move(boxes), _ship->countStep(), _stageWidth);
}

void GameMap::revealIslands() {
    for (int mapId = 0; mapId < ADVENTURE_ISLANDS; ++mapId) {
        const Xml entry = record().islandRecord(mapId);
        GameMapIsland& island = *_islands[mapId + 1];
        // Islands already open are skipped, so a repeat run handles just the new ones.
        if (!entry || island.discovered)
            continue;
        island.discovered = true;
        // The entry exists but is not marked as discovered yet: the record is updated and the
        // cloud lifts on this visit.
        if (entry.attr("discovered") != "true") {
            record().updateIsland(mapId, false, true);
            liftCloud(mapId);
        } else if (entry.attr("visited") == "true") {
            markVisited(island);
        }
    }
    createUnlockWindow();
}

void GameMap::liftCloud(int mapId) {
    if (_clouds[mapId])
        _clouds[mapId]->removeCloud();
}

void GameMap::markVisited(GameMapIsland& island) {
    island.visited = true;
    // Above every island that can carry a flag, however many flags there are already, and below the ship.
    _islandsMap->addChildAt(_library.bitmap("miniPirateFlag", island.flagCords()), Constants::PIRATE_FLAG_Zindex);
}

void GameMap::createUnlockWindow() {
    // The old window has to go first, because the loop stops as soon as one stands.
    _unlockWindow.destroyAndReset();
    for (int mapId = 0; mapId < ADVENTURE_ISLANDS && !_unlockWindow; ++mapId) {
        if (record().islandRecord(mapId))
            continue;
        _unlockWindow = _content->add<UnlockWindow>(mapId);
        _unlockWindow->setXY(UNLOCK_WINDOWS[mapId]);
        _unlockWindow->addListener(UnlockWindow::UNLOCKED, this, &GameMap::revealIslands);
    }
}

void GameMap::shipReturn() {
    _lastPoint = _shipDefPos;
    if (_ship)
        _ship->setXY(_shipDefPos);
}

void GameMap::setArrowToIsland(int id) const {
    if (id < 0 || id >= std::ssize(_islands) || !TutorialManager::tm())
        return;
    // The arrow goes 50 inside the right edge at mid height: bounds ending at x 700 give 650.
    const Rect bounds = _islands[id]->boundsInParent();
    TutorialManager::tm()->setArrowPosition({bounds.right() - ARROW_INSET, bounds.center().y}, _content->scaleX(),
                                            _content->scaleY());
}

} // namespace game
