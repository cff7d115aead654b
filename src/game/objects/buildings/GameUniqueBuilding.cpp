/*
 * Takes a one-of-a-kind building from site to finished house and then through repeated reward
 * periods. Each completed player action enters at actionComplete, which picks an upgrade, a hammer
 * step or a collection. Finishing and upgrading both save the building and restart its countdown,
 * whose end makes the next reward ready. Subclasses supply the pictures, the reward and, if they
 * need one, another countdown.
 */
#include "game/objects/buildings/GameUniqueBuilding.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/countdowns/RewardAction.h"
#include "game/objects/views/DropManager.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/tooltips/cards/ToolTipReward.h"
#include "game/tooltips/panels/ToolTipUniqueBuilding.h"
#include "game/tooltips/panels/ToolTipUniqueContent.h"

namespace game {

GameUniqueBuilding::GameUniqueBuilding(std::string name, int x, int y, std::string type, std::string groundType,
                                       int rewardTime, std::string awardGroup, int css, int inhabitants)
    : GameConstructionObject(std::move(name), x, y, std::move(type), std::move(groundType)), _constructionSite(css),
      _rewardTime(rewardTime), _awardGroup(std::move(awardGroup)), _inhabitants(inhabitants) {}

void GameUniqueBuilding::generateReward() {
    _rewardAction = make<RewardAction>(this);
}

void GameUniqueBuilding::onDestroy() {
    // Null when a subclass's generateReward makes a different countdown.
    if (_rewardAction)
        _rewardAction->destroy();
}

void GameUniqueBuilding::initState(IsometricSquare* square) {
    // A square state below BUILT is the stage the site had reached, and building resumes from
    // there.
    if (square->state() < BUILT)
        setConstructionSite(square->state(), parent());
    else
        _constructionLvl = BUILT;
}

void GameUniqueBuilding::startRewardAction(int seconds) {
    _rewardAction->start(seconds);
}

bool GameUniqueBuilding::isRewardReady() const {
    return _rewardAction && _rewardAction->status() == Constants::RS_READY;
}

Ref<ToolTip> GameUniqueBuilding::generateToolTip() {
    if (_isConstructionSite)
        return siteToolTip();

    if (isRewardReady()) {
        const auto toolTip = make<ToolTipReward>(parent());
        toolTip->setIcoName(rewardIcon());
        toolTip->setInfoText(displayName());
        return toolTip;
    }
    const auto toolTip = make<ToolTipUniqueBuilding>(parent());
    toolTip->setInfoText(displayName());
    return toolTip;
}

Ref<ToolTipUniqueContent> GameUniqueBuilding::generateToolTipContent(double, double) {
    return nullptr;
}

Ref<ProgressBar> GameUniqueBuilding::generateProgressBar(const Image& skin, const Image& background) {
    if (needsHammer())
        return hammerBar(skin, background);
    return isRewardReady() ? collectBar(Constants::TT_REWARD_TYPE, skin, background) : nullptr;
}

// The state is judged now, at the end of the action. An upgrade outranks a collection, so a ready
// reward waits until the upgrade is through. If no case fits, nothing is paid or given.
void GameUniqueBuilding::actionComplete() {
    if (upgrading()) {
        if (payForUpgrade())
            completeUpgrade();
    } else if (_isConstructionSite) {
        completeStage();
    } else if (isRewardReady()) {
        // The restart sets the status to not ready before anything is dropped, so one period
        // cannot be collected twice.
        startNextPeriod();
        throwReward();
    }
}

void GameUniqueBuilding::startNextPeriod() {
    payEnergy();
    startRewardAction(_rewardTime);
    removeBubble(Constants::TT_REWARD_TYPE);
}

// Every step costs energy. Steps before the last drop the "construction_gives" group; the last
// brings the celebration and the subclass's constructionFinished instead.
void GameUniqueBuilding::completeStage() {
    payEnergy();
    if (!upgradeConstructionSite(parent())) {
        DropManager::dropGroup(parent(), "construction_gives");
        return;
    }
    celebrate();
    constructionFinished();
}

// Reaching the top level does not finish the site; one more step does. Were the maximum 3, a site
// at level 1 would go to 2, then 3, both returning false, and the third step would return true.
bool GameUniqueBuilding::upgradeConstructionSite(GameObjectSprite* view) {
    if (_constructionLvl < Constants::MAX_CONSTRUCTIONS_LVLS) {
        setConstructionSite(_constructionLvl + 1, view);
        recordLevel();
        return false;
    }

    // Both fields change before the picture is refreshed and the level recorded, so that these see
    // a finished building.
    _isConstructionSite = false;
    _constructionLvl = BUILT;
    view->updateContentBitmap();
    recordLevel();
    recordInInventory();
    // A countdown of 0 seconds by default, so the first reward is ready at the next tick.
    startRewardActionOnNewBuilding();
    reportBuilt();
    TutorialManager::report("hammer", "build_building");
    return true;
}

void GameUniqueBuilding::completeUpgrade() {
    upgrade(parent());
    recordUpgrade();
    reportUpgraded(objectName());
    celebrate();
}

void GameUniqueBuilding::upgrade(GameObjectSprite* view) {
    // Without a further row the building keeps its level, award group and countdown.
    const Xml next = upgradeRow();
    if (!next)
        return;
    // Both are copies of catalogue values, so they must be refreshed along with the row.
    _awardGroup = next.attr("award");
    _rewardTime = next.intAttr("starwingTimer");
    becomeCatalogueRow(next.attr("id"));
    recordInInventory();
    // The old countdown may have ended during the walk, and its bubble would promise what is no longer there.
    _gameScene->toolTipManager()->removeToolTip(view);
    startRewardActionOnNewBuilding();
}

void GameUniqueBuilding::celebrate() const {
    throwReputation();
    PopupManager::instance().addShareWindow(Constants::SHARE_SOURCE_UNIQUE_BUILDING_BUILD, {displayName()});
}

void GameUniqueBuilding::recordInInventory() const {
    SaveManager::inventor()->addGameUniqueBuilding(objectName(), square()->gridPosition());
}

} // namespace game
