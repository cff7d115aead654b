/*
 * Keeps the configuration as one XML tree in memory and has its setters write the whole tree back.
 * Loading adopts the stored file or builds a new tree, seeded from the device-wide copy, then
 * settles on a current profile and opens it or prepares for a new one. The getters and setters
 * reach the tree through `section` and `profileRow`, so loadConfig comes before them. The folders
 * of the open profile depend on initSavePaths in the same way.
 */
#include "game/core/data/DataManager.h"

#include "game/core/AppInfo.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/Main.h"
#include "game/core/Shortcuts.h"
#include "game/core/data/SharedData.h"
#include "game/windows/rewards/DailyRewardManager.h"
#include "runtime/data/Json.h"

namespace game {
namespace {

constexpr char STARTING_MONEY[] = "100";

// The keys of the device-wide copy.
constexpr char MONEY_KEY[] = "TVC";
constexpr char SPENT_KEY[] = "TVCO";

// A missing file is an ordinary case and stays silent; only a failed read of an existing one is
// logged. Both give nothing.
std::optional<std::string> readFile(const std::string& path) {
    FileSystem& files = app().files();
    if (!files.exists(path))
        return {};
    auto bytes = files.read(path);
    if (!bytes)
        log::debug(4, "{}", files.lastError());
    return bytes;
}

bool hasFolder(const std::string& profile) {
    // The name is checked first, since an empty one would lead to the folder of all profiles,
    // which may well exist.
    return DataManager::isValidProfileName(profile) &&
           DataManager::fileExists(DataManager::playersSaveDir() + profile + "/");
}

} // namespace

std::string DataManager::applicationDir() {
    return app().files().applicationDir();
}

std::string DataManager::userDir() {
    return app().files().privateDir();
}

void DataManager::init() {
    log::debug(2, "Application folder {}, private storage {}", applicationDir(), userDir());
}

bool DataManager::initSavePaths(const std::string& name) {
    if (!isValidProfileName(name))
        return false;
    instance()._saveDir = playersSaveDir() + name + "/";
    // Comes after the folder is set, as the record belongs to the profile just chosen.
    DailyRewardManager::init();
    return true;
}

bool DataManager::isValidProfileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

bool DataManager::fileExists(const std::string& path) {
    return app().files().exists(path);
}

bool DataManager::deleteDirectoryIfExists(const std::string& path) {
    if (!fileExists(path))
        return false;
    log::debug(3, "Deleting {}", path);
    // A failed removal is only logged, so the result is true even if the folder is still there.
    if (!app().files().removeFolder(path))
        log::debug(4, "{}", app().files().lastError());
    return true;
}

int DataManager::numPlayers() {
    return static_cast<int>(instance().getPlayersList().size());
}

void DataManager::loadConfig() {
    // Null stands for a missing file and a damaged one alike, so either leads to a new
    // configuration.
    if (const Xml config = loadXML(configDir()))
        adoptConfig(config);
    else
        createConfig();

    // A listed name cannot be typed in again, so a damaged choice of profile must not hide the listed ones.
    for (const std::string& listed : getPlayersList())
        if (!hasFolder(getCurrentPlayerName()) && hasFolder(listed))
            section("current").set("name", listed);

    // Read again, since the loop may have changed it. With "A" current but lacking its folder, and
    // "B" listed and having one, "B" is now current, and later names are passed over. That choice
    // is only in the tree until the next save.
    const std::string name = getCurrentPlayerName();
    const bool profileExists = hasFolder(name);
    Main::instance().game().setPlayerCreated(profileExists);
    if (profileExists)
        GameManager::loadPlayer(name);
    else
        GameManager::createPlayer();

    // Repeated at each start, so that the copy follows the file whenever the file could be read.
    SharedData::setValue(MONEY_KEY, std::to_string(money()));
    SharedData::setValue(SPENT_KEY, std::to_string(moneySpentOffline()));
}

void DataManager::adoptConfig(const Xml& config) {
    _configXML = config;
    // Compared before the next line stores the running version; the other way round no change of
    // version would be noticed.
    _newVersion = section("data").attr("lastVersion") != getAppVersion();
    section("data").set("lastVersion", getAppVersion());

    // Null when no profile is current, which the next line allows for.
    const Xml profile = profileRow(getCurrentPlayerName());
    const bool lacksRating = profile && !profile.hasAttr("rateIt");
    if (lacksRating)
        profile.set("rateIt", 0);
    if (_newVersion || lacksRating)
        saveConfig();
}

void DataManager::createConfig() {
    // The root and its first section share the name "data"; `section` searches the children of the
    // root, so it finds the inner one.
    _configXML = Xml::element("data");
    // SharedData::init must have read its file by now, or the starting values are used although a
    // copy exists.
    _configXML.append("data")
        .set("money", SharedData::getValue(MONEY_KEY).value_or(STARTING_MONEY))
        .set("moneySpentOffline", SharedData::getValue(SPENT_KEY).value_or("0"))
        .set("lastVersion", getAppVersion());
    _configXML.append("current").set("name", "");
    _configXML.append("players");
    _configXML.append("sounds").set("sound", 1).set("music", 1);
    saveConfig();
}

void DataManager::saveConfig() {
    // Until a configuration is loaded there is no tree, and a save then leaves the stored file
    // alone.
    if (_configXML)
        saveXML(configDir(), _configXML);
}

std::string DataManager::getAppVersion() const {
    return AppInfo::version();
}

int DataManager::money() const {
    return section("data").intAttr("money");
}

void DataManager::setMoney(int value) {
    section("data").set("money", value);
    // The copy is written even during a tutorial, when saveConfig writes nothing. The tree keeps
    // the new amount for a later save.
    SharedData::setValue(MONEY_KEY, std::to_string(value));
    saveConfig();
}

int DataManager::moneySpentOffline() const {
    return section("data").intAttr("moneySpentOffline");
}

void DataManager::setMoneySpentOffline(int value) {
    section("data").set("moneySpentOffline", value);
    SharedData::setValue(SPENT_KEY, std::to_string(value));
    saveConfig();
}

bool DataManager::sound() const {
    return soundSwitch("sound");
}

void DataManager::setSound(bool on) {
    section("sounds").set("sound", on ? 1 : 0);
    saveConfig();
}

bool DataManager::music() const {
    return soundSwitch("music");
}

void DataManager::setMusic(bool on) {
    section("sounds").set("music", on ? 1 : 0);
    saveConfig();
}

bool DataManager::rateIt() const {
    return profileRow(getCurrentPlayerName()).intAttr("rateIt") != 0;
}

void DataManager::setRateIt(bool rated) {
    profileRow(getCurrentPlayerName()).set("rateIt", rated ? 1 : 0);
    saveConfig();
}

void DataManager::addPlayerToConfig(const std::string& name) {
    // The name should have passed isValidProfileName; any other would read back from
    // getCurrentPlayerName as "".
    section("current").set("name", name);
    section("players").append("player").set("name", name).set("date", "").set("rateIt", 0);
    saveConfig();
}

void DataManager::deleteCurrentPlayerFromConfig() {
    const std::string name = getCurrentPlayerName();
    // With an empty name the deletion below would aim at the folder that holds all profiles.
    if (name.empty())
        return;
    deleteDirectoryIfExists(playersSaveDir() + name);
    profileRow(name).remove();
    // The row is gone by now, so child 0 is the first of those that remain: of "A", "B" and "C",
    // deleting "A" selects "B".
    section("current").set("name", section("players").child(0).attr("name"));
    saveConfig();
}

bool DataManager::changeCurrentPlayer(const std::string& name) {
    // Only a listed name is accepted. The change is merely recorded: no player is loaded, and the
    // profile folders stay where initSavePaths put them.
    if (!profileRow(name))
        return false;
    section("current").set("name", name);
    saveConfig();
    return true;
}

std::vector<std::string> DataManager::getPlayersList() const {
    std::vector<std::string> names;
    for (const Xml& row : section("players").children())
        names.push_back(row.attr("name"));
    return names;
}

std::string DataManager::getCurrentPlayerName() const {
    // The name becomes a path, also for deleting, so one that could lead elsewhere counts as none.
    const std::string name = section("current").attr("name");
    return isValidProfileName(name) ? name : "";
}

Xml DataManager::loadXML(const std::string& path) {
    const auto text = readFile(path);
    if (!text)
        return {};
    std::string error;
    Xml document = Xml::parse(*text, &error);
    if (!document)
        log::debug(4, "Cannot parse {}: {}", path, error);
    return document;
}

std::optional<Json> DataManager::loadJSON(const std::string& path) {
    const auto text = readFile(path);
    if (!text)
        return {};
    auto value = parseJson(*text);
    if (!value)
        log::debug(4, "Cannot parse {}", path);
    return value;
}

void DataManager::saveXML(const std::string& path, const Xml& document) {
    // The test sits here so that it covers the configuration and any other document passed in. The
    // caller's tree keeps its changes, and only the file lags behind.
    if (isTutorialRunning())
        log::debug(3, "Not writing {} during a tutorial", path);
    else if (!app().files().write(path, document.toString()))
        log::debug(4, "{}", app().files().lastError());
}

/// A section that the file lacks is added, so that what is set in it is not lost.
Xml DataManager::section(std::string_view name) const {
    // The result is a handle into the tree, so setting an attribute on it changes the
    // configuration itself. It is null only while no configuration is loaded.
    const Xml found = _configXML.child(name);
    return found || !_configXML ? found : _configXML.append(name);
}

Xml DataManager::profileRow(const std::string& name) const {
    // Null for a name that is not listed; changeCurrentPlayer uses that as its test.
    return section("players").find("player", "name", name);
}

bool DataManager::soundSwitch(std::string_view name) const {
    const Xml sounds = section("sounds");
    // A switch that the file lacks counts as on.
    return !sounds.hasAttr(name) || sounds.intAttr(name) != 0;
}

} // namespace game
