#pragma once

#include "game/Prelude.h"

namespace game {

class Extension;

/// The game's door to the sharing service. The result of a share is only logged.
class Social {
public:
    static void init(const std::string& facebookAppID, const std::string& twitterApiKey,
                     const std::string& twitterSecretKey);

    static void twitterShare(const std::string& text);
    static void googlePlusShare(const std::string& text);

    // Logging in to the social network belongs to the publisher's SDK, so this service does nothing for it.
    static void facebookShare(const std::vector<std::string>& /*parameters*/ = {}) {}
    static void facebookInvite() {}
    static void facebookLogin() {}
    static void facebookLogout() {}
    static bool isFacebookLogged() { return false; }

private:
    Ref<Extension> _extension;
};

} // namespace game
