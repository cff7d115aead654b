/*
 * Turns a press on the island into a drag of the scene or into a tap. The press starts a scroll on
 * every refresh and waits for the release, which ends both. It counts as a tap if the pointer
 * stayed near the press point and nothing under it handles clicks itself. The tap then reaches the
 * click action as the object seen there or, failing that, as the ground square; while the player
 * is blocked, only what the current tutorial step expects gets through. The flag animation is kept
 * here too, one at a time.
 */
#include "game/island/GameScene.h"

#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameControlObject.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {

namespace {

constexpr int FLAG_FRAMES = 22;
/// The frames before this one plant the flag; the rest wave it.
constexpr int FLAG_LOOP_START = 7;
constexpr double FLAG_SINK = 3;

bool isOpaqueAt(const GameObjectSprite& view, Point stagePoint) {
    return view.isSolidAt(view.contentBitmap()->globalToLocal(stagePoint));
}

// A control object is judged by its main object, any other view by its own game object.
bool belongsToShipyard(const GameObjectSprite& view) {
    const auto* control = as<GameControlObject>(view.gameObject());
    return as<GameShipyardObject>(control ? control->mainObject() : view.gameObject()) != nullptr;
}

} // namespace

void GameScene::eventStartMoveScene(PointerEvent& event) {
    if (isTutorialRunning())
        TutorialManager::tm()->destroyTutorialTextField();
    if (_addingInProgress || _movingScene || _zooming || as<Button>(event.target()))
        return;

    _pressPoint = _lastDragPoint = event.stagePoint;
    // With scene movement blocked the release is still awaited, so taps go on working.
    if (!_blockMoving)
        everyRefresh(this, &GameScene::renderScene);
    stage().addListener(PointerEvent::RELEASE, this, &GameScene::eventEndMoveScene, {.capture = true});
}

void GameScene::renderScene() {
    const Point pointer = stage().pointerPosition();
    // Scrolls by the distance since the last call: from a stored (100, 50) to a pointer at (104,
    // 47) that is (4, -3), and the exchange stores the new point for the next refresh.
    scrollBy(pointer - std::exchange(_lastDragPoint, pointer));
}

void GameScene::endPress() {
    cancelCalls(this, &GameScene::renderScene);
    stage().removeListener(PointerEvent::RELEASE, this, &GameScene::eventEndMoveScene);
}

void GameScene::eventEndMoveScene(PointerEvent& event) {
    // Comes before the early returns, so that a cancelled or long press does not leave the scene
    // scrolling.
    endPress();
    auto* target = as<DisplayObject>(event.target());
    if (event.cancelled || distance(_pressPoint, event.stagePoint) > Constants::HOFD_CLICK_OFFSET ||
        handlesOwnClicks(target))
        return;
    if (_blockPlayer)
        tapWhileBlocked(target, event.stagePoint);
    else
        tap(target, event.stagePoint);
}

// Climbs from the target to the scene, which is not tested itself. One button or click listener on
// the way is enough, so a tap on a picture inside a button is not also a tap on the island. A null
// target gives false.
bool GameScene::handlesOwnClicks(const DisplayObject* target) const {
    for (const DisplayObject* object = target; object && object != this; object = object->parent())
        if (as<const Button>(object) || object->hasListener(PointerEvent::CLICK))
            return true;
    return false;
}

void GameScene::tap(DisplayObject* target, Point stagePoint) {
    const bool onThing = as<GameObjectSprite>(target) || target == _playerObject;
    GameObjectSprite* view = onThing ? viewAt(stagePoint) : nullptr;
    // If every picture at the point is transparent there, no view is found and the tap falls
    // through to the ground.
    _clickAction->sceneTap(view ? view : getSector(getSectorByPos(globalToLocal(stagePoint)))->surface());
}

void GameScene::tapWhileBlocked(DisplayObject* target, Point stagePoint) {
    if (target == _playerObject && TutorialManager::atStep("start", "action_on_player")) {
        if (AnimatedObject* animation = _playerObject->objectAnimation())
            animation->start();
        TutorialManager::report("start", "action_on_player");
    } else if (TutorialManager::atStep("shipyard_1", "shipyard_1") ||
               TutorialManager::atStep("shipyard_2", "shipyard_2")) {
        if (GameObjectSprite* view = viewAt(stagePoint); view && belongsToShipyard(*view))
            _clickAction->sceneTap(view);
    }
}

GameObjectSprite* GameScene::viewAt(Point stagePoint) const {
    for (const auto& picture : objectsUnderPoint(stagePoint))
        if (auto* view = as<GameObjectSprite>(picture->parent()); view && isOpaqueAt(*view, stagePoint))
            return view;
    return nullptr;
}

void GameScene::addFlagAnimation(IsometricSquare* square) {
    removeFlagAnimation();
    _tapFlag = _tempObjectLayer->add<AnimatedObject>();
    _tapFlag->ignoreInput();
    _tapFlag->createFromBitmapData("flagAnimation", FLAG_FRAMES, FLAG_FRAMES, AnimatedObject::ANIM_SWAP_EVERY_FRAME,
                                   AnimatedObject::ANIM_LOOP_INFINITY, FLAG_LOOP_START);
    const GameObjectSprite* object = square->object();
    // The flag's lower edge rests here: an object at y 200 with a height of 60 gives 200 + 30 + 3
    // = 233, an empty square its own y.
    const double foot = object ? object->y() + object->height() / 2 + FLAG_SINK : square->yPos();
    _tapFlag->setXY(square->xPos() - _tapFlag->width() / 2, foot - _tapFlag->height());
    _tapFlag->start();
}

void GameScene::removeFlagAnimation() {
    _tapFlag.destroyAndReset();
}

} // namespace game
