/*
 * Runs the cycle of ship orders and shipyard upgrades, driven by the level's row in
 * `_shipyardXML`. An order starts the countdown and the ship's building stages together; accepting
 * it pays the awards and swaps the old ship's view for a new one on the same square. Only then
 * does the ship match the row's `nextShip`, which opens the upgrade, and the upgrade moves to a
 * row with another ship to build. The control object has a view of its own and follows the
 * shipyard's name through each upgrade.
 */
#include "game/objects/harbour/GameShipyardObject.h"

#include "game/core/Core.h"
#include "game/core/graphics/AnimatedObject.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/Catalogue.h"
#include "game/objects/GameControlObject.h"
#include "game/objects/GameObjectFabric.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/views/DropManager.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/quests/GameplayManager.h"
#include "game/quests/TaskEvents.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/cards/ToolTipCollect.h"
#include "game/tooltips/cards/ToolTipWork.h"
#include "game/tooltips/panels/ToolTipShipyard.h"

namespace game {

namespace {

/// From the shipyard's anchor square back to its control object's.
constexpr GridPoint GATE_OFFSET{6, 4};
/// In shares of the shipyard's picture.
constexpr Point SLIPWAY{0.7, 0.45};

// The view must already stand on a square, because the grid position is read from its sector.
void recordInInventory(const GameObjectSprite& view) {
    SaveManager::inventor()->addBuilding(view.gameObject()->objectName(), view.sector()->gridPosition(), true, true);
}

/// A view of a new object from a catalogue row, as that type.
Ref<GameObjectSprite> makeView(const Xml& row, const std::string& type) {
    return make<GameObjectSprite>(GameObjectFabric::produceGameObject(row.attr("name"), row.intAttr("x"),
                                                                      row.intAttr("y"), type, row.attr("gType")));
}

} // namespace

// The initialisers depend on the order of the fields in the class: the level's row is looked up in
// the base document, and the crew is then read from that row. The crew is provisional, since the
// ship is not linked yet; `adjustRequiredCrew` settles it after a load.
GameShipyardObject::GameShipyardObject(std::string name, int x, int y, std::string type, std::string groundType,
                                       Xml shipyardXML)
    : GameConstructionObject(std::move(name), x, y, std::move(type), std::move(groundType)),
      _baseShipyardXML(std::move(shipyardXML)), _shipyardXML(_baseShipyardXML.find("asset", "id", objectName())),
      _currentLevel(Catalogue::levelOf(objectName())), _requiredCrew(_shipyardXML.intAttr("requiredCrew")),
      _workAction(make<WorkAction>(this, Constants::TT_SHIP_ACTION)) {}

void GameShipyardObject::onDestroy() {
    _workAction->destroy();
    _controlView.destroyAndReset();
}

Xml GameShipyardObject::prepareXML(const Xml& document) {
    return Catalogue::keepFirst(Catalogue::instance().shipyards, document);
}

Xml GameShipyardObject::typeXML() {
    return Catalogue::instance().shipyards;
}

void GameShipyardObject::setRelatedShip(GameShipObject* ship) {
    _relatedShip = ship;
}

// Compares by name, so it is false while no ship is linked and also from an upgrade until the new
// level's ship has been accepted.
bool GameShipyardObject::hasOwnShip() const {
    return _relatedShip && _relatedShip->objectName() == getNextShipName();
}

// A ship that is not this level's own was built one level earlier, so its crew comes from the row
// before. With the shipyard on row 2 and the old ship still afloat, row 1 is read. This relies on
// the rows standing in level order.
void GameShipyardObject::adjustRequiredCrew() {
    const Xml builder = hasOwnShip() ? _shipyardXML : _baseShipyardXML.child(_shipyardXML.index() - 1);
    _requiredCrew = builder.intAttr("requiredCrew");
}

// The control object

std::string GameShipyardObject::controlName() const {
    // Cuts the name at its last underscore, so "x_y_2" gives "bx_y". A name without an underscore
    // is used whole.
    return "b" + objectName().substr(0, objectName().rfind('_'));
}

GameControlObject* GameShipyardObject::control() const {
    return _controlView ? as<GameControlObject>(_controlView->gameObject()) : nullptr;
}

// Without a catalogue row for the control object the base class takes over and `_controlView`
// stays null, which is why the other methods test it before use.
void GameShipyardObject::activateActionObject() {
    const Xml row = Catalogue::objectRow(controlName());
    if (!row) {
        GameObject::activateActionObject();
        return;
    }

    // A saved map names the control object in its row, so the build has already put an ownerless one there.
    IsometricSquare* gate = _gameScene->getSector(square()->gridPosition() - GATE_OFFSET);
    // The local reference keeps the old view alive after the square has let go of it, so that it
    // can still be destroyed.
    if (const Ref<GameObjectSprite> old = gate->object(); old && as<GameControlObject>(old->gameObject())) {
        gate->removeVirtualChild(false);
        old->destroy();
    }

    // `control()` reads `_controlView`, so the view is stored before the main object is set. It is
    // put on the square before it is recorded, because recording needs the sector.
    _controlView = makeView(row, Constants::CONTROL_OBJECT);
    _controlObject = _controlView;
    control()->setMainObject(this);
    control()->activateActionObject();
    gate->addVirtualChild(_controlView);
    sortInFront(*_controlView);
    recordInInventory(*_controlView);
}

// Mirrors the view's sort offset about the shipyard's and goes one further. With 35 for the view
// and 140 for the shipyard, the result is 70 - 140 - 1 = -71; as the offset is subtracted from the
// square's y, the view is drawn later. The result depends on the view's current offset, so call
// this once per new view: a second call would turn -71 into -283.
void GameShipyardObject::sortInFront(GameObjectSprite& view) const {
    view.setSortPos(2 * view.sortPos() - parent()->sortPos() - 1);
}

// Taps and work

bool GameShipyardObject::selectedBehaviour() {
    // True in the same two cases in which `actionComplete` has something to do.
    return _workAction->status() == Constants::WS_FINISHED || upgrading();
}

// The shipyard and its control object share a single place in the queue. One entry at the gate
// gives 1 - 0 - 1 = 0, so the shipyard cannot be queued as well. Outside a scene only its own
// entries count.
int GameShipyardObject::countSelectionLimit() const {
    const ClickAction* clicks = _gameScene ? _gameScene->clikcAction() : nullptr;
    const int atGate = clicks && _controlView ? clicks->objectInQueue(_controlView) : 0;
    return std::max(0, 1 - queuedEntries() - atGate);
}

Ref<ToolTip> GameShipyardObject::generateToolTip() {
    if (_workAction->status() != Constants::WS_NOT_WORKING)
        return orderToolTip(displayName(), "i_shipyard_1");
    const auto toolTip = make<ToolTipShipyard>(parent());
    toolTip->setInfoText(displayName());
    return toolTip;
}

// Any status other than working is shown as ready to collect, so callers must rule out an idle
// shipyard first, as `generateToolTip` does.
Ref<ToolTip> GameShipyardObject::orderToolTip(const std::string& title, const std::string& readyIcon) const {
    if (_workAction->status() == Constants::WS_WORKING) {
        const auto toolTip = make<ToolTipWork>(parent());
        toolTip->setInfoText(title);
        return toolTip;
    }
    const auto toolTip = make<ToolTipCollect>(parent());
    toolTip->setInfoText(title);
    toolTip->setHintText(textOf("newship"));
    toolTip->setIco(readyIcon, "gui");
    return toolTip;
}

// A ready order hands over to the ship's own bar. The shipyard makes one itself only for an
// upgrade with no order under way; otherwise the result is null.
Ref<ProgressBar> GameShipyardObject::generateProgressBar(const Image& skin, const Image& background) {
    if (_workAction->status() == Constants::WS_FINISHED)
        return _relatedShip->generateProgressBar(skin, background);
    if (!upgrading() || _workAction->status() != Constants::WS_NOT_WORKING)
        return nullptr;

    parent()->playEffect("shipyardBuildingEffect", 2, EFFECT_OFFSET_Y);
    // The anchor square lies out in the bay, so the effect is moved onto the slipway.
    const Rect picture = parent()->contentBitmap()->boundsInParent();
    // `playEffect` has just created this animation, so it can be moved only from here on. For a
    // picture at x 100 and 400 wide, the effect lands at 100 + 400 * 0.7 = 380.
    parent()->objectAnimation()->setXY(picture.x + picture.width * SLIPWAY.x, picture.y + picture.height * SLIPWAY.y);
    if (_controlView)
        _controlView->playEffect("shipyardBuildingEffect", 5, EFFECT_OFFSET_Y);
    const char* action =
        _relatedShip->isUnderConstruction() ? Constants::PA_SHIPYARD_REPAIRING : Constants::PA_SHIPYARD_UPGRADING;
    const Ref<ProgressBar> bar = workBar(skin, background, Constants::CREATING_BUILDING_DURATION, action);
    // Without a hammer the queue is broken, which calls the upgrade off while the bar runs out.
    currentPlayer()->useHammer();
    return bar;
}

// An upgrade takes precedence over a ready order. If the payment fails, the level stays as it is.
void GameShipyardObject::actionComplete() {
    if (upgrading()) {
        if (payForUpgrade())
            completeUpgrade();
    } else if (_workAction->status() == Constants::WS_FINISHED) {
        acceptShip(parent());
    }
}

// Upgrades

bool GameShipyardObject::isUpgradeAvailable() const {
    // The level's own ship must have been accepted first, because upgrading replaces the row that
    // describes it. The hammer is only checked here and is used when the progress bar is made.
    return GameConstructionObject::isUpgradeAvailable() && hasOwnShip() &&
           currentPlayer()->getItemsQuantity(Constants::ITEM_HAMMER) > 0;
}

Price GameShipyardObject::getPrice(int kind, double valueMultiple) const {
    // A kind without a catalogue price costs 0 gold instead of being looked up.
    if (!Catalogue::hasPrice(priceName(kind)))
        return {Item(Constants::MARKET_GOLD, 0)};
    return GameObject::getPrice(kind, valueMultiple);
}

// The upgrade comes first, so that the reports and the square's data below carry the new names.
void GameShipyardObject::completeUpgrade() {
    upgrade(parent());
    recordUpgrade();
    if (_controlView) {
        _controlView->updateContentBitmap();
        _controlView->sector()->xmlData().set("fg", control()->objectName());
    }
    _gameScene->update();

    TutorialManager::report("shipyard_1", "shipyard_upgrade");
    _gameScene->inform(1, objectName(), {TaskEvents::BUILDINGS_QUANTITY});
    if (getRepoAward() > 0)
        DropManager::dropResource(parent(), "shipyardUpgrade", "reputation1#rep", getRepoAward());
}

// An empty next name marks the last level and changes nothing. The ship and `_requiredCrew` are
// left alone on purpose: the old ship stays in service until `updateShip` replaces it.
void GameShipyardObject::upgrade(GameObjectSprite* view) {
    const std::string next = getNextShipyardName();
    if (next.empty())
        return;
    becomeCatalogueRow(next);
    recordInInventory(*view);
    _shipyardXML = _baseShipyardXML.find("asset", "id", next);
    ++_currentLevel;

    if (_controlView) {
        // `controlName` is built from the shipyard's own name, so this has to follow the
        // shipyard's change of row.
        control()->becomeCatalogueRow(controlName());
        recordInInventory(*_controlView);
    }
}

// Ship orders

bool GameShipyardObject::isActionAvailable() const {
    // The row expects `currentShip` before the order and puts `nextShip` in its place, so where
    // the two differ the same level cannot build its ship twice.
    return _relatedShip && _relatedShip->objectName() == _shipyardXML.attr("currentShip") &&
           _workAction->status() == Constants::WS_NOT_WORKING;
}

void GameShipyardObject::startShipRebuildAction(int time, int type, int timePassed, bool bySave) {
    // A save gives the seconds left, while the ship's stages need the seconds passed. With a
    // rebuild time of 3600 and 600 left, 3000 have passed; more left than the rebuild time counts
    // as 0 passed.
    if (bySave)
        timePassed = std::max(0, _shipyardXML.child("ship").intAttr("rebuildTime") - time);
    _workAction->start(time, type);
    _relatedShip->startUpgrade(_shipyardXML.child("rebuild"), timePassed, bySave);
    if (!bySave)
        GameplayManager::report(Constants::ACTION_SHIP_UPGRADE, objectName());
    // An order without time left is started like any other and then ended, so the countdown and
    // the ship both reach their final state.
    if (time <= 0) {
        _workAction->finishNow();
        _relatedShip->finishUpdate();
    }
    currentPlayer()->countInhabitants();
}

// The awards leave `source` before the ship is replaced. If `source` is the old ship's view,
// `updateShip` destroys it, so it must not be used after this call.
void GameShipyardObject::acceptShip(const GameObjectSprite* source) {
    payEnergy();
    DropManager::dropGroup(source, getShipAward());
    _workAction->stop();
    removeBubble(Constants::TT_COLLECT_TYPE);
    updateShip();
    currentPlayer()->countInhabitants();
}

// The new row is checked before anything is removed, so a missing row leaves the old ship in
// place.
void GameShipyardObject::updateShip() {
    const Xml row = Catalogue::objectRow(getNextShipName());
    if (!row) {
        log::fault("no catalogue row \"{}\"", getNextShipName());
        return;
    }
    // The argument is evaluated before the call, so the old ship is gone before the new one is
    // made.
    launchShip(row, removeShip());
    _requiredCrew = _shipyardXML.intAttr("requiredCrew");
    _gameScene->update();

    const std::string name = _relatedShip->objectName();
    TutorialManager::report("shipyard_2", "accept_ship");
    GameplayManager::report(Constants::ACTION_SHIP_ACTION, name);
    _gameScene->inform(1, name, {TaskEvents::SHIP_EVENT});
}

// The ship is moved back before its square is read; otherwise the new ship would be put on the
// slip. Destroying the view destroys the ship object with it, so `launchShip` must follow to link
// a new one.
IsometricSquare& GameShipyardObject::removeShip() {
    const Xml rebuild = _shipyardXML.child("rebuild");
    _gameScene->moveObject(_relatedShip, rebuild.intAttr("iDif"), rebuild.intAttr("jDif"));

    GameObjectSprite* view = _relatedShip->parent();
    IsometricSquare& berth = *view->sector();
    _gameScene->takeOffGrid(view);
    view->destroy();
    return berth;
}

// `_relatedShip` is a weak link, and the local `view` holds the ship until the scene and the berth
// have it. The shipyard is linked before the ship is activated, and the view joins the berth
// before it is recorded.
void GameShipyardObject::launchShip(const Xml& row, IsometricSquare& berth) {
    const Ref<GameObjectSprite> view = makeView(row, row.attr("type"));
    _relatedShip = as<GameShipObject>(view->gameObject());
    _relatedShip->setRelatedShipyard(this);
    _relatedShip->activateActionObject();
    _gameScene->setShipObject(view);

    berth.addVirtualChild(view);
    berth.recordObject(*_relatedShip);
    sortInFront(*view);
    recordInInventory(*view);
}

} // namespace game
