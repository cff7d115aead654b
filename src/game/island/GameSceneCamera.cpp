/*
 * Moves and scales the whole scene under a fixed stage, so that a chosen point of the island comes
 * to the stage centre. Jumps, drags and glides pass through moveScene, which keeps the camera's
 * positions in step with the scene, while zoomBy changes position and scale itself. After either,
 * update() must run to choose what is drawn. A glide sets _movingScene, takes the HUD away and
 * holds back clicks until endGlide restores them.
 */
#include "game/island/GameScene.h"

#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/ClickAction.h"
#include "game/island/IsometricCamera.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/tooltips/ToolTipManager.h"

namespace game {

namespace {

constexpr double MIN_ZOOM = 0.7;
constexpr double MAX_ZOOM = 1.5;

// Takes the larger scale unless it is exactly 1, which may mean that the other axis alone has
// changed: (1.1, 1) gives 1.1 and (1, 0.9) gives 0.9.
double factorOf(const ZoomEvent& event) {
    const double larger = std::max(event.scaleX, event.scaleY);
    return larger != 1 ? larger : std::min(event.scaleX, event.scaleY);
}

} // namespace

Point GameScene::stageCenter() const {
    return {static_cast<double>(stageHalfWidth()), static_cast<double>(stageHalfHeight())};
}

double GameScene::cameraPosX() const {
    return _camera->currentPos().x;
}

double GameScene::cameraPosY() const {
    return _camera->currentPos().y;
}

void GameScene::setView(int i, int j) {
    const Point center = getSector(i, j)->worldPosition();
    moveScene(stageCenter() - localToGlobal(center));
    // moveScene has just shifted the current position by the displacement; this replaces the
    // result with the exact centre of the square.
    _camera->setCurrentPos(center);
    update();
    placeOverlays();
}

void GameScene::goToPlayer() {
    setView(_playerObject->sector()->iPos(), _playerObject->sector()->jPos());
}

void GameScene::moveScene(Point displacement) {
    moveBy(displacement.x, displacement.y);
    _camera->updateCurrentPos(displacement);
    _camera->updateGlobalPos(*this);
}

// Tests the point that would arrive at the stage centre: with the centre at (400, 300), a drag by
// (10, 0) tests what now lies under (390, 300). A drag that would leave the band is refused whole
// and not shortened.
void GameScene::scrollBy(Point displacement) {
    if (displacement == Point() || !_geometry.isInsideBand(globalToLocal(stageCenter() - displacement)))
        return;
    moveScene(displacement);
    update();
}

void GameScene::placeOverlays() {
    updateProgressBarPos();
    _toolTipManager->updateToolTipPos();
    _toolTipManager->updateToolTipsPos();
}

void GameScene::moveCameraTo(double x, double y, double seconds, bool blockMoving) {
    _movingScene = true;
    killTweens(this);
    endPress();
    ClickAction::setIsAction(true);
    if (HUD* hud = currentHud())
        hud->remove();

    const Point from = xy();
    // The way is worked out once at the present scale. That holds for the whole glide, since
    // eventZoom ignores pinches while _movingScene is set.
    const Point way = stageCenter() - localToGlobal({x, y});
    // Each step aims at an absolute place and moves by the rest, so rounding does not add up: on a
    // way of 100, going from share 0.25 to 0.5 moves 50 - 25 = 25.
    const auto step = [this, from, way](double share) {
        moveScene(from + way * share - xy());
        update();
        placeOverlays();
    };
    tween(this, this, seconds, Ease::QuadOut).value("glide", 0, 1, step).onComplete([this, blockMoving] {
        endGlide(blockMoving);
    });
}

void GameScene::moveCameraToSquare(int i, int j, double seconds, bool blockMoving) {
    // A negative time asks for one that suits the distance in squares: 3 rows and 4 columns away
    // at zoom 1.2 gives 5 * 1.2 / CAMERA_SPEED.
    if (seconds < 0) {
        const GridPoint way = GridPoint{i, j} - _camera->currentSector();
        seconds = std::hypot(way.i, way.j) * zoomValue() / Constants::CAMERA_SPEED;
    }
    const Point center = getSector(i, j)->worldPosition();
    moveCameraTo(center.x, center.y, seconds, blockMoving);
}

void GameScene::endGlide(bool blockMoving) {
    // The quest panel stays in reach during a glide, and may have led to another screen by now.
    if (isOnStage() && !GameManager::instance().isSwitching())
        GameManager::addHud();
    _movingScene = false;
    _blockMoving = blockMoving;
    // If a work bar is still running, the action flag stays set and the queue waits; otherwise
    // clicks are free again and the queue goes on.
    ClickAction::setIsAction(isWorkBarRunning());
    if (!isWorkBarRunning())
        _clickAction->resumeQueue();
}

void GameScene::eventZoom(ZoomEvent& event) {
    // The end is handled before the checks below, so _zooming is cleared even if a popup or a
    // glide began during the pinch.
    if (event.phase == ZoomEvent::Phase::End) {
        _zooming = false;
        return;
    }
    if (isTutorialRunning() || _movingScene || !isOnStage() || isCovered())
        return;
    if (event.phase == ZoomEvent::Phase::Begin) {
        // A pinch is no drag, and must not end as a tap.
        _zooming = true;
        endPress();
    } else {
        zoomBy(factorOf(event));
    }
}

bool GameScene::isCovered() const {
    return !PopupManager::instance().isEmptyQueue() || displayLayers().menuLayer()->numChildren() > 0;
}

// A step that would reach or pass a limit is dropped, not cut to fit: 1.4 * 1.1 = 1.54 leaves the
// zoom at 1.4.
void GameScene::zoomBy(double factor) {
    const double zoom = zoomValue() * factor;
    if (!(zoom > MIN_ZOOM && zoom < MAX_ZOOM))
        return;
    // Keeps the point under the stage centre in place: with the centre at 400, the scene at 100
    // and a factor of 1.1, x becomes 400 - 300 * 1.1 = 70.
    setXY(stageCenter() - (stageCenter() - xy()) * factor);
    setScale(zoom);
    _camera->updateGlobalPos(*this);
    update();
}

} // namespace game
