#include "desktop/contexts/QuorvexContext.h"

#include "desktop/contexts/Toast.h"
#include "game/core/Shortcuts.h"

namespace desktop {
namespace {

/// A call that cannot be served: the notice that says so, if any, and the text shown to a player who asked.
struct Refusal {
    std::string_view call;
    std::string_view code;
    std::string_view level;
    std::string_view textId;
};

constexpr Refusal REFUSALS[] = {
    {"inAppPurchase", "PURCHASE_FAIL", "no store", "device_no_store"},
    {"showOffers", "TAKEOVER_FAILED", "", "device_no_offers"},
    {"checkMessages", "MESSAGE_FAILED", "no message service", ""},
    {"bannerAd", "BANNER_ERROR", "no advertising service", ""},
    {"facebookAccess", "FACEBOOK_ERROR", "", ""},
    {"showMoreApps", "", "", "device_unavailable"},
    {"showCustomerSupport", "", "", "device_unavailable"},
};

} // namespace

rt::ExtensionValue QuorvexContext::call(const std::string& name, const Arguments& arguments) {
    if (name == "isFacebookLoggedIn")
        return false;

    if (const auto* refusal = std::ranges::find(REFUSALS, name, &Refusal::call); refusal != std::end(REFUSALS)) {
        if (!refusal->code.empty())
            post(std::string(refusal->code), std::string(refusal->level));
        if (!refusal->textId.empty())
            showToast(game::textOf(refusal->textId));
    } else if (name == "logEvent" || name == "actionComplete") {
        rt::log::debug(2, "{} {}", name, argument<std::string>(arguments, 0));
    } else if (name == "destroy") {
        dropPendingNotices();
    }
    return {};
}

} // namespace desktop
