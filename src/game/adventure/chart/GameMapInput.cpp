/*
 * Handles what the player does on the built chart: a tap on an island sails the ship there, and
 * its arrival event opens the island's scene. The tapped island is kept in _lastIslandTaped, which
 * links the tap to the later arrival. On movable screens a press starts a drag that runs on each
 * refresh, and a release or the end of a pinch eases the chart back into place.
 */
#include "game/adventure/chart/GameMap.h"

#include "game/adventure/chart/GameMapIsland.h"
#include "game/adventure/chart/GameMapShip.h"
#include "game/adventure/maps/AdventureScene.h"
#include "game/adventure/maps/AdventureSceneManager.h"
#include "game/adventure/windows/NoShipWindow.h"
#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {
namespace {

/// The digit after the first "_" of a name such as "sh_3_4x1"; 0 when there is none.
int levelOfShip(const std::string& name) {
    const std::size_t separator = name.find('_');
    return separator == std::string::npos ? 0 : parseInt(name.substr(separator + 1, 1));
}

int playerShipLevel() {
    // Without a ship on the island the level is 0, which is still enough where no ship is named.
    const GameObjectSprite* view = currentIsland()->shipObject();
    const GameShipObject* ship = view ? as<GameShipObject>(view->gameObject()) : nullptr;
    return ship ? ship->shipLevel() : 0;
}

} // namespace

void GameMap::activate() {
    if (!isCreated())
        return;
    _islandsMap->addListener(PointerEvent::CLICK, this, &GameMap::eventIslandTap);
    if (!_viewport.movable())
        return;
    _content->addListener(PointerEvent::PRESS, this, &GameMap::eventPress);
    // Listened for on the stage, since the pointer may be let go away from the content.
    stage().addListener(PointerEvent::RELEASE, this, &GameMap::eventRelease, {.capture = true});
    stage().addListener(ZoomEvent::ZOOM, this, &GameMap::eventZoom);
}

void GameMap::deactivate() {
    cancelCalls(this, &GameMap::moveScene);
    // The stage does not belong to the chart, so its listeners are dropped even when nothing is
    // built.
    stage().removeListeners(this);
    if (!isCreated())
        return;
    _islandsMap->removeListeners(this);
    _content->removeListeners(this);
}

void GameMap::keyboardBack() {
    if (!TutorialManager::anyRunning() && !GameManager::instance().gameLoader())
        GameManager::instance().addGameScene();
}

void GameMap::eventIslandTap(Event& tap) {
    auto* island = as<GameMapIsland>(tap.target());
    if (!island || !island->discovered || island == _lastIslandTaped || GameManager::instance().gameLoader())
        return;
    if (TutorialManager::atStep("ho", "ho_start") && island->islandId() != 1)
        return;
    _lastIslandTaped = island;
    // Ends any voyage under way, or the ship's arrival at the old target would make eventArrival
    // open the island just tapped.
    _ship->stopCuirse();
    _anchorBitmap.destroyAndReset();

    // Home has no row, and so asks for no ship.
    const std::string requiredShip = dataFile("Islands.xml").child(island->islandId() - 1).attr("requiredShip");
    if (playerShipLevel() >= levelOfShip(requiredShip))
        sailTo(*island);
    else
        queuePopup(make<NoShipWindow>(_stageWidth, _stageHeight, requiredShip));
}

void GameMap::sailTo(const GameMapIsland& island) {
    _anchorBitmap = GraphicsManager::getGraphicAsFrameClip("anchorIco", LIBRARY);
    if (_anchorBitmap) {
        _anchorBitmap->setXY(island.shipCords() - Point{_anchorBitmap->width() / 2, _anchorBitmap->height() / 2});
        _anchorBitmap->ignoreInput();
        _islandsMap->addChild(_anchorBitmap);
    }
    // A start inside an island's box would meet that box at the first probe and yield a needless
    // detour round it.
    const Point start = _planner.openWater(_ship->xy(), {_ship->width(), _ship->height()});
    _ship->swimTo(_planner.planCruise(start, island.shipCords()));
}

void GameMap::eventArrival() {
    _anchorBitmap.destroyAndReset();
    // The player may have set off elsewhere, by a quest's shortcut, while the ship was sailing.
    if (GameManager::instance().gameLoader())
        return;
    GameMapIsland& island = *_lastIslandTaped;
    // Home gives map id -1, which never reaches the record, as home is marked visited when the
    // chart is built.
    const int mapId = island.islandId() - 1;
    _lastPoint = island.shipCords();
    if (!island.visited) {
        markVisited(island);
        SaveManager::scene()->updateIsland(mapId, true, true);
    }
    if (island.islandId() == 0) {
        GameManager::instance().addGameScene();
        return;
    }
    _currentAdvScene = AdventureSceneManager::instance().getMap(mapId);
    GameManager::instance().addAdventureScene(_currentAdvScene);
}

void GameMap::eventPress(PointerEvent& press) {
    _startPoint = press.stagePoint;
    // An easing still running from the last release would pull against the drag.
    killTweens(_content);
    everyRefresh(this, &GameMap::moveScene);
}

void GameMap::moveScene() {
    // Each step measures from the previous one: a pointer going 100, 112, 115 moves the content by
    // 12 and then by 3.
    const Point offset = stage().pointerPosition() - _startPoint;
    _startPoint = stage().pointerPosition();
    _content->moveBy(offset.x, offset.y);
}

void GameMap::eventRelease() {
    cancelCalls(this, &GameMap::moveScene);
    _viewport.smoothPositionCorrection();
}

void GameMap::eventZoom(ZoomEvent& step) {
    if (TutorialManager::anyRunning())
        return;
    switch (step.phase) {
    // A drag begun by the first finger is stopped, or it would shift the content during the pinch.
    case ZoomEvent::Phase::Begin: cancelCalls(this, &GameMap::moveScene); break;
    case ZoomEvent::Phase::Update: _viewport.zoom(step); break;
    case ZoomEvent::Phase::End: _viewport.smoothPositionCorrection(); break;
    }
}

} // namespace game
