/*
 * Turns a game type, an island and a scene number into the object that plays the scene and into
 * its file names. Names grow from `dataName`: `libraryName` and `resumeName` only add a suffix, so
 * a change to its format also changes where earlier resume files are looked for. `makeScene` and
 * `resumeFile` sort by the same tests, mini-game first and differences second, with hidden objects
 * as the fallback.
 */
#include "game/adventure/scenes/SceneTable.h"

#include "game/adventure/differences/FDIsland.h"
#include "game/adventure/hidden/HOIsland.h"
#include "game/core/data/DataManager.h"
#include "game/minigames/BaseMiniGame.h"

namespace game::SceneTable {
namespace {

bool isMiniGame(std::string_view gameType) {
    return gameType == Constants::MG_GAME_TYPE;
}

std::string resumeName(std::string_view gameType, int mapId, int sceneId) {
    return dataName(gameType, mapId, sceneId) + "_save.xml";
}

} // namespace

Ref<BaseScene> makeScene(std::string_view gameType, int mapId, int sceneId) {
    if (isMiniGame(gameType))
        return BaseMiniGame::makeMiniGame(mapId, sceneId);
    if (playsDifferences(mapId))
        return make<FDIsland>(mapId, sceneId);
    return make<HOIsland>(mapId, sceneId, hasMagnifier(mapId, sceneId));
}

std::string dataName(std::string_view gameType, int mapId, int sceneId) {
    return fmt::format("{}_{}_{}", isMiniGame(gameType) ? "minigames" : "Island", mapId, sceneId);
}

std::string libraryName(std::string_view gameType, int mapId, int sceneId) {
    return dataName(gameType, mapId, sceneId) + "_lib";
}

bool playsDifferences(int mapId) {
    return mapId == 2 || mapId == 4;
}

bool hasMagnifier(int mapId, int sceneId) {
    // Ids count from 0, so on island 3 the magnifier comes with the fifth scene.
    return mapId == 3 && sceneId >= 4;
}

std::string resumeFile(std::string_view gameType, int mapId, int sceneId) {
    const std::string name = resumeName(gameType, mapId, sceneId);
    if (isMiniGame(gameType))
        return DataManager::mgSaveDir() + name;
    return (playsDifferences(mapId) ? DataManager::fdSaveDir() : DataManager::hoSaveDir()) + name;
}

// Looks in all three folders, whereas `resumeFile` picks one. The "Island" or "minigames" prefix
// still keeps the two kinds apart.
bool hasResumeFile(std::string_view gameType, int mapId, int sceneId) {
    const std::string name = resumeName(gameType, mapId, sceneId);
    const std::array folders{DataManager::hoSaveDir(), DataManager::fdSaveDir(), DataManager::mgSaveDir()};
    return std::ranges::any_of(folders, [&](const auto& folder) { return DataManager::fileExists(folder + name); });
}

} // namespace game::SceneTable
