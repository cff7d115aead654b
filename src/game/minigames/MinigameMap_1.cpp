/*
 * Adapts the adventure map to the mini-games: it names the data files to use, places two buttons,
 * and hands a chosen scene to BaseMiniGame::addMiniGame together with the id of this map.
 */
#include "game/minigames/MinigameMap_1.h"

#include "game/adventure/maps/hoPanel.h"
#include "game/core/Core.h"
#include "game/minigames/BaseMiniGame.h"

namespace game {

MinigameMap_1::MinigameMap_1(int stageWidth, int stageHeight, int mapId)
    : AdventureScene(stageWidth, stageHeight, mapId,
                     {Constants::MG_GAME_TYPE, "MiniGames.xml", "memoryGameSceneObjects.xml", "game"}) {}

double MinigameMap_1::setButtons(const MapArt& art) {
    addMapButton(art, "inventorIco", 1, 0, &MinigameMap_1::onInventorButtonClicked);
    return addMapButton(art, "homeIco", 0, 0, &MinigameMap_1::onHomeButtonClicked)->y();
}

void MinigameMap_1::createPanelsAndIcons(const MapArt& art) {
    AdventureScene::createPanelsAndIcons(art);
    // Runs after the base class has made its panels. A map that already has SCENES_AMOUNT scenes
    // gets no locked one.
    if (art.sceneCount() < Constants::SCENES_AMOUNT)
        addPanel(art, art.sceneCount() - 1, false)->lockAsComingSoon(art);
}

void MinigameMap_1::openScene(int id) {
    BaseMiniGame::addMiniGame(mapId(), id);
}

} // namespace game
