/*
 * Checks the calls that leave the game for the device and the notices that come back.
 * ScriptedDevice puts a scripted context in place of the real one, which answers queries from a
 * table, writes down the calls it gets and posts notices as a device would. DesktopDevice runs the
 * alerts, mail and messages that the desktop shows itself. Posted notices are heard after a short
 * wait, so the expectations follow one.
 */
#include "game/bridges/Device.h"
#include "game/bridges/Social.h"
#include "game/bridges/device/DeviceInfo.h"
#include "game/bridges/device/SmallIcon.h"
#include "game/bridges/social/Extension.h"
#include "support/ScriptedContext.h"
#include "support/ServicesTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what it hears.
struct Ear : IAlertDialogListener, IAlertItemListener {
    void positiveCallback() override { heard.emplace_back("yes"); }
    void negativeCallback() override { heard.emplace_back("no"); }
    void neutralCallback() override { heard.emplace_back("later"); }
    void selectedCallback(int index) override { heard.push_back(std::to_string(index)); }

    std::vector<std::string> heard;
};

// The context is installed before the restart, so that the restarted game meets the scripted one;
// only then is the service fetched.
struct ScriptedDevice : BareTest {
    ScriptedDevice() {
        ScriptedContext::install(driver, DeviceInfo::CONTEXT_ID);
        driver.restart();
        service<DeviceInfo>();
    }
    static ScriptedContext& context() { return ScriptedContext::of(DeviceInfo::CONTEXT_ID); }
};

TEST_F(ScriptedDevice, MetricsFollowTheDpiSetting) {
    // The scale is the density times dpi / 160: for 213 it is 1.5 * 1.33125 = 1.996875, and a dpi
    // of 0 counts as 1. The width divides 1280 by it, so 320 dpi gives 320.
    for (const auto& [dpi, density, scale] :
         {std::tuple{120, 0.75, 0.5625}, {0, 1, 1}, {213, 1.5, 1.996875}, {320, 2, 4}}) {
        driver.options().launch.dpi = dpi;
        driver.restart();
        Device::init();
        EXPECT_EQ(Device::density(), density);
        EXPECT_DOUBLE_EQ(Device::width(), 1280 / scale);
    }
}

TEST_F(ScriptedDevice, FetchesFactsWithoutLoggingWhoThePlayerIs) {
    // Accounts arrive as one string split at the semicolon. Each private value contains the same
    // word, so one search of the log covers them all.
    context().answers = {{"serial", "secret-serial"}, {"accounts", "secret-a;secret-b"}, {"os", "Tar"}};
    Device::init();
    EXPECT_THAT(Device::accounts(), ElementsAre("secret-a", "secret-b"));
    EXPECT_THAT(app().debugLines(), Contains(HasSubstr("Tar")));
    EXPECT_THAT(app().debugLines(), Not(Contains(HasSubstr("secret"))));
}

TEST_F(ScriptedDevice, SendsNullForWhatIsAbsentAndAsksNoTimeWithoutAHost) {
    Device::notify(3, "title", "text", ic_dialog_alert, 9);
    Device::email();
    EXPECT_EQ(Device::getServerTime(), -1);
    // The list is exact, so it also shows that asking for the time made no call. Missing parts go
    // out as null in the notice but as empty text in the mail.
    EXPECT_THAT(context().takeCalls(), ElementsAre("notify(3, null, title, text, 16, 17301543, null)", "send(, , )"));
}

TEST_F(ScriptedDevice, ANoticeReachesOnlyTheAlertThatItNames) {
    const auto first = std::make_shared<Ear>();
    const auto second = std::make_shared<Ear>();
    Device::alert().setAlertListener(first);
    Device::alert().setAlertListener(second).setItems({"a", "b"}, second);
    Device::alert();
    // The level starts with the alert's number, counted from 0 in order of creation, and a chosen
    // item follows after a semicolon. Alert 0 has no listener for items, alert 2 has none at all
    // and alert 3 does not exist, so those notices go unheard, as do unreadable numbers and an
    // unknown code.
    for (const auto& [code, level] : {std::pair{"ALERT_POSITIVE", "1"},
                                      {"ALERT_NEUTRAL", "0"},
                                      {"ALERT_NEGATIVE", "1"},
                                      {"ALERT_SELECTED_ITEM", "1;4"},
                                      {"ALERT_SELECTED_ITEM", "0;1"},
                                      {"ALERT_POSITIVE", "2"},
                                      {"ALERT_POSITIVE", "3"},
                                      {"ALERT_POSITIVE", "x"},
                                      {"ALERT_POSITIVE", ""},
                                      {"OTHER", "0"}})
        context().post(code, level);
    driver.wait(0.1);
    EXPECT_THAT(first->heard, ElementsAre("later"));
    EXPECT_THAT(second->heard, ElementsAre("yes", "no", "4"));
}

TEST_F(ScriptedDevice, SharesCarryTheKeysAndTheirResultsAreLogged) {
    ScriptedContext::install(driver, Extension::CONTEXT_ID);
    driver.restart();
    Social::init("id", "key", "hush");
    Social::twitterShare("ahoy");
    Social::googlePlusShare("avast");
    ScriptedContext& social = ScriptedContext::of(Extension::CONTEXT_ID);
    // The key and secret given to init are not sent with it; they travel with each tweet, ahead of
    // the text.
    EXPECT_THAT(social.takeCalls(), ElementsAre("init()", "twitterShare(key, hush, ahoy)", "googlePlusShare(avast)"));
    social.post("TWITTER_SHARE_FAIL", "becalmed");
    driver.wait(0.1);
    EXPECT_THAT(app().debugLines(), Contains(HasSubstr("tweet fail: becalmed")));
}

using DesktopDevice = ServicesTest;

TEST_F(DesktopDevice, ShowsAlertsOneAtATimeAndTakesAllInput) {
    const auto ear = std::make_shared<Ear>();
    const auto beneath = stage().root().add<Button>(Image::filled(50, 50, 0), Image::filled(50, 50, 0));
    // Lies under the alert at the top left, where the tap at 10, 10 lands. It fails the test if an
    // alert lets input through.
    beneath->onClick(beneath, [] { FAIL(); });
    Device::alert()
        .setMessage("one")
        .setPositiveButton("Y")
        .setNegativeButton("N")
        .setCancelable(false)
        .setAlertListener(ear)
        .show();
    Device::alert().setMessage("two").setPositiveButton("Y").setAlertListener(ear).show();
    Device::alert().setItems({"left", "right"}, ear).show();

    driver.tap(Point{10, 10});
    // The first alert is not cancelable, so Back must leave it open and the second one waiting.
    driver.key(Key::Back);
    driver.unseen("two");
    driver.tap("N");
    driver.see("two");
    // The second alert can be cancelled by default. Back closes it without a callback, which is
    // why nothing for it is heard below.
    driver.key(Key::Back);
    driver.tap("right");
    driver.wait(0.1);
    EXPECT_THAT(ear->heard, ElementsAre("no", "1"));
    EXPECT_EQ(stage().overlay().numChildren(), 0);
}

TEST_F(DesktopDevice, HandsMailToTheSystemAndSaysWhatItCannotDo) {
    Device::email("", "a&b", "one\ntwo; $(x)");
    Device::openStorePage();
    EXPECT_THAT(driver.openedUrls(), ElementsAre("mailto:?subject=a%26b&body=one%0Atwo%3B%20%24%28x%29"));
    driver.see("device_unavailable");
    Social::googlePlusShare("ahoy");
    driver.see("device_no_sharing");
    // A new message takes the place of the one on show and does not wait for it to end.
    driver.unseen("device_unavailable");
    driver.wait(3.1);
    driver.unseen("device_no_sharing");
}

} // namespace
} // namespace game
