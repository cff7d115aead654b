/*
 * Routes a tap to one of three handlers: an edit, a walk over ground, or work on an object. Player
 * taps and the queue's own restarts both enter through sceneTap; accepted work then goes through
 * acceptAction, which queues it and, if nothing else is pending, sends the avatar off through
 * Movement. When an action ends, clickNextQueueElement feeds the head back into sceneTap. Entries
 * are weak, so a view may vanish while it waits. The head stays in the queue while it is worked
 * on, and _headStarted tells whether the avatar was already sent to it.
 */
#include "game/island/ClickAction.h"

#include "game/core/Constants.h"
#include "game/island/GameScene.h"
#include "game/island/Movement.h"
#include "game/objects/GameControlObject.h"
#include "game/objects/buildings/GameConstructionObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/tooltips/ToolTipManager.h"

#include <stdexcept>

namespace game {

namespace {

bool isGroundLike(const GameObject& object) {
    const std::string& type = object.type();
    return type == Constants::SURFACE || type == Constants::ROADS || type == Constants::BIG_STONES;
}

// A view that is not a GameConstructionObject passes the construction test; one that is passes
// only once it is no longer a construction site. A view that is already selected is refused.
bool isEditable(const GameObjectSprite& view) {
    const auto* construction = as<GameConstructionObject>(view.gameObject());
    return !view.isSelected() && as<Movable>(view.gameObject()) &&
           !(construction && construction->isConstructionSite());
}

} // namespace

ClickAction::ClickAction(GameScene* scene) : _gameScene(scene) {
    // The flags are static and shared by all code that asks for them, so a second instance would
    // overwrite the state of the first.
    if (flags().exists)
        throw std::logic_error("class instance already exists");
    flags().exists = true;
}

void ClickAction::onDestroy() {
    _actionsQueue.clear();
    // Resets the modes along with the exists flag, so that an edit mode or a running action does
    // not carry over to the next instance.
    flags() = {};
    Object::onDestroy();
}

void ClickAction::sceneTap(GameObjectSprite* selection, bool fromQueue) {
    if (!selection)
        return;
    if (!isBuilding() && !isMoving())
        _gameScene->toolTipManager()->destroyToolTip();
    // Must come before the dispatch: tapObject may make this same view the active one, and a later
    // release would undo that.
    releaseActiveObject(selection);

    // Work that was ordered before an edit mode was switched on is still carried out.
    if (inObjectEditMode() && !fromQueue)
        tapInEditMode(*selection);
    else if (isGroundLike(*selection->gameObject()))
        tapGround(*selection);
    else
        tapObject(*selection, fromQueue);
}

// Clears _activeObject in all cases, but leaves the selection and listener alone when the tap hit
// the same object, or its partner view, and that object can still be selected.
void ClickAction::releaseActiveObject(const GameObjectSprite* tapped) {
    GameObjectSprite* active = std::exchange(_activeObject, nullptr);
    if (!active)
        return;
    const bool sameObject = active == tapped || active->gameObject()->partnerView() == tapped;
    if (!sameObject || active->gameObject()->countSelectionLimit() == 0) {
        deselect(*active);
        // If the avatar is already on its way to this view, the listener stays, or the arrival
        // would go unheard.
        if (active != head() || !_headStarted)
            active->gameObject()->removeActionListener();
    }
}

// Recounts the selection limit, then picks one of four outcomes: start a queued entry, queue a
// repeat, accept a new order, or only make the view active. With a full queue, hasRoom stops the
// third test before objectSelected is called, so a new view can at most become active.
void ClickAction::tapObject(GameObjectSprite& view, bool fromQueue) {
    GameObject& object = *view.gameObject();
    if (view.selectionLimit() != GameObject::NEVER_SELECTABLE)
        view.setSelectable(object.countSelectionLimit());

    // The entry was accepted when it was queued, so the result of objectSelected does not matter
    // here.
    if (fromQueue) {
        object.objectSelected(isBuilding());
        acceptAction(view, true);
    } else if (objectInQueue(&view) > 0) {
        if (!object.upgrading() && view.selectable() == 1)
            addToActionsQueue(&view);
    } else if (hasRoom() && object.objectSelected(isBuilding())) {
        acceptAction(view, false);
    } else if (view.selectable() > 0) {
        _activeObject = &view;
    }
}

void ClickAction::acceptAction(GameObjectSprite& tapped, bool fromQueue) {
    _gameScene->removeFlagAnimation();

    GameObjectSprite* view = &tapped;
    if (view == _gameScene->shipObject()) {
        // All work on the ship is done at the shipyard.
        view->removeSelection();
        view->gameObject()->removeActionListener();
        if (_activeObject == view)
            _activeObject = nullptr;
        // From here on the shipyard stands in for the ship. If it cannot be selected, nothing is
        // queued.
        view = _gameScene->shipyardObject();
        if (view->selectable() == 0)
            return;
    }

    // Has to be worked out before the view is added, since adding fills the queue. With no action
    // running, a first tap finds the queue empty and starts at once, while a second finds one
    // entry and waits. A head started by the queue is itself an entry, hence the fromQueue
    // exception.
    const bool startsNow = !isAction() && (fromQueue || _actionsQueue.empty());
    if (!fromQueue)
        addToActionsQueue(view);
    if (startsNow) {
        _headStarted = true;
        // The listener is set before the walk begins, so that even an immediate arrival is heard.
        view->gameObject()->addActionListener();
        _gameScene->movement()->movePlayer(view);
    }
}

// During an action only the waiting entries are dropped and the avatar stays at its work.
// Otherwise the whole queue goes and the avatar walks, except that big stones cancel the orders
// without being walked to.
void ClickAction::tapGround(GameObjectSprite& view) {
    if (isAction()) {
        breakActionsQueue(1);
        return;
    }
    breakActionsQueue();
    if (view.gameObject()->type() == Constants::BIG_STONES)
        return;
    _gameScene->addFlagAnimation(view.sector());
    _gameScene->movement()->movePlayer(&view);
}

void ClickAction::tapInEditMode(GameObjectSprite& view) {
    if (!isEditable(view))
        return;
    breakActionsQueue();
    _gameScene->breakProgressBarAction();

    // With an object already picked up, this branch is passed over, so a tap on another one does
    // not pick that up as well.
    if (movingMode() && !isMoving())
        _gameScene->serviceMovingMode(&view);
    else if (sellingMode())
        _gameScene->serviceSellingMode(&view);
    else if (rotatingMode())
        _gameScene->serviceRotatingMode(&view);
}

void ClickAction::clickNextQueueElement() {
    // While this flag is set acceptAction starts nothing, so it must be cleared before the head is
    // tapped.
    setIsAction(false);
    // An expired entry at the front would make head() null, and sceneTap would return with live
    // entries still waiting.
    std::erase_if(_actionsQueue, [](const auto& entry) { return !entry; });
    sceneTap(head(), true);
}

void ClickAction::resumeQueue() {
    if (!_headStarted)
        clickNextQueueElement();
}

void ClickAction::addToActionsQueue(GameObjectSprite* view) {
    if (hasRoom())
        _actionsQueue.emplace_back(view);
    refreshGlows();
}

void ClickAction::removeFromActionsQueue(GameObjectSprite* view, bool allObjects, bool refreshMode) {
    if (_actionsQueue.empty())
        return;

    if (!view) {
        removeEntry(0);
    } else {
        // Work on a control object may be queued under its main object, so that view is tried when
        // the control has no entry of its own.
        const auto* control = as<GameControlObject>(view->gameObject());
        if (objectInQueue(view) == 0 && control && control->mainObject())
            view = control->mainObject()->parent();
        if (objectInQueue(view) == 0) {
            view->gameObject()->removeActionListener();
            deselect(*view);
        }
        // The count is taken once, but the position is searched again after each removal because
        // the entries shift. For A B A with allObjects, positions 0 and then 1 are removed,
        // leaving B. A view without entries gives a count of 0, so the search cannot come up
        // empty.
        for (int left = allObjects ? objectInQueue(view) : std::min(1, objectInQueue(view)); left > 0; --left)
            removeEntry(static_cast<int>(std::ranges::find(_actionsQueue, view, &Weak<GameObjectSprite>::get) -
                                         _actionsQueue.begin()));
    }
    if (refreshMode)
        refreshGlows();
}

void ClickAction::dropWaitingEntries(GameObjectSprite* view) {
    // Runs from the back so that a removal does not shift positions still to be checked, and stops
    // before 0 to spare the head. A B A becomes A B when A is dropped.
    for (int position = queueLength() - 1; position > 0; --position)
        if (_actionsQueue[position] == view)
            removeEntry(position);
    refreshGlows();
}

void ClickAction::breakActionsQueue(int keep) {
    while (queueLength() > std::max(keep, 0)) {
        GameObjectSprite* last = _actionsQueue.back();
        // The upgrade mark is cleared only with the view's last entry; an earlier one may still be
        // the upgrade.
        if (last && objectInQueue(last) == 1)
            last->gameObject()->setUpgrading(false);
        removeEntry(queueLength() - 1);
    }
    refreshGlows();
}

void ClickAction::breakActionsByEnergy(GameObjectSprite* view) {
    // Broken first, since that deselects the view, and its tooltip only takes orders while it is selected.
    breakActionsQueue();
    if (view && _gameScene->getLayerByKey("tempObject")->numChildren() == 0)
        _gameScene->toolTipManager()->showToolTip(view->gameObject());
}

void ClickAction::breakActionsByItem(int slot) {
    log::debug(3, "No tool in slot {}: the queue is dropped", slot);
    breakActionsQueue();
}

int ClickAction::objectInQueue(const GameObjectSprite* view) const {
    // Without the null test, a null view would match the expired entries.
    return view ? static_cast<int>(std::ranges::count(_actionsQueue, view, &Weak<GameObjectSprite>::get)) : 0;
}

// Null means either an empty queue or a head whose view is gone.
GameObjectSprite* ClickAction::head() const {
    return _actionsQueue.empty() ? nullptr : _actionsQueue.front().get();
}

void ClickAction::setActiveObject(GameObjectSprite* view) {
    _activeObject = view;
}

bool ClickAction::hasRoom() const {
    return queueLength() < Constants::ACITONS_QUEUE_SIZE();
}

// Expects a valid position. The entry is erased before the view's remaining entries are counted,
// so that deselection happens exactly when none is left.
void ClickAction::removeEntry(int position) {
    GameObjectSprite* view = _actionsQueue[position];
    _actionsQueue.erase(_actionsQueue.begin() + position);
    // Lets resumeQueue start whatever moves up to the front. If that is the same view,
    // acceptAction gives it a new listener.
    if (position == 0)
        _headStarted = false;
    if (!view)
        return;

    // The avatar may be on its way to an earlier entry of the same view, which must still hear it arrive.
    if (position == 0 || view != head())
        view->gameObject()->removeActionListener();
    if (objectInQueue(view) == 0)
        deselect(*view);
}

void ClickAction::deselect(GameObjectSprite& view) {
    view.removeSelection();
    _gameScene->toolTipManager()->showInfoToolTip(&view);
}

void ClickAction::refreshGlows() {
    // A view with several entries is set once for each, in queue order: in A B A, A gets 0 and
    // then 2.
    for (int position = 0; position < queueLength(); ++position)
        if (GameObjectSprite* view = _actionsQueue[position])
            view->setSelection(position);
}

} // namespace game
