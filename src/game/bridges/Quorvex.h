#pragma once

#include "game/Prelude.h"
#include "game/bridges/Align.h"

namespace game {

class QuorvexExtension;

/// The game's door to the publisher's SDK: the banner, purchases, the offer wall and analytics. Everything does nothing
/// before `init` and after `destroy`. Purchases and credits arrive later, and are paid to the player by its listeners.
class Quorvex {
public:
    // Analytics events, and the parts that some are made of.
    static constexpr char FLURRY_LOG_OFFERWALL[] = "BUTTON_OFFERWALL";
    static constexpr char FLURRY_LOG_PLAY[] = "BUTTON_PLAY";
    static constexpr char FLURRY_LOG_TUTORIAL_START[] = "PLAYER_START_TUTORIAL";
    static constexpr char FLURRY_LOG_TUTORIAL_FINISH[] = "PLAYER_FINISH_TUTORIAL";
    static constexpr char FLURRY_LOG_PLAYER_LEVEL[] = "PLAYER_LEVEL_";
    static constexpr char FLURRY_LOG_PURCHASE_ITEM[] = "PURCHASE_";
    static constexpr char FLURRY_LOG_BUTTON_PURCHASE[] = "BUTTON_PURCHASE_";
    static constexpr char FLURRY_LOG_LEVEL[] = "LEVEL_";
    static constexpr char FLURRY_LOG_PURCHASE[] = "_PURCHASE_";

    // Pay-per-action ids.
    static constexpr char TAPJOY_ACTION_LEVEL_4[] = "ReachLevel4";
    static constexpr char TAPJOY_ACTION_LEVEL_8[] = "ReachLevel8";
    static constexpr char TAPJOY_ACTION_RETURN_DAY_2[] = "PlayAgainOnNextDay";
    static constexpr char TAPJOY_ACTION_RETURN_DAY_3[] = "PlayAgainOn3rdDay";
    static constexpr char TAPJOY_ACTION_RETURN_DAY_4[] = "PlayAgainOn4thDay";

    static void init();
    static void destroy();

    static void loadAd();
    /// Shows the banner with the point that `align` names at that point of the stage.
    static void showAd(int x = 0, int y = 0, int align = Align::Middle);
    /// The same in the middle of the stage's bottom edge, and in its bottom-left corner.
    static void showAdAtBottom();
    static void showAdAtBottomLeft();
    static void hideAd();

    static void inAppPurchase(const std::string& billingId);
    static void showOffers();
    static void checkMessages();
    static void actionComplete(const std::string& actionId);
    static void logEvent(const std::string& eventName);
    static void showMoreApps();
    static void showCustomerSupport();

    static void facebookAccess();
    static void facebookLogout();
    static void facebookPublishInstall();
    static bool isFacebookLogged();

private:
    static QuorvexExtension* extension();

    Ref<QuorvexExtension> _extension;
};

} // namespace game
