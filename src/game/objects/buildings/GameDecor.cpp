/*
 * Handles decorations and roads, which need at most one hammer step and cannot be selected once
 * finished. Loading restores either the site or the finished object, and actionComplete() turns
 * the first into the second through finish(), which enters it in the inventory and starts its
 * animation. The level FINISHED, written to the square by recordLevel(), is what initState()
 * recognises on the next load.
 */
#include "game/objects/buildings/GameDecor.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/Catalogue.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/quests/TaskEvents.h"
#include "game/tooltips/cards/ToolTipCollect.h"

namespace game {

namespace {

constexpr int FINISHED = Constants::MAX_DECORCONSTRUCTIONS_LVLS + 1;
constexpr int ANIMATION_FRAMES = 5;
constexpr double FRAME_SECONDS = 0.125;

std::string decorTypeOf(const std::string& id, std::string_view type) {
    constexpr std::size_t MARKER_LENGTH = 4;
    if (type == Constants::ROADS)
        return "r";
    if (type == Constants::ANIMATED_DECORATIONS)
        return "ms";
    // Looks for two characters between underscores, so "tree_ab_1" gives "_ab_". The first match
    // wins, an underscore at the very start is passed over, and the bound keeps the closing
    // underscore inside the id.
    for (std::size_t at = 1; at + MARKER_LENGTH <= id.size(); ++at)
        if (id[at] == '_' && id[at + MARKER_LENGTH - 1] == '_')
            return id.substr(at, MARKER_LENGTH);
    return "error";
}

} // namespace

GameDecor::GameDecor(std::string name, int x, int y, std::string type, std::string groundType)
    : GameConstructionObject(std::move(name), x, y, std::move(type), std::move(groundType)),
      _decorType(decorTypeOf(objectName(), _type)) {}

Xml GameDecor::prepareXML(const Xml& document) {
    return Catalogue::keepFirst(Catalogue::instance().decors, document);
}

Xml GameDecor::typeXML() {
    return Catalogue::instance().decors;
}

void GameDecor::initState(IsometricSquare* square) {
    // Roads skip the state test and count as finished whatever the square has stored.
    if (_type == Constants::ROADS) {
        parent()->setXY(square->worldPosition());
    } else if (square->state() < FINISHED) {
        // The site is put one level below FINISHED whatever lower state was stored, so a single
        // hammer step remains.
        setConstructionSite(Constants::MAX_DECORCONSTRUCTIONS_LVLS, parent());
        return;
    }
    _constructionLvl = FINISHED;
    startAnimation();
}

void GameDecor::startAnimation() {
    GameObjectSprite* view = parent();
    // Both loading and finishing lead here, and the last test keeps a view from getting a second
    // loop.
    if (_type != Constants::ANIMATED_DECORATIONS || !view || view->completeObjectAnimation())
        return;
    const auto loop = view->add<AnimatedObject>(FRAMES_PER_SECOND, true, _gameScene->surfaceObjects());
    view->setCompleteObjectAnimation(loop);
    loop->createFromBitmapData(objectName(), ANIMATION_FRAMES, ANIMATION_FRAMES, FRAME_SECONDS);
    loop->start();
}

bool GameDecor::objectSelected(bool isBuilding) {
    // Refreshed first, because entries queued since the last selection lower the limit.
    parent()->setSelectable(countSelectionLimit());
    return GameObject::objectSelected(isBuilding);
}

int GameDecor::countSelectionLimit() const {
    // A restored site lacks one level, so its limit is 1 with an empty queue and 0 once a step is
    // queued.
    return _isConstructionSite ? std::max(0, FINISHED - _constructionLvl - queuedEntries()) : NEVER_SELECTABLE;
}

Ref<ToolTip> GameDecor::generateToolTip() {
    if (!_isConstructionSite)
        return nullptr;
    const auto toolTip = make<ToolTipCollect>(parent());
    toolTip->setInfoText(displayName());
    toolTip->setHintText(textOf("build"));
    toolTip->setIco("tt_const_hammer_ico", "gui");
    return toolTip;
}

Ref<ProgressBar> GameDecor::generateProgressBar(const Image& skin, const Image& background) {
    return _isConstructionSite ? hammerBar(skin, background) : nullptr;
}

void GameDecor::actionComplete() {
    using namespace TaskEvents;
    if (_isConstructionSite) {
        payEnergy();
        upgradeConstructionSite(parent());
    } else {
        finish();
    }
    // Runs after finish() has set the level, so the square stores FINISHED, and before the report,
    // which can cause a save.
    recordLevel();
    _gameScene->inform(1, objectName(), {BUILDINGS_QUANTITY, BUILDINGS_NEW, BUILDINGS_NEW_BUILD, GROUP_DECORS});
    throwReputation();
}

bool GameDecor::upgradeConstructionSite(GameObjectSprite* view) {
    // An object already at FINISHED is left alone, so it is not entered in the inventory again.
    if (_constructionLvl < FINISHED) {
        view->updateContentBitmap();
        finish();
    }
    return true;
}

void GameDecor::finish() {
    _isConstructionSite = false;
    _constructionLvl = FINISHED;
    SaveManager::inventor()->addDecor(objectName(), square()->gridPosition());
    startAnimation();
}

} // namespace game
