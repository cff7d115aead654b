/*
 * Carries the temporary object from its lift to its release. A press on it starts a drag that
 * follows the pointer on every refresh and scrolls the island near the stage edges; at the end the
 * object snaps to a square. The marks are redrawn with each accepted move from checkAvailability,
 * whose answer also decides whether a placement may finish. releaseTempObject undoes the lift
 * except for the HUD lock, which is left to its callers.
 */
#include "game/island/GameScene.h"

#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/ClickAction.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameObject.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/tooltips/ToolTipManager.h"

// What placing and moving share: a blinking object that is dragged over marks which say whether it may stand there.

namespace game {

namespace {

constexpr double BLINK_SECONDS = 0.5;
constexpr double BLINK_ALPHA = 0.5;
/// The part of the stage, in shares of it, to which a tutorial keeps the object so that its buttons stay in reach.
constexpr Rect TUTORIAL_AREA{0.1, 0.2, 0.8, 0.7};

/// How far the island slides in one frame while the pointer is near an edge.
double edgeScroll(double pointer, int stageSize, double band, double speed) {
    // On a stage 1000 wide, with a band of 0.1 and a speed of 8, a pointer at 50 gives 8, one at
    // 950 gives -8 and one at 500 gives 0.
    const double share = pointer / stageSize;
    return share <= band ? speed : share >= 1 - band ? -speed : 0;
}

} // namespace

void GameScene::liftTempObject(GameObjectSprite& view) {
    _tempObject = &view;
    _tempObjectLayer->addChild(&view);
    view.addListener(PointerEvent::PRESS, this, &GameScene::eventStartMoveObject);
    blink(1);
    if (HUD* hud = currentHud())
        hud->lock();
}

// Never ends by itself: each finished tween starts the next toward the other value, 1, then 0.5,
// then 1 again, until releaseTempObject kills it.
void GameScene::blink(double alpha) {
    tween(this, _tempObject, BLINK_SECONDS).alpha(alpha).onComplete([this, alpha] {
        blink(alpha < 1 ? 1 : BLINK_ALPHA);
    });
}

// Hands the view to the caller, off its layer and with neither blink nor press listener, to be
// placed or destroyed. Needs a temporary object to be held.
Ref<GameObjectSprite> GameScene::releaseTempObject() {
    stopObjectDrag();
    removeAvailbilitySquare();
    _toolTipManager->destroyToolTip();
    ClickAction::setIsBuilding(false);
    ClickAction::setIsMoving(false);

    Ref<GameObjectSprite> view = std::move(_tempObject);
    // Must come before the alpha is restored, or the blink would go on fading a view that is no
    // longer temporary.
    killTweens(view);
    view->setAlpha(1);
    view->removeListener(PointerEvent::PRESS, this, &GameScene::eventStartMoveObject);
    view->remove();
    return view;
}

// The moving flag tells which kind of temporary object is held. With none held and no move going
// on, cancelAddingBuilding returns at once.
void GameScene::abandonTempObject() {
    if (ClickAction::isMoving())
        cancelMoving();
    else
        cancelAddingBuilding();
}

void GameScene::unlockHud() {
    if (HUD* hud = currentHud())
        hud->unlock();
}

void GameScene::eventStartMoveObject() {
    if (_movingScene)
        return;
    // While this is set, eventStartMoveScene ignores presses, so the island is not dragged along
    // with the object.
    _addingInProgress = true;
    // Keeps the object from jumping to the pointer. An object at (300, 200) grabbed at (310, 190)
    // gives (-10, 10); with the pointer at (350, 220) it then goes to (340, 230).
    _grabOffset = _tempObject->xy() - pointer();
    everyRefresh(this, &GameScene::eventMoveObject);
    everyFrame(this, &GameScene::scrollAtEdges);
    stage().addListener(PointerEvent::RELEASE, this, &GameScene::eventEndMoveObject, {.capture = true});
}

void GameScene::scrollAtEdges() {
    if (_blockMoving)
        return;
    using namespace Constants;
    const Point at = stage().pointerPosition();
    scrollBy({edgeScroll(at.x, _stageWidth, SCENE_START_MOVING_RANGE_X, SCENE_MOVING_VELOCITY_X),
              edgeScroll(at.y, _stageHeight, SCENE_START_MOVING_RANGE_Y, SCENE_MOVING_VELOCITY_Y)});
    // Scrolling shifts the island under a resting pointer, so the object's place in the scene has
    // to be worked out again.
    eventMoveObject();
}

void GameScene::eventMoveObject() {
    const Point at = stage().pointerPosition();
    const Point position = pointer() + _grabOffset;
    if (position == _tempObject->xy())
        return;
    // Leaving the band ends the drag, and the object snaps from the last position it was allowed
    // to take.
    if (!_geometry.isInsideBand(position)) {
        endObjectDrag();
        return;
    }
    // Tests the pointer, not the object: at 50 on a stage 1000 wide its share is 0.05, below 0.1,
    // so the object waits while the drag goes on.
    if (isTutorialRunning() && !TUTORIAL_AREA.contains({at.x / _stageWidth, at.y / _stageHeight}))
        return;
    _tempObject->setXY(position);
    markTempObject();
    _toolTipManager->updateToolTipPos();
}

void GameScene::eventEndMoveObject(PointerEvent& event) {
    // An ordinary release takes in the last pointer position first; a cancelled one settles the
    // object where it already is.
    if (!event.cancelled)
        eventMoveObject();
    endObjectDrag();
}

void GameScene::endObjectDrag() {
    stopObjectDrag();
    _tempObject->setXY(getSector(tempObjectSquare())->worldPosition());
    markTempObject();
    _toolTipManager->updateToolTipPos();
}

void GameScene::stopObjectDrag() {
    _addingInProgress = false;
    cancelCalls(this, &GameScene::eventMoveObject);
    cancelCalls(this, &GameScene::scrollAtEdges);
    stage().removeListener(PointerEvent::RELEASE, this, &GameScene::eventEndMoveObject);
}

// The footprint reaches back from its reference square, so that square must lie far enough in. A 3
// by 2 object at (1, 5) is raised to (3, 5) and covers i from 1 to 3 and j from 4 to 5.
GridPoint GameScene::raisedToFit(GridPoint square, const GameObject& object) {
    return {std::max(square.i, object.sizeX()), std::max(square.j, object.sizeY())};
}

GridPoint GameScene::tempObjectSquare() const {
    return raisedToFit(getSectorByPos(_tempObject->position()), *_tempObject->gameObject());
}

bool GameScene::markTempObject() {
    const GridPoint square = tempObjectSquare();
    const bool available = checkAvailability(square.i, square.j, _tempObject);
    addAvailbilitySquare(square, *_tempObject, available);
    return available;
}

// Three things must hold: the footprint lies within the grid, each of its squares is free, and the
// object accepts the ground under it.
bool GameScene::checkAvailability(int i, int j, const GameObjectSprite* view) const {
    const GameObject& object = *view->gameObject();
    if (!_geometry.holdsFootprint({i, j}, object.sizeX(), object.sizeY()))
        return false;

    // An object being moved may overlap the squares it still occupies, for instance when it shifts
    // by one. For a new object this list stays empty.
    std::vector<IsometricSquare*> own;
    if (ClickAction::isMoving() && view->sector())
        own = footprint(view->sector()->gridPosition(), object);
    std::vector<GameObject*> grounds;
    for (IsometricSquare* square : footprint({i, j}, object)) {
        // The player's square counts as taken even if nothing else stands there, except for roads,
        // which may be laid under the figure.
        const bool underAvatar = square == _playerObject->sector() && object.type() != Constants::ROADS;
        if ((!square->empty() || underAvatar) && std::ranges::find(own, square) == own.end())
            return false;
        grounds.push_back(square->surface()->gameObject());
    }
    return object.checkTypeMatching(grounds);
}

void GameScene::addAvailbilitySquare(GridPoint reference, const GameObjectSprite& view, bool available) {
    removeAvailbilitySquare();
    const Image mark = imageOf(available ? "greenSquare" : "redSquare", "objects");
    // World positions are square centres, while a mark is placed by its corner: with half sizes of
    // 40 and 20, a centre at (400, 300) puts the mark at (360, 280).
    const Point toCorner{static_cast<double>(_geometry.halfWidth()), static_cast<double>(_geometry.halfHeight())};
    for (const IsometricSquare* square : footprint(reference, *view.gameObject()))
        _tempSurface->add<Bitmap>(mark, square->worldPosition() - toCorner);
}

void GameScene::removeAvailbilitySquare() {
    _tempSurface->removeChildren();
}

} // namespace game
