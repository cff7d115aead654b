/*
 * Runs a building from site to upgraded house by deriving its present job from the site flag, the
 * pending upgrade and the work and feeding countdowns. The avatar's arrival, the progress bar and
 * the finished action all go by job(), so these agree on what is being done. A bar notes its job
 * in _barJob, and actionComplete() carries it out only if it is still the current one. Steps that
 * change the level or name then write to the square and the inventory before they report to the
 * quests.
 */
#include "game/objects/buildings/GameBuilding.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/Catalogue.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/figures/GamePirate.h"
#include "game/objects/views/DropManager.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/quests/Award.h"
#include "game/tooltips/cards/ToolTipCollect.h"
#include "game/tooltips/cards/ToolTipWork.h"
#include "game/tooltips/panels/ToolTipSpecialHouse.h"

namespace game {

namespace {

std::string productPicture(std::string_view processName) {
    constexpr std::pair<std::string_view, int> NUMBERS[] = {{"tt_woodplank", 1},  {"tt_food", 2},  {"tt_crystal", 3},
                                                            {"tt_stoneblock", 5}, {"tt_canon", 6}, {"tt_rope", 7},
                                                            {"tt_cloth", 8},      {"tt_metal", 9}};
    // An exact match picks the number, so "tt_rope" gives "mbw_sb7"; a name outside the table
    // falls back to "mbw_sb0".
    for (const auto& [name, number] : NUMBERS)
        if (name == processName)
            return fmt::format("mbw_sb{}", number);
    return "mbw_sb0";
}

} // namespace

GameBuilding::GameBuilding(std::string name, int x, int y, std::string type, std::string groundType, int inhabitants,
                           int feedTime)
    : GameConstructionObject(std::move(name), x, y, std::move(type), std::move(groundType)), _inhabitants(inhabitants),
      _feedTime(feedTime), _workAction(make<WorkAction>(this)), _feedAction(make<FeedingAction>(this)) {}

void GameBuilding::onDestroy() {
    _workAction->destroy();
    _feedAction->destroy();
    _pirate.destroyAndReset();
}

Xml GameBuilding::prepareXML(const Xml& document) {
    return Catalogue::keepFirst(Catalogue::instance().buildings, document);
}

Xml GameBuilding::typeXML() {
    return Catalogue::instance().buildings;
}

// A stored state below BUILT brings the site back at that stage. Anything from BUILT up is set to
// BUILT itself, since upgrades live in the object's name and not in this level.
void GameBuilding::initState(IsometricSquare* square) {
    if (square->state() < BUILT) {
        setConstructionSite(square->state(), parent());
        return;
    }
    _constructionLvl = BUILT;
    createPirate();
}

void GameBuilding::createPirate() {
    // Both initState() and the last hammer step come here, so an existing pirate is kept and not
    // made twice.
    if (!_pirate)
        _pirate = make<GamePirate>(square());
}

int GameBuilding::getUpgradeInhabitants() const {
    return upgradeRow().intAttr("inhabitants");
}

void GameBuilding::startWorkAction(int seconds, int type) {
    _workAction->start(seconds, type);
}

void GameBuilding::startFeedAction(int seconds) {
    _feedAction->start(seconds);
}

std::string GameBuilding::workActionReward() const {
    if (_workAction->status() != Constants::WS_FINISHED)
        return "";
    return dataFile("specialActions.xml").find("asset", "id", objectName()).attr("award");
}

// The order is the priority: a pending upgrade goes before a finished order, and that before a
// meal. Hunger counts as a job only while no order is running, so a hungry building at work
// answers None here.
GameBuilding::Job GameBuilding::job() const {
    if (upgrading())
        return Job::Upgrade;
    if (_workAction->status() == Constants::WS_FINISHED)
        return Job::Collect;
    if (_feedAction->isHungry() && _workAction->status() == Constants::WS_NOT_WORKING)
        return Job::Feed;
    return _isConstructionSite ? Job::Build : Job::None;
}

// The second test matters for a hungry building whose order is still running: job() is None then,
// yet the building must react to selection.
bool GameBuilding::selectedBehaviour() {
    return job() != Job::None || _feedAction->isHungry();
}

Ref<ToolTip> GameBuilding::generateToolTip() {
    if (_isConstructionSite)
        return siteToolTip();

    // The order's state is tested before hunger, so a hungry building at work shows its work card
    // and not the feeding one.
    if (_workAction->status() == Constants::WS_WORKING) {
        const auto toolTip = make<ToolTipWork>(parent());
        toolTip->setInfoText(displayName());
        return toolTip;
    }
    if (_workAction->status() == Constants::WS_FINISHED) {
        const auto toolTip = make<ToolTipCollect>(parent());
        toolTip->setInfoText(displayName());
        toolTip->setHintText(textOf("collect"));
        toolTip->setIco(productPicture(_workAction->processName()), "gui");
        return toolTip;
    }
    if (_feedAction->isHungry())
        return feedToolTip();

    const Ref<ToolTipHouse> toolTip = idleToolTip();
    toolTip->setInfoText(displayName());
    return toolTip;
}

Ref<ToolTipHouse> GameBuilding::idleToolTip() {
    if (isSpecial())
        return make<ToolTipSpecialHouse>(parent());
    return make<ToolTipHouse>(parent());
}

// Feeding goes through arriveWithFood() because food must be checked before the bar starts. A
// running order is let through although job() is None.
void GameBuilding::eventPlayerAction() {
    if (job() == Job::Feed)
        arriveWithFood();
    else if (job() != Job::None || _workAction->status() == Constants::WS_WORKING)
        GameObject::eventPlayerAction();
    else
        _gameScene->onProgressComplete(); // Fed some other way during the walk.
}

Ref<ProgressBar> GameBuilding::generateProgressBar(const Image& skin, const Image& background) {
    _barJob = job();
    switch (*_barJob) {
    case Job::Upgrade:
    case Job::Build: return hammerBar(skin, background);
    case Job::Collect: return collectBar(Constants::TT_COLLECT_TYPE, skin, background);
    case Job::Feed: return feedBar(skin, background);
    case Job::None: break;
    }
    return nullptr;
}

// The noted job is taken out and cleared in one step, so it cannot leak into the next action. If
// an order finished during a feeding bar, job() has moved from Feed to Collect and nothing is paid
// or given. Without a noted job the comparison is with job() itself and passes.
void GameBuilding::actionComplete() {
    // Only the job that the bar was started for has been checked against the player's means.
    if (std::exchange(_barJob, std::nullopt).value_or(job()) != job())
        return;

    switch (job()) {
    case Job::Upgrade:
        // payForUpgrade() clears the upgrading flag, so job() would answer differently from here
        // on; the switch has already made its choice.
        if (payForUpgrade())
            completeUpgrade();
        break;
    case Job::Collect: collect(); break;
    case Job::Feed: serveMeal([this] { startFeedAction(_feedTime); }); break;
    case Job::Build: completeStage(); break;
    case Job::None: break;
    }
}

void GameBuilding::collect() {
    // Must be read before the status changes: workActionReward() gives "" for anything but
    // WS_FINISHED, and the product would be lost.
    const std::vector<Award> product = finishedProduct();
    payEnergy();
    _workAction->setStatus(Constants::WS_NOT_WORKING);
    removeBubble(Constants::TT_COLLECT_TYPE);
    DropManager::dropRewards(parent(), product);
}

std::vector<Award> GameBuilding::finishedProduct() const {
    // Order types count from 1 and award positions from 0, so type 1 takes position 0, while type
    // 0 gives -1 and yields no awards.
    const int position = _workAction->type() - 1;
    return position < 0 ? std::vector<Award>() : _gameScene->findAwards(workActionReward(), position);
}

void GameBuilding::completeStage() {
    payEnergy();
    const bool built = upgradeConstructionSite(parent());
    recordLevel();
    if (!built) {
        DropManager::dropGroup(parent(), "construction_gives");
        return;
    }
    // Replaces the full feeding period that upgradeConstructionSite() has just started, so a new
    // building begins with no fed time.
    startFeedAction(0);
    reportBuilt();
    throwReputation();
    _gameScene->update();
}

// Below MAX_CONSTRUCTIONS_LVLS a step only shows the next stage and answers false. The step taken
// at that level raises it to BUILT, swaps the site picture for the building's own and enters it in
// the inventory.
bool GameBuilding::upgradeConstructionSite(GameObjectSprite* view) {
    if (_constructionLvl < Constants::MAX_CONSTRUCTIONS_LVLS) {
        setConstructionSite(_constructionLvl + 1, view);
        return false;
    }
    if (_constructionLvl < Constants::MAX_CONSTRUCTIONS_LVLS + Constants::MAX_UPGRADES_LVLS) {
        ++_constructionLvl;
        view->updateContentBitmap();
        recordInInventory();
        startFeedAction(_feedTime);
    }
    _isConstructionSite = false;
    createPirate();
    return true;
}

void GameBuilding::completeUpgrade() {
    upgrade(parent());
    recordUpgrade();
    // Read after upgrade(), so that the row is the new level's; recordUpgrade() likewise needs the
    // new name.
    _inhabitants = marketRow().intAttr("inhabitants");
    removeBubble(Constants::TT_FEED_TYPE);
    startFeedAction(0);
    reportUpgraded(objectName());
    throwReputation();
}

void GameBuilding::upgrade(GameObjectSprite*) {
    // An empty id means the top level, where the object stays as it is.
    if (const std::string next = getUpgradeIcoName(); !next.empty()) {
        becomeCatalogueRow(next);
        recordInInventory();
    }
}

void GameBuilding::recordInInventory() const {
    SaveManager::inventor()->addBuilding(objectName(), square()->gridPosition(), isSpecial());
}

} // namespace game
