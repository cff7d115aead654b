/*
 * Opens, places and closes the detail tooltip, and keeps the list of action bubbles. Opening a
 * tooltip hides its object's bubbles, and closing it through `removeCurrentToolTip` or its timer
 * lets a suitable one show again. The tooltip is tied both to the view that it stands over and to
 * the owner whose tap opened it, which may differ around the shipyard. Bubbles stay in the list
 * whether or not they are attached to the layer, so `addVisibleToolTips` has to run again for
 * attachment to follow the camera.
 */
#include "game/tooltips/ToolTipManager.h"

#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricCamera.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameControlObject.h"
#include "game/objects/Home.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/ToolTipAction.h"
#include "game/tooltips/ToolTipNewBuilding.h"

#include <stdexcept>

namespace game {

namespace {

/// The shipyard is too large to carry signs on its top edge; their feet stand here, from its anchor.
constexpr Point OVER_SHIPYARD{100, -400};
/// Where the tutorials point in the shipyard's tooltip.
constexpr Point UPGRADE_BUTTON{262, 252};
constexpr Point ACTION_BUTTON{88, 252};
constexpr double NEW_BUBBLE_DROP = 5;
/// What a toolbar leaves of its object to be dragged by, and how far a tooltip stays from the tap that opened it.
constexpr double BASE_KEPT_CLEAR = 30;
constexpr double TAP_KEPT_CLEAR = 16;

// Shared through `service`, this lets the constructor refuse a second manager while one lives. The
// weak reference does not keep the old one alive.
struct Guard {
    Weak<ToolTipManager> manager;
};

// The foot is the middle of the sign's bottom edge. A 40 by 50 sign with its foot at (100, 200) is
// put at (80, 150).
void standOn(DisplayObject& sign, Point foot) {
    sign.setXY(foot.x - sign.width() / 2, foot.y - sign.height());
}

Rect pictureOf(const GameObjectSprite& view) {
    // These bounds are relative to the view, so its position is added to get island coordinates.
    Rect picture = view.contentBitmap()->boundsInParent();
    picture.x += view.x();
    picture.y += view.y();
    return picture;
}

Point bubbleFoot(const GameObjectSprite& view) {
    const Rect picture = pictureOf(view);
    // The height is measured up from the view's own y, not from the picture's top edge: a view at
    // y 300 with a picture 120 high gives 180.
    return {picture.center().x, view.y() - picture.height};
}

/// The shipyard carries the bubble for its gate and its ship as well.
const GameObjectSprite* bubbleCarrier(const GameObjectSprite* view) {
    const GameObject* object = view ? view->gameObject() : nullptr;
    if (const auto* gate = as<const GameControlObject>(object))
        return gate->partnerView();
    // A ship without a shipyard falls through and carries its own bubbles.
    if (const auto* ship = as<const GameShipObject>(object); ship && ship->relatedShipyard())
        return ship->relatedShipyard()->parent();
    return view;
}

/// A building cannot be fed while it has an order, so its hunger is not shown either.
bool mayShow(const ToolTipAction& bubble) {
    const auto* building = as<GameBuilding>(bubble.assignedObject()->gameObject());
    // Other bubble types, and objects that are not buildings, pass without a look at the work
    // state.
    return bubble.type() != Constants::TT_FEED_TYPE || !building ||
           building->workAction()->status() == Constants::WS_NOT_WORKING;
}

ToolTipAction* firstOfType(const std::vector<ToolTipAction*>& bubbles, int type) {
    const auto found = std::ranges::find(bubbles, type, &ToolTipAction::type);
    return found != bubbles.end() ? *found : nullptr;
}

std::vector<ToolTipAction*> matching(const std::vector<ToolTipAction*>& bubbles, int type) {
    if (type == ToolTipManager::ANY_TYPE)
        return bubbles;
    // A given type yields one bubble at most, the oldest, so a second of the same type survives a
    // call of `removeToolTip`.
    if (ToolTipAction* first = firstOfType(bubbles, type))
        return {first};
    return {};
}

/// The tutorial's arrow is on the tooltip's buttons then, so it must neither close nor shift.
bool isGuidedAtShipyard() {
    return TutorialManager::running("shipyard_1") || TutorialManager::running("shipyard_2");
}

} // namespace

ToolTipManager::ToolTipManager(GameScene* scene) : _gameScene(scene) {
    if (service<Guard>().manager)
        throw std::logic_error("class instance already exists");
    service<Guard>().manager = this;
}

ToolTipManager::~ToolTipManager() = default;

void ToolTipManager::onDestroy() {
    destroyToolTip();
    destroyVisibleToolTips();
}

Sprite* ToolTipManager::layer() const {
    return _gameScene ? _gameScene->getLayerByKey("toolTip") : nullptr;
}

void ToolTipManager::forget(const GameObjectSprite* view) {
    // The bubbles go first, so that closing the tooltip finds none of this view's to show again.
    removeToolTip(view);
    if (_toolTip && !isPlacing() && (_toolTip->assignedObject() == view || toolTipOwner() == view))
        removeCurrentToolTip();
}

// The detail tooltip

bool ToolTipManager::isPlacing() const {
    return as<ToolTipNewBuilding>(_toolTip) != nullptr;
}

void ToolTipManager::showToolTip(GameObject* object) {
    GameObjectSprite* view = object ? object->parent() : _gameScene->clikcAction()->activeObject();
    // A placement's toolbar is the only way to end it, so nothing may take its place.
    if (!view || isPlacing())
        return;

    // A rebuild by `updateToolTip` comes with the same owner and keeps the old tap point, so the
    // tooltip does not jump to where the pointer is now.
    if (view != toolTipOwner())
        _openedAt = _gameScene->globalToLocal(stage().pointerPosition());
    // Clears the owner too, so it must follow the comparison above.
    destroyToolTip();
    hideInfoToolTip(view);
    _toolTip = view->gameObject()->generateToolTip();
    _gameScene->clikcAction()->setActiveObject(view);
    view->setSelection(GameObjectSprite::SELECTED);
    if (!_toolTip)
        return;

    _toolTipOwner = view;
    // The position has to be set before `startLife`, which may aim the tutorial's arrow from it.
    updateToolTipPos();
    addCurrentToolTip();
    startLife();
}

void ToolTipManager::startLife() {
    // While either shipyard tutorial runs, the tooltip gets no time limit, even if neither is at
    // the step that wants an arrow.
    if (!isGuidedAtShipyard()) {
        TimerManager::timerManager().addElement(_toolTip, Constants::TOOLTIP_TIME);
        return;
    }
    for (const auto& [tutorial, button] : {std::pair{"shipyard_1", UPGRADE_BUTTON}, {"shipyard_2", ACTION_BUTTON}}) {
        if (!TutorialManager::atStep(tutorial, tutorial))
            continue;
        // With the tooltip at (500, 300), the upgrade button's target is (762, 552).
        const Point target = _toolTip->xy() + button;
        TutorialManager::report(tutorial, tutorial);
        home::pointTutorialArrowAt(target);
        return;
    }
}

void ToolTipManager::setCurrentToolTip(ToolTip* toolTip, bool adding) {
    // Handing in the tooltip that is already current must not destroy it. For another one, the old
    // owner is cleared and none is set here, which is why `updateToolTip` passes over a placement.
    if (_toolTip != toolTip)
        destroyToolTip();
    _toolTip = toolTip;
    if (adding)
        addCurrentToolTip();
}

void ToolTipManager::addCurrentToolTip() {
    if (Sprite* parent = layer(); parent && _toolTip)
        _toolTip->addToParent(parent);
}

void ToolTipManager::updateToolTip() {
    // A rebuild would leave the upgrade view, and with it the button that the tutorial is pointing at.
    if (_toolTip && _toolTipOwner && !TutorialManager::atStep("shipyard_1", "shipyard_tooltip_ok"))
        showToolTip(_toolTipOwner->gameObject());
}

void ToolTipManager::updateToolTipPos() {
    const GameObjectSprite* view = _toolTip ? _toolTip->assignedObject() : nullptr;
    if (!view)
        return;
    const std::string& type = view->gameObject()->type();
    const Rect picture = pictureOf(*view);
    const bool atShipyard = type == Constants::SHIPYARD || type == Constants::SHIPYARD_SHIP_CS;
    const Point foot = atShipyard ? view->xy() + OVER_SHIPYARD : Point{picture.center().x, picture.y};
    // Makes the tooltip's foot meet the object's: for the point (400, 300) and a foot of (100,
    // 120), the tooltip goes to (300, 180).
    _toolTip->setXY(foot - _toolTip->foot());

    // When neither the object nor the tap is on screen, the tooltip stays over its object instead
    // of being pulled into view.
    if (!isGuidedAtShipyard() && sightOf(*view).intersects(cameraRect()))
        keepInSight(picture);
}

Rect ToolTipManager::sightOf(const GameObjectSprite& view) const {
    // The shipyard's tooltip is also opened from its ship and its gate, which may be in sight while it is not.
    const Rect picture = pictureOf(view);
    return isPlacing() ? picture : picture.united({_openedAt.x, _openedAt.y, 1, 1});
}

void ToolTipManager::keepInSight(const Rect& picture) {
    const HUD* hud = currentHud();
    if (!hud)
        return;
    const Rect wanted = _toolTip->matrix().map(_toolTip->extent());
    const Matrix toStage = _gameScene->globalMatrix();
    Rect onStage = toStage.map(wanted);
    // A tooltip that hangs below the stage is pulled up before the HUD is asked for a free band.
    // On a stage 600 high, one 250 high at y 450 is asked about at 350.
    onStage.y = std::min(onStage.y, _gameScene->stageHeight() - onStage.height);
    const Rect band = toStage.inverted().value_or(Matrix()).map(hud->clearBandFor(onStage));
    Rect box = wanted;
    // The left limit is applied last, so it wins when the tooltip is wider than the band.
    box.x = std::max(band.x, std::min(box.x, band.right() - box.width));
    // The band's top is taken as the tooltip's height outright, not just as a limit.
    box.y = band.y;

    if (isPlacing()) {
        // Applies only to a toolbar that was pushed down by more than 1. If the picture ends at
        // 400, a toolbar reaching below 370 would cover the part to drag by, so its top goes to
        // 400 or lower.
        if (box.y > wanted.y + 1 && box.bottom() > picture.bottom() - BASE_KEPT_CLEAR)
            box.y = std::max(box.y, picture.bottom());
    } else if (box.contains(_openedAt) && !_toolTip->hasListener(PointerEvent::CLICK)) {
        // A second tap is meant for the object, and must not land on a button that spends guineas.
        const double toLeft = _openedAt.x - TAP_KEPT_CLEAR - box.width;
        const double toRight = _openedAt.x + TAP_KEPT_CLEAR;
        // Goes to the side that needs the smaller shift, unless there is no room. For a tap at x
        // 500 inside a box from 350 to 550, the middle is 450, so the box moves left to 284 if the
        // band reaches that far, and otherwise right to 516.
        const bool prefersLeft = _openedAt.x > box.center().x || toRight + box.width > band.right();
        box.x = prefersLeft && toLeft >= band.x ? toLeft : toRight;
    }
    // Only the difference is applied, because the box is the tooltip's extent, whose corner need
    // not be its origin.
    _toolTip->moveBy(box.x - wanted.x, box.y - wanted.y);
}

void ToolTipManager::destroyToolTip(ToolTip* toolTip) {
    if (toolTip && toolTip != _toolTip) {
        toolTip->destroy();
        // Callers loop over their own vector of pointers, so shrinking the list here does not
        // disturb them.
        std::erase_if(_bubbles, [](const ToolTipAction* bubble) { return bubble->destroyed(); });
        return;
    }
    _toolTipOwner = nullptr;
    _toolTip.destroyAndReset();
}

void ToolTipManager::removeCurrentToolTip(bool focusRegain) {
    if (!_toolTip || (focusRegain && isPlacing()))
        return;
    // Must be read before `destroyToolTip`, which clears both the owner and the tooltip that it
    // comes from.
    const GameObjectSprite* view = deselectOwner();
    destroyToolTip();
    showInfoToolTip(view);
}

void ToolTipManager::removeToolTipTimer() {
    if (!_toolTip)
        return;
    if (deselectOwner())
        _gameScene->clikcAction()->setActiveObject(nullptr);
    // Only lets go of the tooltip, which calls this from its own timer event and destroys itself
    // afterwards.
    _toolTip = nullptr;
    _toolTipOwner = nullptr;
}

GameObjectSprite* ToolTipManager::deselectOwner() {
    // Needs a current tooltip, as both callers check, because without a recorded owner it falls
    // back on the tooltip's object. A view already destroyed is returned but not deselected.
    GameObjectSprite* view = _toolTipOwner ? toolTipOwner() : _toolTip->assignedObject();
    if (view && !view->destroyed())
        view->removeSelection();
    return view;
}

// Action bubbles

std::vector<ToolTipAction*> ToolTipManager::bubblesOf(const GameObjectSprite* view) const {
    std::vector<ToolTipAction*> own;
    for (ToolTipAction* bubble : _bubbles)
        if (bubble->assignedObject() == view)
            own.push_back(bubble);
    return own;
}

void ToolTipManager::addToolTip(GameObjectSprite* view, int type, const std::string& processName) {
    if (!view || !view->sector())
        return;
    const auto bubble = make<ToolTipAction>(view, type, processName, true);
    _bubbles.push_back(bubble);

    // Placed by the square, since the view itself may be in the player's hand.
    const Point square = view->sector()->worldPosition();
    const bool atShipyard = view->gameObject()->type() == Constants::SHIPYARD;
    // Subtracting the view's position leaves just the bubble's offset, which is then applied to
    // the square. An offset of (10, -120) over a square at (500, 400) puts the foot at (510, 285),
    // the drop of 5 included.
    standOn(*bubble,
            square + (atShipyard ? OVER_SHIPYARD : bubbleFoot(*view) - view->xy() + Point{0, NEW_BUBBLE_DROP}));
    bubble->setVisible(mayShow(*bubble));
    // In edit mode the bubble is listed but not attached until `addVisibleToolTips` next runs.
    if (!ClickAction::inObjectEditMode())
        addVisibleToolTips();
}

void ToolTipManager::removeToolTip(const GameObjectSprite* view, int type) {
    const std::vector<ToolTipAction*> unwanted = matching(bubblesOf(view), type);
    for (ToolTipAction* bubble : unwanted)
        destroyToolTip(bubble);
    if (const auto left = bubblesOf(view); !unwanted.empty() && !left.empty())
        left.front()->setVisible(true);
}

void ToolTipManager::showInfoToolTip(const GameObjectSprite* view) {
    const std::vector<ToolTipAction*> own = bubblesOf(bubbleCarrier(view));
    // With several bubbles and no collect bubble among them, nothing changes.
    if (ToolTipAction* bubble = own.size() == 1 ? own.front() : firstOfType(own, Constants::TT_COLLECT_TYPE))
        bubble->setVisible(mayShow(*bubble));
}

void ToolTipManager::hideInfoToolTip(const GameObjectSprite* view, int type) {
    for (ToolTipAction* bubble : matching(bubblesOf(bubbleCarrier(view)), type))
        bubble->setVisible(false);
}

Rect ToolTipManager::cameraRect() const {
    // Zooming in shrinks the ground in view: at zoom 2, an 800 by 600 stage centred on (1000,
    // 1000) shows 400 by 300 from (800, 850).
    const double zoom = _gameScene->zoomValue();
    const Point center = _gameScene->camera()->globalCurrentPos();
    return {center.x - _gameScene->stageHalfWidth() / zoom, center.y - _gameScene->stageHalfHeight() / zoom,
            _gameScene->stageWidth() / zoom, _gameScene->stageHeight() / zoom};
}

void ToolTipManager::addVisibleToolTips() {
    Sprite* parent = layer();
    if (!parent)
        return;
    const Rect view = cameraRect();
    // Sorts a copy, since `_bubbles` must stay in order of creation for the lookups that take the
    // oldest. Bubbles lower on the island are attached later and so come out in front.
    std::vector<Ref<ToolTipAction>> backToFront = _bubbles;
    std::ranges::stable_sort(backToFront, {}, [](const ToolTipAction* bubble) { return bubble->y(); });

    for (ToolTipAction* bubble : backToFront) {
        const Rect box = bubble->boundsInParent();
        if (box.x >= view.x && box.y >= view.y && box.right() <= view.right() && box.bottom() <= view.bottom())
            bubble->addToParent(parent);
        else
            bubble->remove();
    }
    // The bubbles just attached would cover the open tooltip, so it is raised again, but one that
    // is detached stays so.
    if (_toolTip && _toolTip->parent())
        addCurrentToolTip();
}

void ToolTipManager::removeVisibleToolTips() {
    // The bubbles stay in the list, from which `addVisibleToolTips` can attach them again.
    for (ToolTipAction* bubble : _bubbles)
        bubble->remove();
}

void ToolTipManager::destroyVisibleToolTips() {
    GameManager::destroyVectors(_bubbles);
}

void ToolTipManager::updateToolTipsPos() {
    for (ToolTipAction* bubble : _bubbles)
        standOn(*bubble, bubbleFoot(*bubble->assignedObject()));
}

} // namespace game
