/*
 * Decides what of the island is drawn and in which order. update() finds the camera's square, then
 * clipScene sets _sceneRect and refills _renderObjects with what meets it, and displayObjects
 * sorts that list by depth and hands it to the objects layer. Between updates, walking figures
 * call updatePlayerPos or updatePiratePos, which sort the list again without collecting it anew.
 * The object being placed, _tempObject, is kept out of this list throughout.
 */
#include "game/island/GameScene.h"

#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/IsometricCamera.h"
#include "game/island/IsometricSquare.h"
#include "game/island/ShoreWaves.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/figures/AnimalsManager.h"
#include "game/objects/figures/GamePirate.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/objects/views/LargeBitmapSprite.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/ToolTipManager.h"

namespace game {

namespace {

/// Squares beyond the stage whose objects may still reach into it: the tallest rise 420 pixels.
constexpr int CULLING_MARGIN = 6;
/// The box of a figure whose picture has not arrived yet.
constexpr Point DEFAULT_FIGURE_SIZE{54, 80};

// The smaller pair is drawn first and so lies behind. Depth is the sector's y less the sort
// position, and x decides between equals: y 300 with sort position 2 gives 298, behind y 300 with
// 0.
std::pair<double, double> depthOf(const GameDisplayObject* thing) {
    return {thing->sector()->yPos() - thing->sortPos(), thing->sector()->xPos()};
}

} // namespace

void GameScene::update() {
    // Calls that come before createAvatar has run end here, as the steps below dereference the
    // avatar.
    if (!_playerObject || destroyed())
        return;
    // Must come before clipScene, because visibleSquares opens its window around the current
    // sector.
    _camera->setCurrentSector(getSectorByPos(_camera->globalCurrentPos()));
    clipScene();
    addAvatarIfVisible();
    displayObjects();
    if (TutorialManager* tutorial = TutorialManager::tm(); tutorial && tutorial->arrow())
        tutorial->correctArrowPostion();
}

std::vector<GridPoint> GameScene::visibleSquares(int margin) const {
    // Half the view counted in squares, rounded up, with one to spare: a view of 1000 over squares
    // of 100 at zoom 0.8 gives 6.25, so 7 + 1 = 8, to which the margin is added.
    const auto reach = [&](int view, int square) { return toInt(std::ceil(view / (square * zoomValue()) / 2)) + 1; };
    return _geometry.window(_camera->currentSector(), reach(_camera->width(), _geometry.squareWidth) + margin,
                            reach(_camera->height(), _geometry.squareHeight) + margin);
}

void GameScene::clipScene() {
    // Has to run first, since the visibility tests below compare with the _sceneRect it sets.
    showGround();
    _surfaceObjects->removeChildren();
    _renderObjects.clear();

    // The shipyard is too large for the scan, and a ship under construction is linked to no square.
    for (GameObjectSprite* view : {_shipyardObject.get(), _shipObject.get()})
        if (view && isVisible(*view))
            _renderObjects.emplace_back(view);
    AnimalsManager::addRenderedAnimals(_renderObjects);
    for (const GridPoint square : visibleSquares(CULLING_MARGIN))
        collectSquare(*getSector(square));

    // While building, no tooltips are added here; in moving or rotating mode only the current one
    // is.
    if (ClickAction::isBuilding())
        return;
    if (!ClickAction::movingMode() && !ClickAction::rotatingMode())
        _toolTipManager->addVisibleToolTips();
    _toolTipManager->addCurrentToolTip();
}

void GameScene::showGround() {
    // The view is measured in scene units, so it grows as the zoom shrinks: a stage 800 wide at
    // zoom 0.8 shows 1000, and its left edge lies 400 / 0.8 = 500 from the camera.
    const Point topLeft = _camera->globalCurrentPos() - stageCenter() * (1 / zoomValue());
    _sceneRect = {topLeft.x, topLeft.y, _stageWidth / zoomValue(), _stageHeight / zoomValue()};
    // A pixel to spare, so that rounding leaves no gap at the edge of the stage.
    const Rect shown = _sceneRect.inflated(1);
    _surfaceImage->setScrollRect(shown);
    _surfaceImage->setXY(shown.topLeft());

    // Near its corners the camera looks past the ground picture.
    _sea->setVisible(!_groundBounds.contains(shown.topLeft()) ||
                     !_groundBounds.contains({shown.right(), shown.bottom()}));
    _sea->setXY(shown.topLeft());
    _sea->setScale(shown.width, shown.height);
}

void GameScene::collectSquare(const IsometricSquare& square) {
    if (square.wave())
        _waves->startWave(square.gridPosition());
    if (GameObjectSprite* road = square.surfaceObject(); road && road != _tempObject && isVisible(*road))
        _surfaceObjects->addChild(road);

    GameObjectSprite* view = square.object();
    // Ship and shipyard were already taken by clipScene and would be listed twice. An object being
    // placed is not drawn from its square.
    if (!view || view == _tempObject || view == _shipyardObject || view == _shipObject)
        return;
    if (isVisible(*view)) {
        _renderObjects.emplace_back(view);
        if (AnimatedObject* animation = view->completeObjectAnimation())
            animation->resume();
    }
    // The pirate is tested apart from his building, since he can be in view when it is not.
    const auto* building = as<GameBuilding>(view->gameObject());
    if (GamePirate* pirate = building ? building->pirate() : nullptr; pirate && isFigureVisible(*pirate)) {
        _renderObjects.emplace_back(pirate);
        pirate->resume();
    }
}

bool GameScene::isVisible(const GameObjectSprite& view) const {
    return view.boundsInParent().intersects(_sceneRect);
}

bool GameScene::isFigureVisible(const GameDisplayObject& figure) const {
    Rect box = figure.boundsInParent();
    // An empty box could hide a figure that has no picture yet, so a standard box at its position
    // stands in.
    if (box.empty())
        box = {figure.x(), figure.y(), DEFAULT_FIGURE_SIZE.x, DEFAULT_FIGURE_SIZE.y};
    return box.intersects(_sceneRect);
}

// Works out the view from the scene's present transform, so it does not depend on the last
// update(). The view is widened to the right and below by the size of the rect: on a stage 800
// wide at zoom 1, a rect 50 wide starting at 840 still counts.
bool GameScene::checkRectCollisionWithSceneRect(const Rect& rect) const {
    const Point topLeft = globalToLocal({0, 0});
    const Rect widened{topLeft.x, topLeft.y, _stageWidth / zoomValue() + rect.width,
                       _stageHeight / zoomValue() + rect.height};
    return widened.intersects(rect);
}

void GameScene::addAvatarIfVisible() {
    GameDisplayObject* avatar = _playerObject.get();
    // updatePlayerPos comes here without clearing the list, so the avatar may already be in it and
    // must not be added twice.
    if (std::ranges::find(_renderObjects, avatar, &Ref<GameDisplayObject>::get) == _renderObjects.end() &&
        isFigureVisible(*avatar))
        _renderObjects.emplace_back(avatar);
}

// Unless newItem is set, a call within DISPLAY_OBJECT_BREAK of the last sort does nothing, which
// spares sorting at every step of a figure.
void GameScene::displayObjects(bool newItem) {
    const double now = app().runClock();
    if (!_objectsLayer || (!newItem && now - _lastSortTime < Constants::DISPLAY_OBJECT_BREAK))
        return;
    _lastSortTime = now;

    // Has to precede the sort, because depthOf dereferences the sector. The list outlives a single
    // update(), so things in it may have been destroyed or taken off the grid since they were
    // collected.
    std::erase_if(_renderObjects,
                  [this](const auto& thing) { return thing->destroyed() || !thing->sector() || thing == _tempObject; });
    std::ranges::stable_sort(_renderObjects, {}, depthOf);
    // Most steps of a walk or a drag leave the order as it was.
    if (std::ranges::equal(_renderObjects, _objectsLayer->children(),
                           [](const auto& a, const auto& b) { return a.get() == b.get(); }))
        return;
    _objectsLayer->removeChildren();
    for (const auto& thing : _renderObjects)
        _objectsLayer->addChild(thing);
}

void GameScene::updatePlayerPos() {
    // Over a square that is not available the avatar keeps its former sector, and with it its
    // drawing depth.
    if (IsometricSquare* square = getSector(getSectorByPos(_playerObject->position())); square->available())
        _playerObject->setSector(square);
    addAvatarIfVisible();
    displayObjects();
    if (_tempObject)
        markTempObject();
}

// Passing false lets several pirates walking at once share one sort per interval.
void GameScene::updatePiratePos(GamePirate* pirate) {
    pirate->setCurrentPos(getSector(getSectorByPos(pirate->position())));
    displayObjects(false);
}

} // namespace game
