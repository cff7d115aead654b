/*
 * Builds one advanced profile, keeps all its files in memory, and then tries the game on a copy in
 * which a single file is mutated. `Trials` does the first part in its constructor and one trial in
 * each `runOne`, with the application closed whenever the data folder is rewritten. One generator,
 * seeded from the command line, picks both the file and the mutation, so a run can be repeated. A
 * `Failure` leaves `runOne` with the trial's description in front and ends the run.
 */
#include "damage/Mutations.h"
#include "desktop/Program.h"
#include "drive/Profiles.h"
#include "game/adventure/scenes/BaseScene.h"
#include "game/adventure/scenes/SceneTable.h"
#include "game/core/Core.h"
#include "game/menu/Menu.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace drive {
namespace {

using namespace game;
namespace fs = std::filesystem;

// Kept beside each resume file, so that a trial which damages that file can enter the same scene
// again.
struct Place {
    std::string_view gameType;
    int map;
    int scene;
};

/// One scene of each kind that leaves a resume file.
constexpr Place SCENES[] = {{Constants::HOFD_GAME_TYPE, 0, 0},
                            {Constants::HOFD_GAME_TYPE, 2, 0},
                            {Constants::MG_GAME_TYPE, 0, 0},
                            {Constants::MG_GAME_TYPE, 0, 1}};

void enterScene(Driver& driver, const Place& place) {
    GameManager::instance().addHOScene(SceneTable::makeScene(place.gameType, place.map, place.scene));
    awaitScreen(driver);
    closeWindows(driver);
    // Only a scene that shows this picture needs the tap and the twelve simulated seconds;
    // elsewhere the taps below follow at once.
    if (driver.sees("mg_0_1_spin")) {
        driver.tap("mg_0_1_spin");
        driver.wait(12);
    }
    for (const Point point : {Point{390, 180}, Point{460, 270}, Point{640, 190}})
        driver.tap(point);
    driver.wait(2);
}

/// Damages one file of a sound late profile at a time, and plays on it.
class Trials {
public:
    // The game already runs when the body begins, because `_driver` starts it while being
    // constructed.
    Trials(std::uint64_t seed, bool traces) : _random(seed), _traces(traces) {
        makeLateProfile(_driver);
        for (const Place& place : SCENES) {
            enterScene(_driver, place);
            // `playOn` looks this up with a path from the folder listing below, so both must spell
            // the path alike.
            _resumeFiles[SceneTable::resumeFile(place.gameType, place.map, place.scene)] = place;
            _driver.away(1);
            _driver.key(Key::Back);
            awaitScreen(_driver);
        }
        // Read before the close, since the player goes with the application. `checkProfile`
        // measures saved levels against it.
        _level = currentPlayer()->level();
        // This needs the running application for its setting, and has to precede the listing below
        // for the archive to be among the files that can be damaged.
        addArchive();
        _driver.close();

        for (const auto& entry : fs::recursive_directory_iterator(_driver.dataDir()))
            if (entry.is_regular_file())
                _soundFiles[entry.path()] = *_disk.read(entry.path());
    }

    void runOne() {
        // The map is sorted by path, so a draw means the same file in each run: with 40 files, a
        // draw of 83 gives 83 % 40 = 3, the fourth path. The map must not be empty.
        const auto& [path, bytes] = *std::next(_soundFiles.begin(), static_cast<long>(_random() % _soundFiles.size()));
        // This draws from the same generator, so trial 57 can be repeated only by running the 56
        // before it with the same seed.
        const Mutation mutation = mutate(bytes, _random);
        const std::string name = fs::path(path).filename();
        const std::string trial = fmt::format("trial {}, {} {}", ++_trials, name, mutation.description);
        if (_traces)
            fmt::print(stderr, "{}\n", trial);

        // Whatever the last trial saved or set aside must not reach this one.
        _disk.removeFolder(_driver.dataDir());
        for (const auto& [each, sound] : _soundFiles)
            _disk.writeInPlace(each, each == path ? mutation.bytes : sound);
        try {
            // Damaged stats that still parse can hold a lower level, which the game cannot tell
            // from a real one. Only then is a fallen level excused.
            playOn(path, name == "playerStats.xml" && Xml::parse(mutation.bytes));
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}", trial, failure.what()));
        }
    }

private:
    /// A library is itself a ZIP of stored entries, which is all that an archive has to be.
    void addArchive() {
        const std::string archive = *_disk.read(DataManager::libDir() + "progress_bar_skins.pack");
        _archivePath = fmt::format("{}expansion/main.{}.zip", DataManager::userDir(), app().setting("mainCode"));
        _disk.write(_archivePath, archive);
    }

    void playOn(const std::string& damaged, bool mayLoseProgress) {
        // The lambda refers to this call's arguments, so it serves only the start below. The next
        // trial replaces it before starting again.
        _driver.options().adjust = [&, this](Environment& environment) {
            if (damaged != _archivePath)
                return;
            environment.settings["expansionFiles"] = "1";
            // Measured after the damage, so the announced size agrees with the file even when the
            // mutation has changed its length.
            environment.settings["mainSize"] = std::to_string(_disk.size(damaged).value_or(0));
        };
        _driver.start();
        if (getToIsland()) {
            _driver.wait(3);
            _driver.away(4000);
            closeWindows(_driver);
            // Only entering the scene again puts its damaged resume file to use.
            if (_resumeFiles.contains(damaged))
                enterScene(_driver, _resumeFiles[damaged]);
            _driver.away(1);
            checkProfile(mayLoseProgress);
        }
        _driver.close();
        // A name that damage has changed is a missing picture or text, which is a fault but no failure here.
        _driver.takeFaults();
    }

    /// False when the game has rightly stopped at a damaged archive.
    bool getToIsland() {
        _driver.wait(9);
        if (_driver.sees("exw_valfailed"))
            return false;
        // If the damage has cost the game its player, it asks for a name, and the trial goes on
        // with a new profile.
        if (Main::instance().menu()->newPlayerWindow())
            enterName(_driver);
        // The news, which a changed version number opens, or an alert.
        while (_driver.wait(2), _driver.sees("news_header") || stage().overlay().numChildren() > 0)
            _driver.key(Key::Back);
        play(_driver);
        return true;
    }

    void checkProfile(bool mayLoseProgress) const {
        const std::string folder = DataManager::playersSaveDir() + PROFILE_NAME + "/";
        for (const std::string& name : _disk.list(folder)) {
            if (name.starts_with("damaged_"))
                throw Failure("the profile was set aside although a good copy of every file existed");
            // A running tutorial means that the trial fell back to a new profile, so neither this
            // check nor the level check below applies.
            if (name.ends_with(".xml") && !DataManager::loadXML(folder + name) && !isTutorialRunning())
                throw Failure(name + " is unreadable after a save");
        }
        const int saved = DataManager::loadXML(folder + "playerStats.xml").child("experience").intAttr("level");
        if (saved < _level && !mayLoseProgress && !isTutorialRunning())
            throw Failure("the saved level has fallen");
    }

    Driver _driver;
    FileSystem _disk{{}};
    std::mt19937_64 _random;
    bool _traces;
    int _trials = 0;
    int _level = 0;
    std::string _archivePath;
    std::map<std::string, std::string> _soundFiles;
    std::map<std::string, Place> _resumeFiles;
};

} // namespace
} // namespace drive

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int count = 100;
    bool traces = false;
    CLI::App commandLine("Starts Saltcrown on damaged files, and fails if it stumbles or loses a good copy.",
                         "saltcrown-damage");
    commandLine.add_option("--seed", seed, "The same seed gives the same run");
    commandLine.add_option("--count", count, "How many mutations to try");
    commandLine.add_flag("--trace", traces, "Print every mutation");
    // The options are captured by reference because they get their values only when the command
    // line is parsed, after this lambda is made.
    return desktop::runProgram(commandLine, argc, argv, [&] {
        drive::Trials trials(seed, traces);
        for (int done = 0; done < count; ++done)
            trials.runOne();
        // Reached only if no trial threw. With a count of 0 the profile is still built, but
        // nothing is damaged.
        fmt::print("{} mutations survived\n", count);
    });
}
