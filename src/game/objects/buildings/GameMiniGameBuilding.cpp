/*
 * Runs the building on a feeding countdown in place of the base's reward countdown. generateReward
 * fills only _feedingAction, so the base's _rewardAction stays null and its reward branches never
 * apply. The player's action, the progress bar and the completion each ask wantsFood first and
 * hand every other case, hammer steps included, to the base.
 */
#include "game/objects/buildings/GameMiniGameBuilding.h"

#include "game/core/Core.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"
#include "game/tooltips/panels/ToolTipMiniGameBuilding.h"

namespace game {

GameMiniGameBuilding::GameMiniGameBuilding(std::string name, int x, int y, std::string type, std::string groundType,
                                           int rewardTime, std::string awardGroup, int css, int inhabitants,
                                           std::string subType)
    : GameUniqueBuilding(std::move(name), x, y, std::move(type), std::move(groundType), rewardTime,
                         std::move(awardGroup), css, inhabitants),
      _specialActionXML(dataFile("miniGameAction.xml").find("asset", "id", objectName())) {
    // Set in the body because _subType belongs to a base class and cannot stand in this
    // initializer list.
    _subType = std::move(subType);
}

void GameMiniGameBuilding::generateReward() {
    _feedingAction = make<FeedingAction>(this);
}

void GameMiniGameBuilding::onDestroy() {
    _feedingAction->destroy();
    GameUniqueBuilding::onDestroy();
}

// Looks up the row for the current level, so level 2 reads the "patern" with id "2"; a missing or
// empty value gives "csg33".
std::string GameMiniGameBuilding::generatePatern() const {
    const std::string stem = _specialActionXML.find("patern", "id", std::to_string(_constructionLvl)).attr("value");
    return stem.empty() ? "csg33" : stem;
}

void GameMiniGameBuilding::constructionFinished() {
    SaveManager::scene()->unlockIsland(_specialActionXML.intAttr("sceneID"), Constants::MG_GAME_TYPE);
}

// The base version would dereference the null _rewardAction. After the last hammer step it arrives
// here with 0 seconds, so a new building turns hungry at the next tick.
void GameMiniGameBuilding::startRewardAction(int seconds) {
    _feedingAction->start(seconds);
}

// Hammer work comes first: a hungry building that is being upgraded takes no food until the
// upgrade is done.
bool GameMiniGameBuilding::wantsFood() const {
    return !needsHammer() && _feedingAction->isHungry();
}

int GameMiniGameBuilding::countSelectionLimit() const {
    return needsHammer() ? GameUniqueBuilding::countSelectionLimit() : 1;
}

Ref<ToolTip> GameMiniGameBuilding::generateToolTip() {
    if (_isConstructionSite)
        return siteToolTip();
    if (_feedingAction->isHungry())
        return feedToolTip();
    return make<ToolTipMiniGameBuilding>(parent());
}

void GameMiniGameBuilding::eventPlayerAction() {
    if (wantsFood())
        arriveWithFood();
    else
        GameUniqueBuilding::eventPlayerAction();
}

Ref<ProgressBar> GameMiniGameBuilding::generateProgressBar(const Image& skin, const Image& background) {
    return wantsFood() ? feedBar(skin, background) : GameUniqueBuilding::generateProgressBar(skin, background);
}

void GameMiniGameBuilding::actionComplete() {
    if (wantsFood())
        serveMeal([this] { startRewardAction(rewardTime()); });
    else
        GameUniqueBuilding::actionComplete();
}

} // namespace game
