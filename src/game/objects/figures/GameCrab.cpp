/*
 * Walks a crab one square at a time: step picks a neighbour, tweens to it and then either calls
 * itself again or leaves. The sector is the crab's position in the grid, from which the next step
 * is counted.
 */
#include "game/objects/figures/GameCrab.h"

#include "game/core/Shortcuts.h"
#include "game/core/graphics/AnimatedObject.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"

namespace game {

namespace {

constexpr double CHANCE_TO_GO_ON = 0.8;

/// Straight steps are four times as likely as diagonal ones.
GridPoint randomStep() {
    GridPoint step;
    // A draw of 0.9 gives 1.2 and so 1, while 0.5 gives 0. Both can come out 0, which is no step,
    // so the pair is drawn again.
    while (step == GridPoint{})
        step = {toInt(3 * randomReal() - 1.5), toInt(3 * randomReal() - 1.5)};
    return step;
}

} // namespace

void GameCrab::create() {
    useSheet("animal_crab", AnimatedObject::ANIM_LOOP_INFINITY);
}

void GameCrab::show() {
    appearOnLand([this] { step(); });
}

void GameCrab::step() {
    IsometricSquare* target = currentIsland()->getSector(sector()->gridPosition() + randomStep());
    if (!isWildLand(*target)) {
        leave();
        return;
    }
    // Dividing by the speed keeps the pace even, though squares lie at different distances on
    // screen.
    const double seconds = distance(sector()->worldPosition(), target->worldPosition()) / _speed;
    setSector(target);
    tween(this, this, seconds, Ease::Linear).xy(target->xPos(), target->yPos()).onComplete([this] {
        if (randomReal() < CHANCE_TO_GO_ON)
            step();
        else
            leave();
    });
}

} // namespace game
