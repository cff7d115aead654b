/*
 * Creates, checks, loads and writes the six documents of a profile as one unit. After init has
 * made the buffers, createGame starts new documents, or validateSaveFiles picks main files or
 * backups for loadBaseData and, later, loadAdditionalData. A save refreshes the documents and
 * hands them to writeFiles, which does nothing until all six are loaded, so a half-loaded profile
 * cannot replace a full one.
 */
#include "game/player/SaveManager.h"

#include "game/bridges/Device.h"
#include "game/bridges/device/Alert.h"
#include "game/core/Shortcuts.h"
#include "game/core/data/DataManager.h"
#include "game/island/GameScene.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/MarketBuffor.h"
#include "game/player/save/SceneBuffor.h"
#include "game/player/save/StatsBuffor.h"
#include "game/player/save/WorldMapBuffor.h"

namespace game {

namespace {

constexpr std::string_view DAMAGED_PREFIX = "damaged_";

// Counts up from 1 to the first free name, so files that were set aside earlier stay where they
// are.
std::string unusedDamagedFolder(const std::string& profileFolder) {
    for (int number = 1;; ++number)
        if (std::string folder = fmt::format("{}{}{}/", profileFolder, DAMAGED_PREFIX, number);
            !app().files().exists(folder))
            return folder;
}

} // namespace

void SaveManager::init() {
    SaveManager& self = instance();
    // The six buffers are made and destroyed together, so _stats stands for all of them here and
    // in buffers().
    if (self._stats)
        return;
    self._folder = DataManager::saveDir();
    self._stats = make<StatsBuffor>(self._folder);
    self._scene = make<SceneBuffor>(self._folder);
    self._inventor = make<InventorBuffor>(self._folder);
    self._market = make<MarketBuffor>(self._folder);
    self._worldMap = make<WorldMapBuffor>(self._folder);
    self._gameplay = make<GamePlayBuffor>(self._folder);
}

void SaveManager::dismantle() {
    _stats.destroyAndReset();
    _scene.destroyAndReset();
    _inventor.destroyAndReset();
    _market.destroyAndReset();
    _worldMap.destroyAndReset();
    _gameplay.destroyAndReset();
    _damagedFilesInTheWay = false;
}

std::vector<SaveBuffor*> SaveManager::buffers() const {
    if (!_stats)
        return {};
    return {_stats, _scene, _inventor, _market, _worldMap, _gameplay};
}

bool SaveManager::holdsSaveFiles(const std::string& folder) {
    return SaveBuffor::fileSet(folder, SAVE_FILES).anyExists() || SaveBuffor::fileSet(folder, BACKUP_FILES).anyExists();
}

void SaveManager::createGame() {
    _loadingMode = SAVE_FILES;
    for (SaveBuffor* buffer : buffers())
        buffer->create();
    if (app().hasQuit())
        return;

    // Must be set before writeFiles, which moves the old files away only while this flag is up.
    _damagedFilesInTheWay = holdsSaveFiles(_folder);
    if (_damagedFilesInTheWay)
        alert("save_damaged");
    writeFiles();
}

bool SaveManager::validateSaveFiles() {
    for (const int mode : {SAVE_FILES, BACKUP_FILES})
        SaveBuffor::fileSet(_folder, mode).settle();
    const bool sound = mainFilesAreSound();
    // One unsound main file switches the loading mode of all six buffers to the backups.
    _loadingMode = sound ? SAVE_FILES : BACKUP_FILES;
    return sound;
}

bool SaveManager::mainFilesAreSound() const {
    return std::ranges::all_of(buffers(), [](const SaveBuffor* buffer) { return buffer->validate(SAVE_FILES); });
}

bool SaveManager::canLoad() const {
    // Judged buffer by buffer: one may have just a sound main file and another just a sound
    // backup.
    return std::ranges::all_of(buffers(), [](const SaveBuffor* buffer) {
        return buffer->validate(SAVE_FILES) || buffer->validate(BACKUP_FILES);
    });
}

void SaveManager::loadBaseData() {
    for (SaveBuffor* buffer : buffers())
        if (buffer != _gameplay)
            buffer->load(_loadingMode);
}

void SaveManager::loadAdditionalData() {
    // A profile that had to be started afresh has its document already, even if it could not be written.
    if (!_gameplay || _gameplay->sourceXML())
        return;
    // This is the last document to load, and writeFiles would have done nothing before it. Now the
    // main files can be rebuilt from what the backups held, and the mode returns to the main
    // files.
    if (_gameplay->load(_loadingMode) && _loadingMode == BACKUP_FILES)
        writeFiles();
    _loadingMode = SAVE_FILES;
}

bool SaveManager::isLoaded() const {
    // all_of is true for an empty list, so the test of _stats is what makes a closed profile count
    // as not loaded.
    return _stats && std::ranges::all_of(buffers(), [](const SaveBuffor* buffer) { return bool(buffer->sourceXML()); });
}

void SaveManager::saveGame() {
    if (!isLoaded() || isTutorialRunning())
        return;
    // Drops are collected before the buffers update, so that what they give is part of this save.
    if (GameScene* island = currentIsland())
        island->collectAllDrops();
    // A drop can finish a quest that starts a tutorial, which has then made its own save.
    if (isTutorialRunning())
        return;

    for (SaveBuffor* buffer : buffers())
        buffer->updateState();
    writeFiles();
    // Guineas that changed hands during a tutorial are not on the disk yet.
    DataManager::instance().saveConfig();
}

void SaveManager::writeFiles() {
    if (!isLoaded())
        return;
    std::vector<SaveFileSet::File> files;
    for (const SaveBuffor* buffer : buffers())
        files.push_back({buffer->sourceXmlName(), buffer->sourceXML().toString()});

    // Each step runs only if the one before it succeeded, so a failed write or check of the main
    // files leaves the backups as they were.
    if (setDamagedFilesAside() && SaveBuffor::fileSet(_folder, SAVE_FILES).replace(files) && mainFilesAreSound() &&
        SaveBuffor::fileSet(_folder, BACKUP_FILES).replace(files)) {
        log::debug(3, "Saved to {}", _folder);
        return;
    }
    log::debug(5, "Could not save to {}: {}", _folder, app().files().lastError());
    // Later failures are logged but not shown to the player again.
    if (!std::exchange(_failureReported, true))
        alert("save_failed");
}

bool SaveManager::setDamagedFilesAside() {
    if (!_damagedFilesInTheWay)
        return true;
    FileSystem& disk = app().files();
    const std::string target = unusedDamagedFolder(_folder);
    if (!disk.makeFolders(target))
        return false;
    // Folders from earlier rounds stay in place. If a move fails, the flag stays up, and the next
    // save tries to move the remaining files into a folder with a new number.
    for (const std::string& name : disk.list(_folder))
        if (!name.starts_with(DAMAGED_PREFIX) && !disk.rename(_folder + name, target + name))
            return false;
    _damagedFilesInTheWay = false;
    return true;
}

void SaveManager::alert(const std::string& textId) {
    // The profile is opened before the texts and the device are.
    after(this, 0,
          [textId] { Device::alert().setMessage(textOf(textId)).setPositiveButton(textOf("alert_ok")).show(); });
}

} // namespace game
