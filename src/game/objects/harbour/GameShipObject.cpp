/*
 * Takes a ship through the stages of a rebuild, its acceptance and its sailing. startUpgrade finds
 * the stage that fits the time passed, and each timer event shows the next one until finishUpdate
 * jumps to the end. How the ship answers a tap depends on its shipyard's order status, so
 * setRelatedShipyard has to come before that. While the order is unfinished, the shipyard is
 * selected in the ship's place.
 */
#include "game/objects/harbour/GameShipObject.h"

#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/objects/Catalogue.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/tooltips/cards/ToolTipShip.h"
#include "game/windows/shortage/CannotEnterMapWindow.h"

namespace game {

GameShipObject::GameShipObject(std::string name, int x, int y, std::string type, std::string groundType)
    : GameConstructionObject(std::move(name), x, y, std::move(type), std::move(groundType)),
      _shipLevel(isUnderConstruction() ? 0 : Catalogue::levelOf(objectName())) {}

void GameShipObject::onDestroy() {
    leaveClock();
}

Xml GameShipObject::prepareXML() {
    return Catalogue::keepFirst(Catalogue::instance().shipyardActions, dataFile("shipyardActions.xml"));
}

Xml GameShipObject::typeXML() {
    return prepareXML();
}

void GameShipObject::setRelatedShipyard(GameShipyardObject* shipyard) {
    _relatedShipyard = shipyard;
}

int GameShipObject::orderStatus() const {
    return _relatedShipyard->workAction()->status();
}

// Stages of a rebuild

void GameShipObject::startUpgrade(const Xml& rebuild, int timePassed, bool bySave) {
    // An entry left from an earlier rebuild would advance the stages twice.
    leaveClock();
    _type = Constants::SHIPYARD_SHIP_CS;
    _stages = rebuild.children("item");
    if (_stages.empty())
        return;

    _constructionLvl = 0;
    // Adds up stage lengths until one ends after timePassed. With stages of 10, 20 and 30 and 15
    // passed, stageEnd goes from 10 to 30, stage 1 is shown and the timer gets 15. With 100
    // passed, the loop stops at stage 2 and the timer gets 0 instead of -40.
    int stageEnd = _stages.front().intAttr("changeTime");
    while (stageEnd <= timePassed && _constructionLvl + 1 < std::ssize(_stages))
        stageEnd += _stages[++_constructionLvl].intAttr("changeTime");

    showStage(_constructionLvl);
    refreshSelection(0);
    if (!bySave)
        _gameScene->moveObject(this, -rebuild.intAttr("iDif"), -rebuild.intAttr("jDif"));
    TimerManager::timerManager().addElement(this, std::max(0, stageEnd - timePassed));
}

void GameShipObject::onTimerEvent(int) {
    // After the last stage the level equals the number of stages and no timer follows, so the last
    // picture stays until finishUpdate.
    if (++_constructionLvl >= std::ssize(_stages))
        return;
    showStage(_constructionLvl);
    refreshSelection(0);
    TimerManager::timerManager().addElement(this, _stages[_constructionLvl].intAttr("changeTime"));
}

void GameShipObject::finishUpdate() {
    leaveClock();
    _constructionLvl = static_cast<int>(_stages.size());
    if (_stages.empty())
        return;
    // The level is now one past the last index, hence the 1 taken off.
    showStage(_constructionLvl - 1);
    _relatedShipyard->parent()->setSelectable(1);
    refreshSelection(1);
}

void GameShipObject::showStage(int stage) {
    const std::string picture = _stages[stage].attr("id");
    const Point offset = Catalogue::offsetOf(picture);
    parent()->setContentBitmap(picture, offset.x, offset.y);
}

// The limit is set only on a ship that is not selected. A selected one keeps its selection, which
// is applied again after the change of picture, and its tooltip is brought up to date.
void GameShipObject::refreshSelection(int limitIfUnselected) {
    if (!parent()->isSelected()) {
        parent()->setSelectable(limitIfUnselected);
        return;
    }
    parent()->setSelection(GameObjectSprite::SELECTED);
    _gameScene->toolTipManager()->updateToolTip();
}

void GameShipObject::leaveClock() {
    // The ship may have several entries, so removal repeats until none is found.
    while (TimerManager::timerManager().removeElementByObject(this)) {
    }
}

// Taps

bool GameShipObject::objectSelected(bool isBuilding) {
    removeActionListener();
    if (parent()->selectionLimit() == NEVER_SELECTABLE || isBuilding)
        return false;
    // A ship that is complete or ready to be accepted answers the tap itself; otherwise the tap
    // passes to the shipyard.
    if (orderStatus() == Constants::WS_FINISHED || !isUnderConstruction())
        return selectOrConfirm();

    // Remembered so that deselected can release the shipyard later.
    _standIn = _relatedShipyard->parent();
    _gameScene->clikcAction()->setActiveObject(_standIn);
    return _relatedShipyard->selectOrConfirm();
}

bool GameShipObject::selectedBehaviour() {
    // With no order running, a complete ship sails at once, while for one under construction
    // actionComplete does nothing.
    if (orderStatus() == Constants::WS_NOT_WORKING)
        actionComplete();
    if (orderStatus() != Constants::WS_FINISHED)
        return false;
    // It is the shipyard that the avatar walks to, to accept the ship.
    _relatedShipyard->parent()->setSelection(GameObjectSprite::SELECTED);
    return true;
}

void GameShipObject::deselected() {
    // The dispatcher knows only the view that was tapped, so the one selected in its place is let go here.
    GameObjectSprite* standIn = std::exchange(_standIn, nullptr);
    if (standIn && standIn->glowMode() == GameObjectSprite::SELECTED)
        standIn->removeSelection();
}

Ref<ToolTip> GameShipObject::generateToolTip() {
    if (isUnderConstruction())
        return orderStatus() == Constants::WS_NOT_WORKING ? nullptr
                                                          : _relatedShipyard->orderToolTip(displayName(), "i_ship_1");

    const auto toolTip = make<ToolTipShip>(parent());
    toolTip->setInfoText(displayName());
    toolTip->setHintText(textOf("sail"));
    toolTip->setIco("hud_inventor_ico_0", "gui", typeXML().child(_shipLevel).intAttr("requiredCrew"));
    return toolTip;
}

// Acceptance and sailing

Ref<ProgressBar> GameShipObject::generateProgressBar(const Image& skin, const Image& background) {
    // A bar exists only for an order ready to be accepted; actionComplete checks the same status
    // before it accepts the ship.
    if (orderStatus() != Constants::WS_FINISHED)
        return nullptr;

    GameObjectSprite* shipyard = _relatedShipyard->parent();
    shipyard->setSelectable(0);
    parent()->setSelectable(0);
    parent()->playEffect("shipBuildingEffect", 2, EFFECT_OFFSET_Y);
    _gameScene->toolTipManager()->hideInfoToolTip(shipyard, Constants::TT_COLLECT_TYPE);
    playEffect("sound_3");
    return workBar(skin, background, Constants::COLLECTING_DURATION, Constants::PA_SHIPYARD_REPAIRING);
}

void GameShipObject::actionComplete() {
    if (!isUnderConstruction()) {
        sail();
    } else if (orderStatus() == Constants::WS_FINISHED) {
        _relatedShipyard->acceptShip(parent());
        // Undoes the selection that selectedBehaviour put on the shipyard.
        _relatedShipyard->parent()->removeSelection();
    }
}

void GameShipObject::sail() const {
    // While the HUD is locked the map stays closed and a window is queued instead.
    if (!currentHud()->isLocked())
        GameManager::instance().addGameMap();
    else
        queuePopup(
            make<CannotEnterMapWindow>(stage().stageWidth(), stage().stageHeight(), Constants::CEMW_NORMAL_MODE));
}

} // namespace game
