#include "desktop/contexts/SocialContext.h"

#include "desktop/contexts/Toast.h"
#include "game/core/Shortcuts.h"

namespace desktop {

rt::ExtensionValue SocialContext::call(const std::string& name, const Arguments&) {
    if (name == "twitterShare" || name == "googlePlusShare") {
        post(name == "twitterShare" ? "TWITTER_SHARE_FAIL" : "GOOGLE_PLUS_SHARE_FAIL", "no sharing service");
        showToast(game::textOf("device_no_sharing"));
    }
    return {};
}

} // namespace desktop
