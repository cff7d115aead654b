/*
 * Shows a mini-game building's name, feeding countdown and picture, with a button that opens its
 * map. The tap handler takes the map's number from the building's special action data, asks the
 * adventure manager for that map and passes it to the game manager.
 */
#include "game/tooltips/panels/ToolTipMiniGameBuilding.h"

#include "game/adventure/maps/AdventureSceneManager.h"
#include "game/core/Core.h"
#include "game/objects/buildings/GameMiniGameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/tooltips/CountdownText.h"

namespace game {

namespace {

namespace layout {
constexpr double TITLE_Y = 26;
constexpr double TITLE_ROOM = 184;
constexpr double COUNTDOWN_Y = 58;
constexpr Rect ICON{75, 113, 120, 114};
constexpr double PLAY_Y = 253;
} // namespace layout

} // namespace

void ToolTipMiniGameBuilding::create() {
    // The result is used without a test, so this tooltip must be assigned to a mini-game building.
    const auto* building = as<GameMiniGameBuilding>(assignedObject()->gameObject());
    addBackground("tt_sh_bg");
    // Long translations are shrunk to the title's room instead of running over the frame.
    addText(this, toUpper(textOf(building->objectName())), "TT_SH_TITLE", {centerX(), layout::TITLE_Y})
        ->shrinkToFit(layout::TITLE_ROOM);
    add<CountdownText>(textOf("tt_sh_h") + "\n", building->feedingAction(), "TT_SH_HTIME")
        ->setXY(centerX(), layout::COUNTDOWN_Y);
    fitInto(*addPicture("tt_mg_ico"), layout::ICON);

    // Both button states use the same picture.
    addButton(this, "tt_play_btn_off", "tt_play_btn_off", "gui", {centerX(), layout::PLAY_Y},
              {.text = toUpper(textOf("btn_play")), .style = "TT_H_UPGRADE", .textOffsetY = -2})
        ->addListener(PointerEvent::CLICK, this, &ToolTipMiniGameBuilding::eventPlay);
}

void ToolTipMiniGameBuilding::eventPlay() {
    // The building is looked up again at the tap; nothing is kept from create.
    const auto* building = as<GameMiniGameBuilding>(assignedObject()->gameObject());
    const int mapId = building->specialActionXML().intAttr("sceneID");
    log::debug(2, "play from {}", building->objectName());

    // If there is no such map, the tap leaves a log entry and no scene is added.
    if (AdventureScene* map = AdventureSceneManager::instance().getMap(mapId, Constants::MG_GAME_TYPE))
        GameManager::instance().addAdventureScene(map);
    else
        log::debug(4, "no mini-game map {}", mapId);
}

} // namespace game
