#include "game/quests/tasks/BuildingsTask.h"

#include "game/core/Core.h"
#include "game/objects/harbour/Harbour.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/quests/TaskEvents.h"
#include "game/quests/tasks/SimpleTasks.h"

namespace game {
namespace {

/// The id of a unique building is its two-letter type followed by its level: "bp2_3x3".
constexpr int LEVEL_AT = 2;

int topLevelOf(std::string_view id) {
    if (id.starts_with(Constants::PLAYER_BUILDING))
        return 6;
    if (id.starts_with(Constants::CITYHALL_BUILDING))
        return 3;
    return id.starts_with(Constants::MINIGAME_BUILDINGS) ? 1 : 0;
}

} // namespace

void BuildingsTask::update(int value, const std::string& detail, const std::vector<std::string>& kinds) {
    for (const std::string& kind : kinds) {
        if (kind == type() && detail == this->detail())
            count(value);
        else if (type() == TaskEvents::BUILDINGS_QUANTITY && oneOfAKindStands())
            count(1);
    }
}

void BuildingsTask::checkState(bool bySave) {
    if (type() == TaskEvents::BUILDINGS_QUANTITY) {
        const int uncounted = isOneOfAKind() ? int(oneOfAKindStands()) : standingCount() - _currentValue;
        if (uncounted > 0)
            count(uncounted, bySave);
    }
    ReversibleTask::checkState(bySave);
}

bool BuildingsTask::isOneOfAKind() const {
    return detail().starts_with(Constants::SHIPYARD) || topLevelOf(detail()) > 0;
}

bool BuildingsTask::oneOfAKindStands() const {
    if (detail().starts_with(Constants::SHIPYARD))
        return levelInName(detail()) <= harbour::shipyardLevel();
    if (std::ssize(detail()) <= LEVEL_AT)
        return false;

    std::string id = detail();
    for (int level = std::max(1, parseInt(id.substr(LEVEL_AT, 1))); level <= topLevelOf(id); ++level) {
        id.replace(LEVEL_AT, 1, std::to_string(level));
        if (SaveManager::inventor()->getAmountByName(id, "building") > 0)
            return true;
    }
    return false;
}

int BuildingsTask::standingCount() const {
    const Xml catalogue = dataFile("Buildings.xml");
    for (std::string id = detail(); !id.empty(); id = catalogue.find("asset", "id", id).attr("upgradeId"))
        if (const int standing = SaveManager::inventor()->getAmountByName(id); standing > _currentValue)
            return standing;
    return 0;
}

} // namespace game
