/*
 * Walks the avatar along _path, one tween for each square, and plays its walking, idle and work
 * animations on a single AnimatedObject. The pictures come from a library that setUp asks for;
 * until buildPicture runs, the table is empty and walking goes on without them. move starts a
 * walk, nextStep takes squares off the path, and duringStep follows each update, until arrive or a
 * stop request ends it. Standing arms an idle timer, which move and action cancel.
 */
#include "game/objects/figures/PlayerObject.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/views/FloatingText.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {

namespace {

// Steps use the keys -4 to 4 and works those from 10 to 44 in size, so 50 to 52 clash with
// neither.
constexpr int FIRST_IDLE_ROW = 50;
constexpr int IDLE_ROWS = 2;
constexpr int WAKING_ROW = 52;
/// For a step that has no row, as before the pictures have loaded.
constexpr double USUAL_STEP_SECONDS = 0.55;
/// Work sheets have no "standing" facing, so an avatar who has not turned yet works toward the lower left.
constexpr int USUAL_FACING = 1;

// The digit, joined to the facing, picks the sheet, so kinds with the same digit share pictures
// and differ in label or passes. The label is a text key, not the text itself.
struct Work {
    std::string_view type;
    int digit;
    const char* label;
    int passes;
};

constexpr std::array<Work, 9> WORKS{{
    {Constants::PA_BUILDING, 0, "building", 3},
    {Constants::PA_MINING, 1, "mining", 3},
    {Constants::PA_CUTTING, 2, "cutting", 3},
    {Constants::PA_CHOPPING, 3, "chopping", 3},
    {Constants::PA_FEEDING, 4, "feeding", 1},
    {Constants::PA_COLLECTING, 4, "collecting", 1},
    {Constants::PA_SHIPNAMING, 4, "accepting", 1},
    {Constants::PA_SHIPYARD_REPAIRING, 0, "repairing", 3},
    {Constants::PA_SHIPYARD_UPGRADING, 0, "upgrading", 3},
}};

/// The facing's digits followed by the action's: -2 and 3 give -23.
int workKey(int facing, int digit) {
    return facing * 10 + (facing < 0 ? -digit : digit);
}

// Gives the step code for an offset in pixels. The table's rows go by x and its columns by y, so
// 30, -15 reads row 2, column 0 and gives -1, the step 0, -1.
int directionOnScreen(Point offset) {
    constexpr int CODES[3][3] = {{-3, -2, 1}, {-4, 0, 4}, {-1, 2, 3}};
    const auto index = [](double distance) { return distance == 0 ? 1 : distance <= -1 ? 0 : 2; };
    return CODES[index(offset.x)][index(offset.y)];
}

Xml animationsFile() {
    return dataFile("actionAnimations.xml");
}

} // namespace

void PlayerObject::setUp() {
    setSortPos(FIGURE_SORT_POS);
    setChildrenTakeInput(false);
    // Not a child, or whatever stands in front of the avatar would hide its texts.
    _floatingText = currentIsland()->getLayerByKey("floatingTexts")->add<FloatingText>();
    _library.load(this, "player", [this] { buildPicture(); });
}

void PlayerObject::onDestroy() {
    // The text belongs to a layer of the scene, so it does not go with the avatar's children.
    _floatingText->destroy();
    _library.release();
    GameDisplayObject::onDestroy();
}

void PlayerObject::addFloatingText(const std::string& text, const std::string& style) {
    placeFloatingText();
    _floatingText->addText(text, style);
}

void PlayerObject::placeFloatingText() {
    _floatingText->setXY(xy() + Point{0, _headY});
}

std::vector<Image> PlayerObject::loadBitmaps(std::string_view name) const {
    std::vector<Image> frames;
    // Gives no frames at all until the library is ready.
    if (_library.ready() && !name.empty())
        for (const Xml& frame : animationsFile().child(name).children())
            frames.push_back(_library.image(frame.attr("data")));
    return frames;
}

std::optional<GridPoint> PlayerObject::gridPosition() const {
    return sector() ? std::optional(sector()->gridPosition()) : std::nullopt;
}

void PlayerObject::setPath(const std::vector<IsometricSquare*>& squares) {
    _path.assign(squares.begin(), squares.end());
}

void PlayerObject::setLastSquare(IsometricSquare* square) {
    _lastSquare = square;
}

// Pictures

void PlayerObject::buildPicture() {
    _animations = readAnimationTable(animationsFile().child("player"));
    _objectAnimation = add<AnimatedObject>();
    _objectAnimation->setBitmapOrientation(2);
    _objectAnimation->setBitmapOffsetY(FIGURE_FOOT_OFFSET);

    // Must come before _headY is read, since the height is taken from the standing picture.
    play(STANDING, AnimatedObject::ANIM_LOOP_INFINITY);
    _headY = _objectAnimation->bitmap()->y();
    placeFloatingText();
    if (TutorialManager::atStep("start", "action_on_player"))
        lieAsleep();
}

// The listener added by playOnce stays on the stopped animation. Once that is started and runs
// out, animationFinished stands the avatar up and reports to the tutorial.
void PlayerObject::lieAsleep() {
    playOnce(WAKING_ROW, AnimatedObject::ANIM_LOOP_ONCE);
    _objectAnimation->stop();
}

void PlayerObject::play(int key, int passes) {
    const auto found = _animations.find(key);
    // A key without a row leaves the current picture running. This also covers the time before
    // buildPicture, when the table is empty and _objectAnimation is still null.
    if (found == _animations.end())
        return;
    const AnimatedObjectParams& row = found->second;
    // Otherwise the listener of an earlier playOnce would answer for the new animation.
    _objectAnimation->removeListeners(this);
    _objectAnimation->stop();
    _objectAnimation->createFromBitmapData(row.id, row.frames, row.framesInLine, row.loopTime, passes, 0,
                                           AnimatedObject::ANIM_TIME_LOOP);
    _objectAnimation->start();
}

void PlayerObject::playOnce(int key, int passes) {
    play(key, passes);
    if (_objectAnimation)
        _objectAnimation->addListener(AnimatedObject::ANIMATION_FINISHED, this, &PlayerObject::animationFinished);
}

void PlayerObject::animationFinished() {
    standAndWait();
    TutorialManager::report("start", "player_animation");
}

void PlayerObject::standAndWait() {
    play(STANDING, AnimatedObject::ANIM_LOOP_INFINITY);
    armIdleTimer();
}

// Cancelling first keeps a single call pending. The callback arms the next one itself, so the
// timer goes on even if no picture was there to finish; if one does finish, standAndWait starts
// the delay afresh.
void PlayerObject::armIdleTimer() {
    _idleTimer.cancel();
    _idleTimer = after(this, Constants::RANDOM_ACTION_DELAY_TIME, [this] {
        playOnce(FIRST_IDLE_ROW + randomBelow(IDLE_ROWS), AnimatedObject::ANIM_LOOP_ONCE);
        armIdleTimer();
    });
}

std::string PlayerObject::action(std::string_view type) {
    const auto work = std::ranges::find(WORKS, type, &Work::type);
    if (work == WORKS.end())
        return "";
    // An idle act would otherwise replace the work halfway.
    _idleTimer.cancel();
    // A facing of 0 would leave only the digit as key: 3 would show the step 1, 0 instead of
    // chopping.
    playOnce(workKey(_lastDirection == STANDING ? USUAL_FACING : _lastDirection, work->digit), work->passes);
    return textOf(work->label);
}

// Walking

void PlayerObject::move() {
    _idleTimer.cancel();
    // Makes the first step load its walking sheet even if the last walk ended in the same
    // direction.
    _lastDirection = STANDING;
    _isMoving = true;
    _currentSquare = nullptr;
    _lastSquare = nullptr;
    nextStep();
}

void PlayerObject::nextStep() {
    // duringStep can call this in the middle of a step, and the old tween would then call it again
    // at its end.
    killTweens(this);
    if (_objectAnimation)
        _objectAnimation->removeListeners(this);
    currentIsland()->updatePlayerPos();

    if (_stopMovementRequest) {
        // Unlike arrive, this keeps _destination and _isMoving and does not clear the request.
        _path.clear();
        dispatch(GameEvent::MOVEMENT_STOPPED);
    } else if (_path.empty()) {
        arrive();
    } else {
        IsometricSquare* next = _path.front();
        // Taken off before the step begins, so that duringStep counts only the squares still to
        // come.
        _path.pop_front();
        stepTo(*next);
    }
}

void PlayerObject::stepTo(IsometricSquare& square) {
    _currentSquare = &square;
    const int direction = directionTo(square);
    // On a straight stretch the sheet keeps running instead of starting over at each square.
    if (direction != _lastDirection)
        play(direction, AnimatedObject::ANIM_LOOP_INFINITY);
    _lastDirection = direction;

    const auto row = _animations.find(direction);
    tween(this, this, row != _animations.end() ? row->second.time : USUAL_STEP_SECONDS, Ease::Linear)
        .xy(square.xPos(), square.yPos())
        .onUpdate([this] { duringStep(); })
        .onComplete([this] { nextStep(); });
}

int PlayerObject::directionTo(const IsometricSquare& square) const {
    const GridPoint step = square.gridPosition() - sector()->gridPosition();
    // A square equal to the avatar's own gives no grid direction and a length of zero to divide
    // by, so the offset on screen decides.
    if (step == GridPoint{})
        return directionOnScreen(square.worldPosition() - xy());
    // Steps may span several squares: 2, 1 has length 2.24, which gives 0.89 and 0.45, rounded to
    // 1, 0 and so the key 3.
    const double length = std::hypot(step.i, step.j);
    return directionCode({roundToInt(step.i / length), roundToInt(step.j / length)});
}

void PlayerObject::duringStep() {
    placeFloatingText();
    GameScene* scene = currentIsland();
    // The running square is already off the path, so this holds for the last two steps. Earlier
    // ones, and squares without a refSquare, only update the position.
    const IsometricSquare* anchor = _path.size() <= 1 ? _currentSquare->refSquare() : nullptr;
    if (!anchor) {
        scene->updatePlayerPos();
        return;
    }

    // The last step leads into the target's footprint, and ends where the two pictures meet.
    _lastSquare = sector();
    // Ends the step early, since nextStep kills the running tween.
    if (anchor->object() && touches(*anchor->object()))
        nextStep();
    scene->displayObjects();
}

// Tests nine points of the avatar's box against the solid parts of the object's picture. A box 40
// wide and 80 high is probed at 0, 20 and 40 across and 0, 40 and 80 down.
bool PlayerObject::touches(const GameObjectSprite& view) const {
    const Rect box = _objectAnimation ? _objectAnimation->bitmap()->boundsInParent() : Rect();
    // Moves the box from the avatar's coordinates into those of the object's bitmap.
    const Point corner = xy() + box.topLeft() - view.xy() - view.contentBitmap()->xy();
    for (const double across : {0.0, 0.5, 1.0})
        for (const double down : {0.0, 0.5, 1.0})
            if (view.isSolidAt(corner + Point{across * box.width, down * box.height}))
                return true;
    return false;
}

void PlayerObject::arrive() {
    _destination.reset();
    _isMoving = false;
    standAndWait();
    currentIsland()->removeFlagAnimation();
    // Sent last, so that a listener may start a new walk or work without the lines above undoing
    // it.
    dispatch(GameEvent::DESTINATION_REACHED);
}

} // namespace game
