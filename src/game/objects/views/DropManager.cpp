/*
 * Turns awards into flying drops, with the group and single-resource forms both ending in
 * `dropRewards`. Each award is rolled when it is thrown, but its effect is handed to the drop and
 * takes place only when that drop pays.
 */
#include "game/objects/views/DropManager.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/objects/views/Drop.h"
#include "game/objects/views/GameDisplayObject.h"
#include "game/quests/Award.h"

namespace game {

namespace {

/// Three drops in four land in front of their source, where nothing hides them.
Point landingOffset() {
    // The distance is 80 to 120 pixels. An angle between 0 and pi has a positive sine, which is
    // downwards on the screen and so in front; one time in four half a turn is added and the drop
    // lands behind.
    const double distance = 80 + 40 * randomReal();
    double angle = std::numbers::pi * randomReal();
    if (randomReal() > 0.75)
        angle += std::numbers::pi;
    return Point{std::cos(angle), std::sin(angle)} * distance;
}

} // namespace

void DropManager::dropRewards(const GameDisplayObject* source, std::vector<Award> awards) {
    GameScene* scene = currentIsland();
    const Point origin = source->position();
    // Earlier drops are collected before the new ones join the layer, or the new ones would be
    // paid at once too.
    scene->collectAllDrops();

    for (const Award& award : awards) {
        // An empty effect means that the roll failed, and no drop is made.
        Award::Effect pay = award.rewardPlayer();
        if (!pay)
            continue;
        const auto drop = make<Drop>(award.icon(), award.type(), award.amount(), std::move(pay));
        // `fly` sets the start position and scale, so it runs before the drop becomes visible on
        // its layer.
        drop->fly(origin, origin + landingOffset());
        drop->addToParent(scene->dropLayer());
    }
}

void DropManager::dropGroup(const GameDisplayObject* source, const std::string& group) {
    dropRewards(source, Award::fromGroup(group));
}

void DropManager::dropResource(const GameDisplayObject* source, const std::string& name, const std::string& icon,
                               int amount, const std::string& group) {
    dropRewards(source, {Award(name, icon, std::to_string(amount), 1, group, Constants::RESOURCES_AWARD)});
}

} // namespace game
