/*
 * Jumps the clock a day back and 3653 days ahead, first by leaving the app and then by a restart,
 * and looks for negative numbers in two save files after each jump.
 */
#include "drive/Profiles.h"
#include "game/player/SaveManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using WallClock = GameTest;

TEST_F(WallClock, SetBackADayOrForwardTenYearsItGivesNoNegativeValue) {
    constexpr double DAY = 86400;
    drive::makeLateProfile(driver);
    const std::string folder = app().files().privateDir() + "save/" + drive::PROFILE_NAME + "/";
    const auto expectSoundSave = [&] {
        driver.wait(3);
        drive::closeWindows(driver);
        SaveManager::instance().saveGame();
        // A negative "goToMarket" is allowed, as -1 is an ordinary value there.
        for (const char* file : {"playerStats.xml", "gamePlay.xml"})
            for (const Xml& row : Xml::parse(*app().files().read(folder + file)).descendants())
                for (const auto& [name, value] : row.attributes())
                    EXPECT_TRUE(parseReal(value) >= 0 || name == "goToMarket") << name << " is " << value;
    };

    // Both jumps run on one profile, so the second starts from what the first left behind.
    for (const double jump : {-DAY, 3653 * DAY}) {
        SCOPED_TRACE(jump);
        driver.away(jump);
        expectSoundSave();
        driver.restart(jump);
        drive::play(driver);
        expectSoundSave();
    }
}

} // namespace
} // namespace game
