/*
 * Runs a pirate as a loop of decisions: decide either pauses him or sends him to a neighbouring
 * square, and the pause's call or the step's tween leads back to decide. The loop halts when his
 * animation is paused or a popup is queued, until resume starts it again. His sector stays his
 * home, while _currentPos is the square he stands on or is heading for.
 */
#include "game/objects/figures/GamePirate.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"

namespace game {

namespace {

constexpr std::array<GridPoint, 8> NEIGHBOURS{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

} // namespace

GamePirate::GamePirate(IsometricSquare* home, int range)
    : _pirateName(fmt::format("pirate_{}", 1 + randomBelow(Constants::PIRATES_NUMBER))),
      _animations(readAnimationTable(dataFile("Animations.xml").find("pirate", "id", _pirateName))), _currentPos(home),
      _range(range) {}

void GamePirate::setUp() {
    ignoreInput();
    _objectAnimation = add<AnimatedObject>(FRAMES_PER_SECOND, false, "pirates");
    _objectAnimation->setBitmapOrientation(2);
    _objectAnimation->setBitmapOffsetY(FIGURE_FOOT_OFFSET);
    startPirate(_currentPos);
}

void GamePirate::setSector(IsometricSquare* home) {
    GameDisplayObject::setSector(home);
    _currentPos = home;
    setXY(home->worldPosition());
    setSortPos(FIGURE_SORT_POS);
}

void GamePirate::setCurrentPos(IsometricSquare* square) {
    _currentPos = square;
}

void GamePirate::startPirate(IsometricSquare* home) {
    halt();
    setSector(home);
    setVisible(true);
    show(STANDING);
    decide();
}

void GamePirate::stopPirate() {
    halt();
    setVisible(false);
    _objectAnimation->stop();
}

// A step waits on a tween and a pause on a delayed call, so both must go; one left over would call
// decide beside the new loop.
void GamePirate::halt() {
    killTweens(this);
    cancelCalls(this);
}

void GamePirate::resume() {
    _objectAnimation->resume();
    // _moving means that a decide is already pending, and a second one would start a parallel
    // loop.
    if (!_moving && visible())
        decide();
}

void GamePirate::decide() {
    if (!currentIsland()->gameCreated()) {
        // Until the island is created he only waits, and the pause asks again.
        pause();
        return;
    }
    if (_objectAnimation->paused() || !PopupManager::instance().isEmptyQueue()) {
        // Nothing is scheduled here, so clearing _moving is what lets resume wake him.
        _moving = false;
        face(STANDING);
        return;
    }

    IsometricSquare* next = randomReal() < 0.5 ? nullptr : chooseStep();
    if (next)
        stepTo(*next);
    else
        pause();
}

void GamePirate::pause() {
    // Set although he stands still, because the call below is pending.
    _moving = true;
    face(STANDING);
    after(this, timeOf(STANDING), &GamePirate::decide);
}

IsometricSquare* GamePirate::chooseStep() const {
    auto steps = NEIGHBOURS;
    shuffle(steps);
    for (const GridPoint step : steps) {
        const GridPoint target = _currentPos->gridPosition() + step;
        // The range is counted from home, not from where he stands: with home at 10, 10 and a
        // range of 2, a target at 13, 10 is skipped.
        const GridPoint fromHome = target - sector()->gridPosition();
        if (std::abs(fromHome.i) > _range || std::abs(fromHome.j) > _range)
            continue;
        // The grid answers an index beyond its edge with another square.
        IsometricSquare* square = currentIsland()->getSector(target);
        if (square->gridPosition() == target && square->groundType() != Constants::WATER)
            return square;
    }
    return nullptr;
}

void GamePirate::stepTo(IsometricSquare& square) {
    // A step of 1, -1 gives the key 3 * 1 - 1 = 2.
    const int direction = directionCode(square.gridPosition() - _currentPos->gridPosition());
    _moving = true;
    _currentPos = &square;
    face(direction);

    tween(this, this, timeOf(direction), Ease::Linear)
        .xy(square.xPos(), square.yPos())
        .onUpdate([this] {
            // The scene sorts him by his home square, so the offset makes up for how far he has strayed.
            setSortPos(FIGURE_SORT_POS - (y() - sector()->yPos()));
            currentIsland()->updatePiratePos(this);
        })
        .onComplete([this] { decide(); });
}

void GamePirate::face(int direction) {
    // Reloading the same sheet would restart the walk cycle at every square.
    if (direction != _lastDirection)
        show(direction);
}

void GamePirate::show(int direction) {
    _lastDirection = direction;
    const AnimatedObjectParams& row = _animations[direction];
    _objectAnimation->stop();
    _objectAnimation->createFromBitmapData(row.id, row.frames, row.framesInLine);
    if (direction != STANDING)
        _objectAnimation->start();
}

// A missing row or a time of zero counts as one second, so that neither a pause nor a step ends at
// once.
double GamePirate::timeOf(int direction) const {
    constexpr double WITHOUT_ROW = 1;
    const auto row = _animations.find(direction);
    return row != _animations.end() && row->second.time > 0 ? row->second.time : WITHOUT_ROW;
}

} // namespace game
