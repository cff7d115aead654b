/*
 * Checks the bridge to the Quorvex SDK at two depths. The Sdk tests call the bridge directly and
 * compare the calls that arrive at a scripted context, while the Store tests play on an island,
 * tap real buy buttons and post the SDK's answers. The script must be installed before the game
 * restarts. takeCalls also empties the record, so each comparison sees what happened since the one
 * before.
 */
#include "game/bridges/Quorvex.h"
#include "game/bridges/Device.h"
#include "game/bridges/quorvex/QuorvexExtension.h"
#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/windows/rewards/CreditsReceivedWindow.h"
#include "support/IslandTest.h"
#include "support/ScriptedContext.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

ScriptedContext& sdk() {
    return ScriptedContext::of(QuorvexExtension::CONTEXT_ID);
}

using Sdk = BareTest;

TEST_F(Sdk, PlacesTheBannerByItsAnchor) {
    ScriptedContext::install(driver, QuorvexExtension::CONTEXT_ID);
    // The margins fit a banner 50 high at 160 dpi that grows with the dpi: 752 - 50 = 702, and at
    // 240 dpi 752 - 75 = 677. At 120 dpi it is 37.5 high, and 714.5 is expected as 715. Align 5
    // and 10 move it up by half of that, 18.75, so 0 becomes -18 and 100 becomes 81. Align 2, 5
    // and 10 also move it left by 120.
    for (const auto& [dpi, x, y, align, margins] : {std::tuple{160, 0, 752, 1, "0, 702"},
                                                    {240, 0, 752, 1, "0, 677"},
                                                    {120, 640, 752, 2, "520, 715"},
                                                    {120, 0, 0, 5, "-120, -18"},
                                                    {120, 0, 100, 10, "-120, 81"}}) {
        driver.options().launch.dpi = dpi;
        driver.restart();
        Device::init();
        Quorvex::init();
        Quorvex::showAd(x, y, align);
        EXPECT_THAT(sdk().takeCalls(),
                    ElementsAre("init(, {})", "bannerAdVisibility(true)", fmt::format("bannerAdMargins({})", margins)));
    }
}

TEST_F(Sdk, FollowsTheFocusAndIsInertOnceDestroyed) {
    ScriptedContext::install(driver, QuorvexExtension::CONTEXT_ID);
    driver.restart();
    app().setActive(true);
    // The exact list below has no logEvent, so events before init and after destroy must vanish,
    // and the second destroy must not reach the SDK.
    Quorvex::logEvent("too early");
    Quorvex::init();
    driver.away(1);
    Quorvex::destroy();
    Quorvex::destroy();
    Quorvex::logEvent("too late");
    EXPECT_THAT(sdk().takeCalls(), ElementsAre("init(, {})", "pause()", "resume()", "destroy()"));
}

struct Store : IslandTest {
    /// The pages of the market's treasure.
    enum { GUINEAS = 1, GOLD };

    void scriptTheSdk() {
        ScriptedContext::install(driver, QuorvexExtension::CONTEXT_ID);
        playAgain();
    }

    /// Taps the buy button on the tile of a pack.
    void buy(int page, const std::string& pack) {
        GameManager::instance().openMarket(4, page, 0);
        driver.wait(2);
        // The pack's name can label texts as well as its picture. The picture is wanted, because
        // its grandparent is the tile, and the tile tells this pack's button from those of its
        // neighbours.
        const auto named = drive::lookFor(pack);
        const auto picture = std::ranges::find(named, false, &drive::Sighting::isText);
        ASSERT_NE(picture, named.end()) << pack;
        const Sprite* tile = picture->object->parent()->parent();
        for (const auto& seen : drive::lookAtStage())
            if (seen.label.starts_with("m_buy_off") && tile->contains(seen.object))
                return driver.tap(seen.box.center());
        // A fatal failure leaves just this helper, so the calling test still runs on.
        FAIL() << "no button on the tile of " << pack;
    }

    void hear(const std::string& code, const std::string& level = {}) {
        sdk().post(code, level);
        driver.wait(0.1);
    }
};

TEST_F(Store, TheDesktopSellsNothingAndSaysSo) {
    buy(GUINEAS, "money_pack_1");
    driver.wait(0.5);
    driver.see("device_no_store");
    EXPECT_THAT(app().debugLines(), Contains(HasSubstr("logEvent BUTTON_PURCHASE_MONEY_PACK_01")));
    // The tapped button is logged as BUTTON_PURCHASE_, which this pattern does not match because
    // PURCHASE_ must follow the space directly.
    EXPECT_THAT(app().debugLines(), Not(Contains(HasSubstr("logEvent PURCHASE_"))));

    buy(GUINEAS, "free_money_pack_1");
    driver.wait(0.5);
    driver.see("device_no_offers");
    EXPECT_EQ(Player::money(), 100);
}

TEST_F(Store, OnlyACompletedPurchaseOfAKnownPackPays) {
    scriptTheSdk();
    buy(GOLD, "gold_pack_3");
    EXPECT_THAT(sdk().takeCalls(), Contains("inAppPurchase(gold_pack_03)"));
    hear("PURCHASE_CANCEL", "gold_pack_03");
    hear("PURCHASE_FAIL", "gold_pack_03");
    // Two known packs, one unknown and an empty id. The unknown one must still be logged, as the
    // list below shows.
    for (const char* billingId : {"gold_pack_03", "money_pack_01", "gold_pack_99", ""})
        hear("PURCHASE_COMPLETE", billingId);

    EXPECT_EQ(player().gold(), 15750);
    // The desktop test shows a purse of 100 guineas when nothing is bought, so money_pack_01
    // accounts for 20.
    EXPECT_EQ(Player::money(), 120);
    EXPECT_THAT(sdk().takeCalls(),
                IsSupersetOf({"logEvent(PURCHASE_GOLD_PACK_03)", "logEvent(LEVEL_1_PURCHASE_GOLD_PACK_03)",
                              "logEvent(PURCHASE_GOLD_PACK_99)"}));
}

TEST_F(Store, LeavingTheOfferWallFetchesItsCredits) {
    scriptTheSdk();
    Quorvex::showOffers();
    // Drops the calls made by the start and by showOffers, so that the next list holds just the
    // answer to the dismissal.
    sdk().takeCalls();
    hear("TAKEOVER_DISMISSED");
    EXPECT_THAT(sdk().takeCalls(), ElementsAre("checkMessages()"));
    hear("MESSAGE_CREDITS_RECEIVED", "11");
    hear("MESSAGE_CREDITS_RECEIVED", "0");
    EXPECT_EQ(Player::money(), 111);
    // Both messages queue a window, even the one with 0 credits, while the money rises by 11
    // alone.
    EXPECT_EQ(queued<CreditsReceivedWindow>(), 2);
}

} // namespace
} // namespace game
