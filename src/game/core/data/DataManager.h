#pragma once

#include "game/Prelude.h"

#include <nlohmann/json_fwd.hpp>

namespace game {

/// The game's door to storage: the folders, the configuration file with its profiles, premium currency and sound
/// switches, and the reading and writing of whole files. Nothing is written through it while a tutorial runs.
class DataManager {
public:
    static DataManager& instance() { return service<DataManager>(); }

    /// Folders end in "/". `configDir` is the configuration file itself.
    static std::string applicationDir();
    static std::string userDir();
    static std::string libDir() { return applicationDir() + "lib/"; }
    static std::string xmlDir() { return applicationDir() + "xml/"; }
    static std::string jsonDir() { return applicationDir() + "json/"; }
    static std::string configDir() { return userDir() + "Config.ini"; }
    static std::string playersSaveDir() { return userDir() + "save/"; }

    /// The open profile's folder and those of its resume files.
    static std::string saveDir() { return instance()._saveDir; }
    static std::string hoSaveDir() { return saveDir() + "ho/"; }
    static std::string fdSaveDir() { return saveDir() + "fd/"; }
    static std::string mgSaveDir() { return saveDir() + "mg/"; }

    static void init();

    /// Points the profile folders at that profile and opens its daily-reward record. False, with nothing changed, for
    /// a name that cannot be a folder.
    static bool initSavePaths(const std::string& name);

    /// A profile's name becomes a folder, so it is not empty, "." or "..", and holds no slash of either kind.
    static bool isValidProfileName(std::string_view name);

    static bool fileExists(const std::string& path);
    /// Tells whether the folder existed.
    static bool deleteDirectoryIfExists(const std::string& path);

    /// Whether this is the first run of a new version, until the news has been shown.
    static bool newVersion() { return instance()._newVersion; }
    static void setNewVersion(bool value) { instance()._newVersion = value; }
    static int numPlayers();

    /// Reads or creates the configuration file, then opens the current profile or prepares for a new one.
    void loadConfig();
    void saveConfig();
    std::string getAppVersion() const;

    /// The premium currency of the device, and the sum spent (0 or negative). Every setter saves.
    int money() const;
    void setMoney(int value);
    int moneySpentOffline() const;
    void setMoneySpentOffline(int value);

    bool sound() const;
    void setSound(bool on);
    bool music() const;
    void setMusic(bool on);

    /// Whether the current profile has rated the game or declined for good.
    bool rateIt() const;
    void setRateIt(bool rated);

    /// Lists a new profile and makes it current.
    void addPlayerToConfig(const std::string& name);
    /// Deletes its folder too; the first remaining profile becomes current.
    void deleteCurrentPlayerFromConfig();
    bool changeCurrentPlayer(const std::string& name);
    std::vector<std::string> getPlayersList() const;
    /// "" when there is none.
    std::string getCurrentPlayerName() const;

    /// Null for a file that is missing, unreadable or malformed.
    static Xml loadXML(const std::string& path);
    /// Nothing in the same cases. Callers include "runtime/data/Json.h".
    static std::optional<nlohmann::ordered_json> loadJSON(const std::string& path);

    /// Replaces the file atomically. During a tutorial, and when the write fails, the old file stays.
    static void saveXML(const std::string& path, const Xml& document);

private:
    void adoptConfig(const Xml& config);
    void createConfig();
    Xml section(std::string_view name) const;
    Xml profileRow(const std::string& name) const;
    bool soundSwitch(std::string_view name) const;

    Xml _configXML;
    std::string _saveDir;
    bool _newVersion = false;
};

} // namespace game
