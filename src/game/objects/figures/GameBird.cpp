/*
 * Sends a bird across the view in one straight tween. show picks a start beyond the right edge of
 * the stage, and each update keeps the bird in the "animals" layer only while it can be seen. The
 * tween's end calls leave.
 */
#include "game/objects/figures/GameBird.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"

namespace game {

namespace {

constexpr double START_SPREAD = 300;
constexpr double DEGREE = std::numbers::pi / 180;

} // namespace

void GameBird::show() {
    const GameScene* scene = currentIsland();
    setXY(scene->globalToLocal(
        {scene->stageWidth() + START_SPREAD * randomReal(), scene->stageHeight() - START_SPREAD * randomReal()}));
    scene->getLayerByKey("animals")->addChild(this);

    const double speed = 50 + 30 * randomReal();
    // A distance of 850 at a speed of 65 takes about 13 seconds.
    const double distance = 350 + 1000 * randomReal();
    const double angle = (25 + 50 * randomReal()) * DEGREE;
    tween(this, this, distance / speed, Ease::Linear)
        .xy(x() - distance * std::cos(angle), y() - distance * std::sin(angle))
        .onUpdate([this] { showWhileInView(); })
        .onComplete([this] { leave(); });
}

void GameBird::showWhileInView() {
    const GameScene* scene = currentIsland();
    // A bird that starts out of view is detached here and attached again by the first update that
    // finds its rectangle inside the scene's.
    if (!scene->checkRectCollisionWithSceneRect(getCollisionRect()))
        removeFromParent();
    else if (!parent())
        scene->getLayerByKey("animals")->addChild(this);
}

} // namespace game
