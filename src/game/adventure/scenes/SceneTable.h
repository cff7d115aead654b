#pragma once

#include "game/Prelude.h"

namespace game {
class BaseScene;
}

/// Which class plays which scene, and what its files are called. The maps and the quests' shortcuts both start scenes
/// from here. `gameType` is `Constants::HOFD_GAME_TYPE` or `MG_GAME_TYPE`; ids count from 0.
namespace game::SceneTable {

/// A new scene for `GameManager::addHOScene`, never the tutorial's and without a book page. Null for an unknown one.
Ref<BaseScene> makeScene(std::string_view gameType, int mapId, int sceneId);

/// "Island_3_4" or "minigames_0_1", and the same followed by "_lib".
std::string dataName(std::string_view gameType, int mapId, int sceneId);
std::string libraryName(std::string_view gameType, int mapId, int sceneId);

/// Whether the island's scenes are find-the-differences rather than hidden-object scenes.
bool playsDifferences(int mapId);
bool hasMagnifier(int mapId, int sceneId);

/// Where the open profile keeps an unfinished play of the scene.
std::string resumeFile(std::string_view gameType, int mapId, int sceneId);
/// While it is true, entering the scene is free.
bool hasResumeFile(std::string_view gameType, int mapId, int sceneId);

} // namespace game::SceneTable
