/*
 * Plays the game's start with expansion archives that are absent, faulty or valid, and with a
 * scripted extension in place of the download service. The fixture changes the environment or
 * installs the script first and restarts the game afterwards, so that the start runs under the new
 * conditions. Events then go in through hear, and the tests read the outcome from the screen and
 * from the calls the script recorded.
 */
#include "game/bridges/expansion/GoogleConnecter.h"
#include "game/core/Core.h"
#include "game/core/graphics/ZipManager.h"
#include "support/GameTest.h"
#include "support/ScriptedContext.h"
#include "support/StoredZip.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Expansion : GameTest {
    void startWith(std::map<std::string, std::string> settings) {
        adjustEnvironment(driver, [settings](Environment& environment) {
            for (const auto& [name, value] : settings)
                environment.settings[name] = value;
        });
        driver.restart();
        driver.until("bg");
        driver.wait(0.5);
    }

    void startScripted() {
        ScriptedContext::install(driver, GoogleConnecter::CONTEXT_ID);
        startWith({});
    }

    static ScriptedContext& updater() { return ScriptedContext::of(GoogleConnecter::CONTEXT_ID); }

    // The short wait lets the game act on the event before the test looks at the screen.
    void hear(const std::string& code, const std::string& level = {}) {
        updater().post(code, level);
        driver.wait(0.1);
    }
};

TEST_F(Expansion, AbsentArchivesLeadToAFailedDownloadAndOneExit) {
    startWith({{"expansionFiles", "2"}});
    driver.see("exw_dldreq");
    driver.tap("btn_download");
    driver.until("exw_dldfailed");
    driver.see("device_no_download");
    driver.unseen("btn_download");
    EXPECT_EQ(drive::lookFor("btn_exit").size(), 1U);
    driver.tap("btn_exit");
    EXPECT_FALSE(driver.running());
}

TEST_F(Expansion, AnArchiveIsUsedOnlyWhenItsSizeAndFormatAreRight) {
    const std::string stored = zipEntry("lib/extra.pack", "data");
    const std::string path = DataManager::userDir() + "expansion/main.1014001.zip";
    // The first archive is one byte longer than mainSize states, and the second differs from the
    // valid one in its format argument. The valid one comes last, so both refusals are seen before
    // an archive has been accepted.
    for (const std::string& bytes : {stored + "x", zipEntry("lib/extra.pack", "data", 8), stored}) {
        app().files().write(path, bytes);
        startWith({{"expansionFiles", "1"}, {"mainSize", std::to_string(stored.size())}});
        EXPECT_EQ(driver.sees("exw_valfailed"), bytes != stored);
        EXPECT_EQ(driver.sees("menu_enter_name"), bytes == stored);
        EXPECT_EQ(ZipManager::getFile("extra.pack") != nullptr, bytes == stored);
    }
}

TEST_F(Expansion, ADownloadShowsItsProgressAndEndsInTheMenu) {
    startScripted();
    hear("SERVICE_DOWNLOAD_REQUIRED");
    driver.tap("btn_download");
    // The second tap must not reach the service: the list at the end holds startUpdate() once.
    driver.tap("btn_download");
    hear("SERVICE_DOWNLOAD_STARTED");
    // The second field is divided by the third and the rest is ignored. 2 of 3 is 66.67, shown as
    // 66, so the percentage is cut rather than rounded. An empty level gives 0, and 13 of 10 gives
    // 130, so there is no upper limit.
    for (const auto& [level, shown] :
         {std::pair{"1.5;2;3;99;10", "66 %"}, {"", "0 %"}, {"x;35413879;35413879", "100 %"}, {";13;10", "130 %"}}) {
        hear("SERVICE_DOWNLOAD_PROGRESS", level);
        driver.see(shown);
        driver.see("exw_dld");
    }
    hear("SERVICE_DOWNLOAD_COMPLETED");
    driver.see("exw_dldcmp");
    hear("VALIDATION_COMPLETED");
    driver.unseen("gc_bg");
    driver.until("menu_enter_name");
    EXPECT_THAT(updater().takeCalls(), ElementsAre("init(, 0, 1014001, 35413879, 1014001, 13207891)", "startService()",
                                                   "startUpdate()", "validateDownload()"));
}

TEST_F(Expansion, AServiceThatFailsAtOnceStillOffersAnExit) {
    startScripted();
    hear("SERVICE_DOWNLOAD_FAILED", "no licence");
    driver.see("exw_dldfailed");
    driver.see("btn_exit");
}

TEST_F(Expansion, WithoutAnyExtensionTheMenuStillOpens) {
    adjustEnvironment(driver, [](Environment& environment) {
        environment.openExtension = [](const std::string&) { return Ref<ExtensionContext>(); };
    });
    // With no settings to add, this serves as the restart that makes the game meet the missing
    // extension.
    startWith({});
    driver.type("Anne");
    driver.key(Key::Enter);
    driver.until("btn_play_game");
}

} // namespace
} // namespace game
