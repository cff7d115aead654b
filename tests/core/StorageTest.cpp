/*
 * Checks what survives on disk between runs and what happens when it is damaged, missing or cannot
 * be written. Money is kept twice, in the configuration file and in a device copy outside the
 * private storage, and several tests make the two disagree to see which one counts. Restarting,
 * closing and starting the driver stand for separate runs of the game.
 */
#include "game/core/data/SharedData.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "support/IslandTest.h"
#include "support/ScriptedContext.h"
#include "support/ServicesTest.h"

#include <filesystem>

namespace game {
namespace {

// Reads the file anew, so the tests see what was written and not what the game holds in memory.
Xml storedConfig() {
    return DataManager::loadXML(DataManager::configDir());
}

using DeviceCopy = ServicesTest;

TEST_F(DeviceCopy, KeepsSixDigitsAcrossRuns) {
    // Longer numbers keep their last six digits; negative values and text read as 0.
    for (const auto& [stored, read] : {std::pair{"1250", "1250"}, {"1234567", "234567"}, {"-45", "0"}, {"gold", "0"}}) {
        SharedData::setValue("TVC", stored);
        // Initialising again reads the file back, as a new run would.
        SharedData::init();
        EXPECT_EQ(SharedData::getValue("TVC"), read);
    }
}

TEST_F(DeviceCopy, ADamagedOrOversizedFileCountsAsMissing) {
    const std::string sound = *app().files().read(SharedData::filePath());
    // Well-formed and properly packed, but over a megabyte once unpacked, so the size alone rules
    // it out.
    const std::string huge = "<data><params><TVC/></params>" + std::string(1 << 20, ' ') + "</data>";
    for (const std::string& bytes : {sound.substr(0, sound.size() / 2), std::string("\x0c\xff\xff\xff\xff"),
                                     encodeByteBlock("not compressed"), encodeByteBlock(zlibCompress(huge))}) {
        app().files().write(SharedData::filePath(), bytes);
        SharedData::init();
        // The value is absent, not 0, so a damaged file cannot be mistaken for a balance of
        // nothing.
        EXPECT_EQ(SharedData::getValue("TVC"), std::nullopt);
    }
}

using Configuration = ProfileTest;

TEST_F(Configuration, SeedsItselfFromTheDeviceCopyOnlyWhenItIsLost) {
    EXPECT_EQ(storedConfig().child("data").attr("money"), "100");
    Player::updateMoney(-37);
    // While the configuration exists it wins: 100 - 37 = 63 is kept and the 999 ignored. The
    // seeding further down finds 63, so the device copy has been brought into line by then.
    SharedData::setValue("TVC", "999");
    driver.restart();
    EXPECT_EQ(DataManager::instance().money(), 63);

    const std::string privateStorage = DataManager::userDir();
    driver.close();
    // Deleted after the close, so that nothing the closing game writes can restore it.
    std::filesystem::remove_all(privateStorage);
    driver.start();
    EXPECT_EQ(storedConfig().child("data").attr("money"), "63");
    EXPECT_FALSE(DataManager::newVersion());
}

TEST_F(Configuration, TheOldNameOpensTheOldProfileAfterTheFileWasDamaged) {
    player().values().gold = 4321;
    SaveManager::instance().saveGame();
    app().files().write(DataManager::configDir(), "<data><da");
    driver.restart();
    // The broken configuration has lost the list of players. Entering the same name again leads to
    // the save that is still there.
    enterName();
    EXPECT_EQ(player().gold(), 4321);
    EXPECT_TRUE(Main::instance().game().loadGame());
}

TEST_F(Configuration, AFailedWriteLeavesTheOldFile) {
    // Returning false makes the operation fail. Reading stays possible, which the check below
    // needs.
    app().files().setInterceptor([](auto operation, const auto&) { return operation != FileSystem::Operation::Write; });
    DataManager::instance().setMusic(false);
    EXPECT_EQ(storedConfig().child("sounds").attr("music"), "1");
}

TEST_F(Configuration, ANameThatLeadsElsewhereIsNoProfileAndDeletesNothing) {
    // Each name would resolve to a folder other than one of its own; the last leads into the
    // existing profile's folder.
    for (const char* name : {"..", ".", "../save", "Anne/"}) {
        const Xml config = storedConfig();
        config.child("current").set("name", name);
        // Set in both places, so the bad name is met whether the game reads the current player or
        // the list.
        config.child("players").child(0).set("name", name);
        DataManager::saveXML(DataManager::configDir(), config);
        driver.restart();
        EXPECT_FALSE(Main::instance().game().playerCreated()) << name;
        DataManager::instance().deleteCurrentPlayerFromConfig();
        // Deleting a player removes a folder by name, so the real save has to be still there
        // afterwards.
        EXPECT_TRUE(savedFile("playerStats.xml")) << name;
    }
}

TEST_F(Configuration, ATutorialHoldsBackTheFileButNotTheDeviceCopy) {
    play();
    ASSERT_TRUE(isTutorialRunning());
    Player::updateMoney(5);
    // The configuration waits for the tutorial to end, while the device copy takes the 100 + 5 at
    // once.
    EXPECT_EQ(storedConfig().child("data").attr("money"), "100");
    EXPECT_EQ(SharedData::getValue("TVC"), "105");
}

using Installation = GameTest;

TEST_F(Installation, WithoutItsPricesTheStartStopsAndNamesTheFile) {
    // The installation is copied so that a file can be taken out without touching the real one.
    const std::string copy = driver.dataDir() + "/application/";
    std::filesystem::create_directories(copy);
    for (const char* part : {"xml", "fonts", "application.json"})
        std::filesystem::copy(DataManager::applicationDir() + part, copy + part,
                              std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy + "xml/MarketManager/Prices.xml");
    // The path is captured by value, so the function does not depend on this test's local
    // variable.
    adjustEnvironment(driver, [copy](Environment& environment) { environment.folders.application = copy; });
    try {
        driver.restart();
        FAIL() << "the game started";
    } catch (const drive::Failure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("Prices.xml"));
    }
}

} // namespace
} // namespace game
