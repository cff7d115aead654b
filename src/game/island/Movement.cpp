/*
 * Turns a tap on a view into a walk, an immediate action or a refusal. A tap during a walk only
 * stores the destination and asks the avatar to stop; eventMovementStopped then plans the way from
 * where it came to rest. Otherwise movePlayer plans at once and hands the squares to the avatar.
 * When no way is found, the player hears and sees it, and the action queue is moved on or broken
 * off.
 */
#include "game/island/Movement.h"

#include "game/core/Constants.h"
#include "game/core/GameEvent.h"
#include "game/core/SoundManager.h"
#include "game/core/text/LyricsManager.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameObject.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"

#include <stdexcept>

namespace game {

namespace {

struct MovementGuard {
    bool exists = false;
};

} // namespace

Movement::Movement(int rows, int columns, GameScene* scene)
    : _gameScene(scene),
      _finder(rows, columns, [this](GridPoint square) { return _gameScene->getSector(square)->available(); }) {
    // The flag is shared through the service, so a second instance throws until onDestroy of the
    // first has cleared it.
    if (std::exchange(service<MovementGuard>().exists, true))
        throw std::logic_error("class instance already exists");
}

void Movement::onDestroy() {
    service<MovementGuard>().exists = false;
    Object::onDestroy();
}

void Movement::deactivate() {
    if (_gameScene->playerObject())
        avatar().removeListeners(this);
}

PlayerObject& Movement::avatar() const {
    return *_gameScene->playerObject();
}

void Movement::movePlayer(GameObjectSprite* view) {
    GameObject& object = *view->gameObject();
    // An object can name another view to walk to. Only the way is planned for that one; the
    // action, the refusal and the queue entry still belong to the tapped view.
    const GameObjectSprite& target = object.controlObject() ? *object.controlObject() : *view;
    const IsometricSquare& square = *target.sector();
    // Bare water is turned down before the avatar's destination changes. Water with an object on
    // it goes on, since such a target may be reached from a neighbouring square.
    if (!square.object() && square.isWater()) {
        refuse(*view);
        return;
    }

    avatar().setDestination(square.gridPosition());
    if (avatar().isMoving()) {
        // The listener is added before the request, so that the stop is heard even if it is
        // announced at once.
        avatar().addListener(GameEvent::MOVEMENT_STOPPED, this, &Movement::eventMovementStopped);
        avatar().setStopMovementRequest(true);
    } else if (isAlreadyAt(square)) {
        _gameScene->removeFlagAnimation();
        object.removeActionListener();
        object.eventPlayerAction();
    } else if (Path path = choosePath(target); !path.empty()) {
        // The goal may be another square of the footprint than the one stored above, so the
        // destination is set again to where the path really ends.
        avatar().setDestination(path.back()->gridPosition());
        if (IsometricSquare* last = avatar().lastSquare())
            path.insert(path.begin(), last);
        walk(path);
    } else {
        refuse(*view);
        abandon(*view);
    }
}

bool Movement::isAlreadyAt(const IsometricSquare& target) const {
    if (avatar().sector() == &target)
        return true;
    // Touching the same object anywhere is enough, whichever of its squares was meant. A target
    // without a reference square counts only when the avatar's own sector is that very square.
    const IsometricSquare* touched = avatar().currentSquare();
    return touched && target.refSquare() && touched->refSquare() == target.refSquare();
}

Movement::Path Movement::choosePath(const GameObjectSprite& target) const {
    Path goals = _gameScene->footprint(target.sector()->gridPosition(), *target.gameObject());
    // The squares under an object are themselves unwalkable, so a goal only needs a walkable
    // neighbour. In a building of 3 by 3 the middle square has none and drops out, which saves a
    // search that would cover all reachable ground before failing.
    std::erase_if(goals, [&](const IsometricSquare* goal) { return !_finder.isApproachable(goal->gridPosition()); });
    // Nearest in a straight line comes first, and the first goal with a way is taken, even if the
    // walk to a later one would be shorter.
    std::ranges::stable_sort(
        goals, {}, [&](const IsometricSquare* goal) { return distance(goal->worldPosition(), avatar().position()); });

    const IsometricSquare* start = avatar().sector();
    if (avatar().lastSquare() && start->object())
        start = avatar().lastSquare();
    for (const IsometricSquare* goal : goals)
        if (Path path = AStar(start->gridPosition(), goal->gridPosition()); !path.empty())
            return path;
    return {};
}

Movement::Path Movement::AStar(GridPoint start, GridPoint destination, bool allDirections) const {
    Path path;
    for (const GridPoint square : _finder.find(start, destination, allDirections))
        path.push_back(_gameScene->getSector(square));
    return path;
}

void Movement::walk(const Path& path) {
    avatar().setPath(path);
    avatar().move();
}

void Movement::eventMovementStopped() {
    avatar().removeListeners(this);
    avatar().setStopMovementRequest(false);

    const GridPoint start = avatar().sector()->gridPosition();
    const GridPoint destination = avatar().destination().value_or(start);
    // Standing on the destination also gives an empty path, so the failure test below compares the
    // squares as well. Without a stored destination the start stands in for it, and nothing is
    // refused.
    const Path path = destination == start ? Path() : AStar(start, destination);
    if (path.empty() && destination != start) {
        const IsometricSquare& square = *_gameScene->getSector(destination);
        refuse(square.object() ? *square.object() : *square.surface());
        // An object loses just its own entry and the queue goes on. Bare ground has no object to
        // abandon, so the queue is broken off.
        if (square.object())
            abandon(*square.object());
        else
            _gameScene->clikcAction()->breakActionsQueue();
    }
    // Also without a path, so that the avatar comes to rest, or stops again for the next entry of the queue.
    walk(path);
}

void Movement::refuse(GameObjectSprite& view) {
    SoundManager::instance().playSound("wrong");
    _gameScene->removeFlagAnimation();
    _gameScene->addFloatingText(&view, LyricsManager::getDescription("nopath"), Constants::USE_ERROR_FONT);
}

void Movement::abandon(GameObjectSprite& view) {
    view.gameObject()->setUpgrading(false);
    // The partner's upgrading mark is taken off too, so that the two do not disagree after the
    // failed order.
    if (const GameObjectSprite* partner = view.gameObject()->partnerView())
        partner->gameObject()->setUpgrading(false);
    // The failed entry has to leave before the next one is clicked.
    _gameScene->clikcAction()->removeFromActionsQueue(&view, true);
    _gameScene->clikcAction()->clickNextQueueElement();
}

} // namespace game
