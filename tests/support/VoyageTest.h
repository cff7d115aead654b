#pragma once

#include "game/core/Constants.h"
#include "support/TownTest.h"

namespace game {

class BaseScene;
class SceneBuffor;
struct SceneResult;

/// A test that leaves the home island for a map or a scene. Paths and ids are those of the adventure islands unless
/// `gameType` is changed.
class VoyageTest : public TownTest {
protected:
    static SceneBuffor& record();
    /// What lies on top of the adventure layer, if it is a `T`.
    template <class T>
    static T* screen() {
        return as<T>(topScreen());
    }

    /// Opens the scene, with its island and the scenes before it.
    void unlock(int mapId, int sceneId);
    void buildFirstShip();

    /// Waits until no switch of screens is under way.
    void settle();
    /// Unlocks the island and shows its map.
    void openMap(int mapId);
    /// Taps the scene's icon on the map shown, and then ENTER.
    void enterFromMap(int sceneId);
    /// Unlocks the scene and starts it for nothing, as a quest's shortcut would.
    template <class T = BaseScene>
    T& start(int mapId, int sceneId) {
        startScene(mapId, sceneId);
        return *screen<T>();
    }
    void tapOn(const DisplayObject& object);
    /// Waits for the results window and gives what it shows.
    SceneResult awaitResults();

    std::string resumeFile(int mapId, int sceneId) const;
    bool hasResumeFile(int mapId, int sceneId) const;
    void writeResumeFile(int mapId, int sceneId, std::string_view text) const;

    std::string gameType = Constants::HOFD_GAME_TYPE;

private:
    static DisplayObject* topScreen();
    void startScene(int mapId, int sceneId);
};

/// Base, combo, time and hint score, then gold and experience.
std::array<int, 6> figuresOf(const SceneResult& result);

} // namespace game
