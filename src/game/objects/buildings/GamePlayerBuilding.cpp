/*
 * Chooses the house's site pictures, gives its tooltip a picture panel and pays out one random
 * award.
 */
#include "game/objects/buildings/GamePlayerBuilding.h"

#include "game/core/Shortcuts.h"
#include "game/objects/Catalogue.h"
#include "game/objects/views/DropManager.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/quests/Award.h"
#include "game/tooltips/panels/ToolTipUniqueContent.h"

namespace game {

// With a _constructionSite of 3, a name whose digit is 4 gives "csg2", while 3 itself still gives
// "csg1".
std::string GamePlayerBuilding::generatePatern() const {
    return Catalogue::digitAt(objectName(), 2) > _constructionSite ? "csg2" : "csg1";
}

Ref<ToolTipUniqueContent> GamePlayerBuilding::generateToolTipContent(double, double) {
    const auto panel = make<ToolTipUniqueContent>();
    addBitmap(panel, "tt_player_house_ico", "gui");
    return panel;
}

void GamePlayerBuilding::throwReward() {
    const std::vector<Award> awards = Award::fromGroup(awardGroup());
    // An empty group drops nothing and leaves no index to draw.
    if (!awards.empty())
        DropManager::dropRewards(parent(), {awards[randomBelow(static_cast<int>(awards.size()))]});
}

} // namespace game
