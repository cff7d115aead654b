#pragma once

#include "game/Prelude.h"

namespace game {

class GamePlayBuffor;
class InventorBuffor;
class MarketBuffor;
class SaveBuffor;
class SceneBuffor;
class StatsBuffor;
class WorldMapBuffor;

/// Owns the six save buffers of the open profile. Their files are only ever replaced as a whole set, first the main
/// files and then, once those have read back well, the backups; so whenever the game stops, one good set is on the
/// disk.
class SaveManager : public Object {
public:
    static constexpr int BACKUP_FILES = 0;
    static constexpr int SAVE_FILES = 1;

    static SaveManager& instance() { return service<SaveManager>(); }
    /// Makes the buffers for the current save folder, unless they exist.
    static void init();
    /// Whether a profile's folder holds any save file or backup, sound or not. Such a profile is opened, never created.
    static bool holdsSaveFiles(const std::string& folder);

    /// The buffers; null while no profile is open.
    static StatsBuffor* stats() { return instance()._stats.get(); }
    static SceneBuffor* scene() { return instance()._scene.get(); }
    static InventorBuffor* inventor() { return instance()._inventor.get(); }
    static MarketBuffor* market() { return instance()._market.get(); }
    static WorldMapBuffor* worldMap() { return instance()._worldMap.get(); }
    static GamePlayBuffor* gameplay() { return instance()._gameplay.get(); }
    static int loadingMode() { return instance()._loadingMode; }

    /// Writes the files of a new profile. Any that are in the way are set aside, and the player is told.
    void createGame();
    /// Whether every main file is sound. If not, the profile will be loaded from the backups.
    bool validateSaveFiles();
    /// Whether each of the six has a sound copy, main or backup.
    bool canLoad() const;
    void loadBaseData();
    /// The gameplay file, which needs the island.
    void loadAdditionalData();
    /// Does nothing while a tutorial runs, or before the profile is wholly loaded.
    void saveGame();
    /// Closes the buffers without saving.
    void dismantle();

private:
    std::vector<SaveBuffor*> buffers() const;
    bool isLoaded() const;
    bool mainFilesAreSound() const;
    void writeFiles();
    bool setDamagedFilesAside();
    void alert(const std::string& textId);

    std::string _folder;
    Ref<StatsBuffor> _stats;
    Ref<SceneBuffor> _scene;
    Ref<InventorBuffor> _inventor;
    Ref<MarketBuffor> _market;
    Ref<WorldMapBuffor> _worldMap;
    Ref<GamePlayBuffor> _gameplay;
    int _loadingMode = SAVE_FILES;
    /// The folder holds files that could not be loaded, and nothing may be written over them.
    bool _damagedFilesInTheWay = false;
    bool _failureReported = false;
};

} // namespace game
