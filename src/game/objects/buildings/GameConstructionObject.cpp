/*
 * Supplies the steps that buildings and decorations combine into their own jobs: site pictures,
 * hammer, collecting and feeding bars, paying for an upgrade, and the records and reports at the
 * end. A subclass starts a bar when the avatar arrives and calls the paying and recording steps
 * when the bar has run out. The site flag, the level and the pending upgrade are the state that
 * ties the two halves together.
 */
#include "game/objects/buildings/GameConstructionObject.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/Catalogue.h"
#include "game/objects/views/DropManager.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/MarketBuffor.h"
#include "game/quests/TaskEvents.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/tooltips/cards/ToolTipConstruction.h"
#include "game/tooltips/cards/ToolTipFeed.h"

namespace game {

void GameConstructionObject::setConstructionSite(int level, GameObjectSprite* view) {
    _isConstructionSite = true;
    // Set before the picture's name is built, because the name contains the level.
    _constructionLvl = level;
    _constructionSiteName = sitePictureName();
    const Point offset = Catalogue::offsetOf(_constructionSiteName);
    view->setContentBitmap(_constructionSiteName, offset.x, offset.y);
}

std::string GameConstructionObject::sitePictureName() const {
    // With ground type "g" at stage 2, a single square gives "csg11_2", and a 3 by 3 site gives
    // "csg33_2_3x3".
    if (sizeX() == 1 && sizeY() == 1)
        return fmt::format("cs{}11_{}", groundType(), _constructionLvl);
    return fmt::format("cs{}{}{}{}", groundType(), sizeX(), sizeY(), stageSuffix());
}

std::string GameConstructionObject::stageSuffix() const {
    return fmt::format("_{}_{}x{}", _constructionLvl, sizeX(), sizeY());
}

int GameConstructionObject::countSelectionLimit() const {
    // A site can be queued once for each step it still lacks, a finished building once. Two levels
    // short of BUILT with one entry queued leaves 1; the floor at 0 covers a queue longer than the
    // steps left.
    const int capacity = _isConstructionSite ? BUILT - _constructionLvl : 1;
    return std::max(0, capacity - queuedEntries());
}

// The next level

void GameConstructionObject::upgrade(GameObjectSprite*) {}

bool GameConstructionObject::isUpgradeAvailable() const {
    // A next row without a price does not count, since payForUpgrade() would have nothing to
    // charge.
    return upgradeRow() && Catalogue::hasPrice(priceName(Constants::PRICE_UPGRADE));
}

int GameConstructionObject::getLevel() const {
    return upgradeRow().intAttr("level");
}

void GameConstructionObject::unlockUpgrade() const {
    SaveManager::market()->unlockItem(getUpgradeIcoName());
}

Image GameConstructionObject::getUpgradeIco() const {
    return imageOf(getUpgradeIcoName(), "objects");
}

std::string GameConstructionObject::getUpgradeIcoName() const {
    return marketRow().attr("upgradeId");
}

std::string GameConstructionObject::getUpgradeName() const {
    const std::string id = getUpgradeIcoName();
    // At the top level the id is empty, and no text is looked up for it.
    return id.empty() ? "" : textOf(id);
}

int GameConstructionObject::getRepoAward() const {
    return marketRow().intAttr("repoAward");
}

bool GameConstructionObject::payForUpgrade() {
    const Price price = upgradePrice();
    // Cleared whether or not the payment succeeds; otherwise GameBuilding::job() would go on
    // putting the upgrade before all other work.
    setUpgrading(false);
    // The price was covered when the upgrade was ordered, but the player may have spent it during the walk.
    if (!currentPlayer()->checkAvailability(price))
        return false;
    payEnergy();
    currentPlayer()->updatePlayerBuyStats(price);
    return true;
}

// Work bars and tooltips

Ref<ProgressBar> GameConstructionObject::hammerBar(const Image& skin, const Image& background) {
    // Upgrades and building steps share this bar, so a missing hammer must also cancel a pending
    // upgrade. On a plain site the flag is simply cleared again.
    if (!currentPlayer()->useHammer()) {
        setUpgrading(false);
        return nullptr;
    }
    parent()->playEffect("buildingEffect", 2, EFFECT_OFFSET_Y);
    return workBar(skin, background, Constants::CREATING_BUILDING_DURATION, Constants::PA_BUILDING);
}

Ref<ProgressBar> GameConstructionObject::collectBar(int bubbleType, const Image& skin, const Image& background) {
    // The bubble is only hidden while the bar runs; removeBubble() takes it away once the work has
    // been done.
    _gameScene->toolTipManager()->hideInfoToolTip(parent(), bubbleType);
    return workBar(skin, background, Constants::COLLECTING_DURATION, Constants::PA_COLLECTING);
}

Ref<ProgressBar> GameConstructionObject::feedBar(const Image& skin, const Image& background) {
    _gameScene->toolTipManager()->hideInfoToolTip(parent(), Constants::TT_FEED_TYPE);
    return workBar(skin, background, Constants::FEEDING_DURATION, Constants::PA_FEEDING);
}

Ref<ToolTip> GameConstructionObject::siteToolTip() const {
    const auto toolTip = make<ToolTipConstruction>(parent());
    toolTip->setInfoText(displayName());
    toolTip->setHintText(textOf("build"));
    toolTip->setIco("tt_const_hammer_ico", "gui");
    return toolTip;
}

Ref<ToolTip> GameConstructionObject::feedToolTip() const {
    const auto toolTip = make<ToolTipFeed>(parent());
    toolTip->setInfoText(displayName());
    return toolTip;
}

// Feeding

void GameConstructionObject::arriveWithFood() {
    // Food is passed as a signed change, hence the minus. Nothing is taken yet: serveMeal() pays
    // when the bar is done.
    if (currentPlayer()->checkFood(-Constants::FEEDING_COST))
        _gameScene->addProgressBar(parent());
    else
        GameManager::breakActionsQueue(parent());
}

// The countdown to restart differs between kinds of building, so the caller hands it in;
// GameBuilding passes one that starts its _feedTime. The restart comes before the report, so a
// save caused by the report finds the building fed.
void GameConstructionObject::serveMeal(const std::function<void()>& restart) {
    currentPlayer()->updateFood(-Constants::FEEDING_COST);
    restart();
    removeBubble(Constants::TT_FEED_TYPE);
    _gameScene->inform(1, objectName(), {TaskEvents::GROUP_FEEDING});
    DropManager::dropGroup(parent(), "feed_gives");
}

// Records and reports. A report can end a quest and so cause a save, which is why callers write their records first.

void GameConstructionObject::recordLevel() const {
    // The mirror state is handed back as it was, so only the level changes.
    square()->recordState(_constructionLvl, square()->mirrorState());
}

void GameConstructionObject::recordUpgrade() const {
    parent()->updateContentBitmap();
    // Stores the current name, so it must run after the object has become its next level.
    square()->xmlData().set("fg", objectName());
}

void GameConstructionObject::reportBuilt() const {
    using namespace TaskEvents;
    _gameScene->inform(1, objectName(), {BUILDINGS_QUANTITY, BUILDINGS_NEW, BUILDINGS_NEW_BUILD});
}

void GameConstructionObject::reportUpgraded(const std::string& name) const {
    using namespace TaskEvents;
    _gameScene->inform(1, name, {BUILDINGS_QUANTITY, BUILDINGS_NEW, BUILDINGS_NEW_UPGRADE});
}

void GameConstructionObject::throwReputation() const {
    // The award comes from the present market row, so after an upgrade it is the new level's.
    DropManager::dropResource(parent(), "constructionsite_repo", "reputation1#rep", getRepoAward());
}

void GameConstructionObject::removeBubble(int type) const {
    _gameScene->toolTipManager()->removeToolTip(parent(), type);
}

} // namespace game
