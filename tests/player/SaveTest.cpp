/*
 * Tests how a profile survives kills, refused file operations, damaged contents and missing files.
 * Six documents belong together and each has a backup; a number stamped into all six shows whether
 * a load gave one whole set or a mixture. The usual path is to save a stamped set, disturb it
 * through the interceptor or by editing files, reopen, and compare the stamps and the folder.
 * Reopening replaces the documents in memory with those on disk, so only what was saved before it
 * counts.
 */
#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/MarketBuffor.h"
#include "game/player/save/SceneBuffor.h"
#include "game/player/save/StatsBuffor.h"
#include "game/player/save/WorldMapBuffor.h"
#include "support/IslandTest.h"

namespace game {
namespace {

using namespace testing;

// The main file names; a backup has the same name after COPY_, which makes twelve files for a
// sound profile.
const std::vector<std::string> FILES{"playerStats.xml", "sceneStats.xml", "inventor.xml",
                                     "unlock.xml",      "worldMap.xml",   "gamePlay.xml"};

class Saves : public ProfileTest {
protected:
    static FileSystem& disk() { return app().files(); }

    /// Marks all six documents with a number, so that a mixed set can be told from a whole one.
    static void stamp(int number) {
        player().values().gold = number;
        for (const Xml& root : stampedRoots())
            root.set("stamp", number);
    }

    // The order is fixed: gold for the player's document, then scenes, inventory, market, world
    // map and gameplay, so a single odd value tells which file it came from.
    static std::vector<int> stamps() {
        std::vector<int> found{player().gold()};
        for (const Xml& root : stampedRoots())
            found.push_back(root.intAttr("stamp"));
        return found;
    }

    static void saveStamped(int number) {
        stamp(number);
        SaveManager::instance().saveGame();
    }

    /// Starts again as after a kill, and loads all six files.
    void reopen() {
        driver.start();
        // Starting alone does not load everything, and until the gameplay file is in, saves write
        // nothing.
        SaveManager::instance().loadAdditionalData();
    }

    /// Saves while `fails` picks the file operations that go wrong, by their number. Gives how many there were.
    static int saveWithFailures(int number, const std::function<bool(int)>& fails) {
        int operations = 0;
        // The interceptor returns true to let an operation go on. It counts in a local variable,
        // so it has to be taken off before this method returns.
        disk().setInterceptor([&](FileSystem::Operation, const std::string&) { return !fails(operations++); });
        saveStamped(number);
        disk().setInterceptor({});
        return operations;
    }

    std::vector<std::string> folderContents(const std::string& folder = "") const {
        std::vector<std::string> names = disk().list(savePath(folder));
        std::erase(names, "daily.json");
        return names;
    }

    void expectTwelveEqualFiles() const {
        EXPECT_THAT(folderContents(), SizeIs(12));
        for (const std::string& file : FILES) {
            EXPECT_TRUE(savedFile(file)) << file;
            EXPECT_TRUE(disk().read(savePath(file)) == disk().read(savePath("COPY_" + file))) << file;
        }
    }

    // Xml is a handle, so the change reaches the document although it is passed as const. Only the
    // named file is written, which leaves its backup as it was.
    void edit(const std::string& file, const std::function<void(const Xml&)>& change) const {
        const Xml document = savedFile(file);
        change(document);
        disk().write(savePath(file), document.toString());
    }

    /// Leaves the main files stamped 2 and the backups stamped 1.
    void letBackupsLag() {
        saveStamped(1);
        std::map<std::string, std::string> backups;
        // After an undisturbed save each main file equals its backup, so the contents of set 1 can
        // be taken from the main files and later written over the backups of set 2.
        for (const std::string& file : FILES)
            backups["COPY_" + file] = *disk().read(savePath(file));
        saveStamped(2);
        for (const auto& [file, contents] : backups)
            disk().write(savePath(file), contents);
    }

private:
    static std::vector<Xml> stampedRoots() {
        return {SaveManager::scene()->sourceXML(), SaveManager::inventor()->sourceXML(),
                SaveManager::market()->sourceXML(), SaveManager::worldMap()->sourceXML(),
                SaveManager::gameplay()->sourceXML()};
    }
};

TEST_F(Saves, ANewProfileHasSixFilesWithBackupsAndStartsOnTheBeach) {
    expectTwelveEqualFiles();
    const Xml stats = savedFile("playerStats.xml");
    EXPECT_THAT(stats.child(0).attributes(),
                ElementsAre(Pair("name", "Anne"), Pair("i", "44"), Pair("j", "10"), Pair("gold", "0"),
                            testing::Key("wood"), testing::Key("woodPlanks"), testing::Key("stone"),
                            testing::Key("stoneBlocks"), testing::Key("linen"), testing::Key("rope"),
                            testing::Key("cloth"), testing::Key("canon"), testing::Key("crytal"),
                            testing::Key("metal")));
    EXPECT_EQ(stats.child("share").attr("date"), "4/0/2027");

    play();
    EXPECT_THAT((std::array{player().level(), player().energy(), player().food(), player().gold(), Player::money()}),
                ElementsAre(1, 15, 10, 0, 100));
    EXPECT_EQ(island().playerObject()->gridPosition(), (GridPoint{44, 10}));
}

TEST_F(Saves, AKillAtAnyFileOperationLeavesTheOldSetOrTheNew) {
    const int operations = saveWithFailures(1, [](int) { return false; });
    ASSERT_GT(operations, 24);

    std::set<int> outcomes;
    // The last round goes one past the final operation and lets the save finish; round 0 stops it
    // before anything is done. So both outcomes must occur.
    for (int last = 0; last <= operations; ++last) {
        for (const bool loseMainFile : {false, true}) {
            SCOPED_TRACE(fmt::format("killed at operation {}, main file lost: {}", last, loseMainFile));
            saveStamped(1);
            saveWithFailures(2, [last](int operation) { return operation >= last; });
            if (loseMainFile) {
                // Taking away one main file and its pending replacement must not yield five files
                // of one set and one of the other.
                disk().remove(savePath("unlock.xml"));
                disk().remove(savePath("unlock.xml.new"));
            }
            reopen();

            ASSERT_THAT(stamps(), AnyOf(Each(1), Each(2)));
            ASSERT_EQ(folderContents().size(), 12u);
            outcomes.insert(player().gold());
        }
    }
    EXPECT_THAT(outcomes, ElementsAre(1, 2));
}

TEST_F(Saves, AnySingleFailureKeepsAWholeSetAndTheNextSaveMakesUpForIt) {
    const int operations = saveWithFailures(1, [](int) { return false; });
    for (int failing = 0; failing < operations; ++failing) {
        SCOPED_TRACE(fmt::format("operation {} fails", failing));
        // Unlike a kill, one refused operation lets the game go on, so its own handling of the
        // failure is put to the test.
        const auto fails = [failing](int operation) { return operation == failing; };
        saveWithFailures(2, fails);
        reopen();
        ASSERT_THAT(stamps(), AnyOf(Each(1), Each(2)));

        saveWithFailures(3, fails);
        // The next good save has to make up for the failed one, down to equal pairs and no
        // leftover files.
        saveStamped(1);
        expectTwelveEqualFiles();
        ASSERT_EQ(savedFile("unlock.xml").intAttr("stamp"), 1);
    }
}

TEST_F(Saves, AnInterruptedSetIsReadWholeEvenFromADiskThatStaysReadOnly) {
    saveStamped(1);
    int renames = 0;
    disk().setInterceptor([&](FileSystem::Operation operation, const std::string&) {
        renames += operation == FileSystem::Operation::Rename;
        // Two renames succeed; the third and whatever follows it are refused, which leaves the new
        // set half put in place.
        return renames < 3;
    });
    saveStamped(2);
    driver.options().adjust = [](rt::Environment& environment) {
        // The restarted game may change nothing on disk, so it has to put the set together while
        // reading. The rule is given through the options because reopen starts the game anew.
        environment.fileInterceptor = [](FileSystem::Operation, const std::string&) { return false; };
    };
    reopen();
    EXPECT_THAT(stamps(), Each(2));
}

TEST_F(Saves, AFailedSaveIsReportedOncePerRun) {
    saveWithFailures(1, [](int) { return true; });
    driver.until("save_failed");
    driver.tap("alert_ok");
    saveWithFailures(1, [](int) { return true; });
    driver.wait(1);
    driver.unseen("save_failed");
}

TEST_F(Saves, AnyUnsoundMainFileRollsAllSixBackAndIsReplaced) {
    const auto removeChild = [](int index) { return [index](const Xml& root) { root.child(index).remove(); }; };
    const auto clearRow = [](const char* name) {
        return [name](const Xml& map) { map.find("square", "fg", name).set("fg", ""); };
    };
    // Each entry leaves readable XML with wrong contents, such as a level of 0, a missing section,
    // a square too few or too many, or a square that lost its object.
    const std::vector<std::pair<std::string, std::function<void(const Xml&)>>> damages{
        {"playerStats.xml", [](const Xml& root) { root.child("experience").set("level", 0); }},
        {"playerStats.xml", [](const Xml& root) { root.removeChildren(); }},
        {"sceneStats.xml", removeChild(1)},
        {"inventor.xml", [](const Xml& root) { root.child("items").child("rods").remove(); }},
        {"inventor.xml", removeChild(2)},
        {"unlock.xml", removeChild(0)},
        {"gamePlay.xml", removeChild(2)},
        {"worldMap.xml", removeChild(7)},
        {"worldMap.xml", [](const Xml& map) { map.append(map.child(0)); }},
        {"worldMap.xml", [](const Xml& map) { map.child(99).set("bkg", "t_1"); }},
        {"worldMap.xml", clearRow("sp_1_7x8")},
        {"worldMap.xml", clearRow("shcsw11_1_1_1x1")},
    };
    for (int number = 0; const auto& [file, damage] : damages) {
        SCOPED_TRACE(fmt::format("damage {} to {}", number++, file));
        letBackupsLag();
        edit(file, damage);
        reopen();
        // One bad file among the mains stamped 2 is enough to bring back all six backups stamped
        // 1, in place of the five sound ones too.
        EXPECT_THAT(stamps(), Each(1));
        expectTwelveEqualFiles();
    }
}

TEST_F(Saves, BrokenTextFallsBackToTheBackupsAndAMissingBackupToItsMainFile) {
    letBackupsLag();
    disk().write(savePath("unlock.xml"), "<market><unl");
    disk().remove(savePath("COPY_inventor.xml"));
    driver.start();
    play();
    // The broken unlock.xml sends the whole profile to the backups. The inventory has none, so its
    // main file, stamped 2, is used: third in the list.
    EXPECT_THAT(stamps(), ElementsAre(1, 1, 2, 1, 1, 1));
    expectTwelveEqualFiles();
}

TEST_F(Saves, OlderFilesGainTheirMissingLastSections) {
    saveStamped(1);
    // The absence of these closing sections counts as an older format and not as damage, so the
    // save files are still used and the sections are added.
    edit("gamePlay.xml", [](const Xml& root) { root.child("updatedElements").remove(); });
    edit("sceneStats.xml", [](const Xml& root) { root.child("minigames").remove(); });
    edit("playerStats.xml", [](const Xml& root) { root.child("share").remove(); });
    driver.start();
    EXPECT_EQ(SaveManager::loadingMode(), SaveManager::SAVE_FILES);
    SaveManager::instance().loadAdditionalData();
    EXPECT_EQ(SaveManager::gameplay()->sourceXML().child(5).name(), "updatedElements");
    EXPECT_EQ(SaveManager::scene()->sourceXML().child(2).attr("available"), "true");
    EXPECT_EQ(player().values().shareRewardDate, "4/0/2027");
}

TEST_F(Saves, AProfileWithoutASoundCopyIsSetAsideAndStartedAfresh) {
    // The second round shows that the earlier folder is kept and the next number is taken.
    for (const std::string folder : {"damaged_1/", "damaged_2/"}) {
        saveStamped(7);
        disk().write(savePath("inventor.xml"), "<data/>");
        disk().write(savePath("COPY_inventor.xml"), "");
        reopen();
        EXPECT_THAT(stamps(), Each(0));
        EXPECT_THAT(folderContents(folder), SizeIs(12));
        EXPECT_EQ(savedFile(folder + "playerStats.xml").child(0).intAttr("gold"), 7);
        driver.until("save_damaged");
    }
}

TEST_F(Saves, DamagedFilesThatCannotBeSetAsideAreNeverWrittenOver) {
    saveStamped(7);
    disk().remove(savePath("unlock.xml"));
    disk().remove(savePath("COPY_unlock.xml"));
    driver.options().adjust = [](rt::Environment& environment) {
        environment.fileInterceptor = [](FileSystem::Operation, const std::string& path) {
            return !contains(path, "damaged_");
        };
    };
    reopen();
    // With the move refused, the old files are the last trace of the profile, so this save must
    // leave them alone and the gold stays 7.
    saveStamped(8);
    EXPECT_EQ(savedFile("playerStats.xml").child(0).intAttr("gold"), 7);
}

TEST_F(Saves, AFolderWithoutSaveFilesIsFilledSilently) {
    for (const std::string& name : folderContents())
        disk().remove(savePath(name));
    reopen();
    driver.wait(1);
    expectTwelveEqualFiles();
    driver.unseen("save_damaged");
}

TEST_F(Saves, TypingTheOldNameAfterTheConfigurationIsLostOpensTheProfile) {
    saveStamped(7);
    disk().remove(DataManager::configDir());
    driver.start();
    // Without the configuration the game no longer knows its profiles and asks for a name; the
    // existing folder is then opened and not filled afresh.
    enterName();
    EXPECT_EQ(player().gold(), 7);
}

TEST_F(Saves, ADamagedCurrentNameFallsBackToAListedProfile) {
    saveStamped(7);
    const Xml config = DataManager::loadXML(DataManager::configDir());
    config.child("current").set("name", "Nobody");
    disk().write(DataManager::configDir(), config.toString());
    driver.start();
    EXPECT_EQ(player().gold(), 7);
}

TEST_F(Saves, NothingIsWrittenBeforeTheGameplayFileIsLoaded) {
    saveStamped(1);
    driver.start();
    // Only the start has run here, so neither this save nor the closing may replace the set
    // stamped 1.
    saveStamped(2);
    driver.close();
    reopen();
    EXPECT_THAT(stamps(), Each(1));
}

TEST_F(Saves, AnAvatarWithoutAPlaceOnLandReturnsToTheBeach) {
    skipTutorials();
    // 42 is a usable square and is kept; 0, -3 and 700 are not, and the avatar goes to {44, 10}.
    for (const auto& [saved, expected] :
         {std::pair("42", GridPoint{42, 10}), {"0", {44, 10}}, {"-3", {44, 10}}, {"700", {44, 10}}}) {
        edit("playerStats.xml", [&](const Xml& root) { root.child(0).set("i", saved); });
        reopen();
        // No island has been entered, so there is no avatar whose place could be written over the
        // saved one.
        SaveManager::instance().saveGame();
        EXPECT_EQ(savedFile("playerStats.xml").child(0).attr("i"), saved)
            << "a save without an avatar keeps its square";
        driver.start();
        play();
        EXPECT_EQ(island().playerObject()->gridPosition(), expected);
    }
}

TEST_F(Saves, DeletingAProfileIgnoresTheNameInItsFile) {
    disk().write(DataManager::playersSaveDir() + "Bonny/keep.txt", "");
    // The file now names another profile, but deletion has to go by the one that was loaded, or
    // Bonny would be lost.
    edit("playerStats.xml", [](const Xml& root) { root.child(0).set("name", "Bonny"); });
    reopen();
    player().deletePlayer();
    EXPECT_THAT(disk().list(DataManager::playersSaveDir()), ElementsAre("Bonny"));
}

TEST_F(Saves, ASecondProfileGetsTheUntouchedStartingMap) {
    // Changes the first profile's map in memory. If it shared that document with the game data,
    // the second profile would start without this tree.
    SaveManager::worldMap()->sourceXML().find("square", "fg", "tut_t_1").set("fg", "");
    Main::instance().game().loadPlayer("Bonny");
    EXPECT_TRUE(dataFile("worldMap.xml").find("square", "fg", "tut_t_1"));
    EXPECT_EQ(dataFile("worldMap.xml"), SaveManager::worldMap()->sourceXML());
}

} // namespace
} // namespace game
