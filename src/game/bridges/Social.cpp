/*
 * Starts the sharing extension and passes texts to its Twitter and Google+ parts, each with a new
 * notifier that writes to the log.
 */
#include "game/bridges/Social.h"

#include "game/bridges/social/Extension.h"

namespace game {
namespace {

class TwitterNotifier : public ITwitterShareNotifier {
    void onTwitterShareComplete() override { log::debug(2, "tweet sent"); }
    void onTwitterShareFail(const std::string& error) override { log::debug(3, "tweet fail: {}", error); }
};

class GooglePlusNotifier : public IGooglePlusShareNotifier {
    // Success leaves no log line here, unlike a sent tweet.
    void onGooglePlusShareComplete() override {}
    void onGooglePlusShareFail(const std::string& error) override { log::debug(3, "google+ share fail: {}", error); }
};

} // namespace

// The first parameter is unnamed because the Facebook id is not used.
void Social::init(const std::string&, const std::string& twitterApiKey, const std::string& twitterSecretKey) {
    // A reference to the service's own field; with a copy, the new extension would never reach the
    // share methods.
    Ref<Extension>& extension = service<Social>()._extension;
    extension = make<Extension>();
    extension->twitter().init(twitterApiKey, twitterSecretKey);
}

void Social::twitterShare(const std::string& text) {
    // A share before `init` is dropped, and no notifier is made.
    if (Extension* extension = service<Social>()._extension)
        extension->twitter().share(text, std::make_shared<TwitterNotifier>());
}

void Social::googlePlusShare(const std::string& text) {
    if (Extension* extension = service<Social>()._extension)
        extension->googlePlus().share(text, std::make_shared<GooglePlusNotifier>());
}

} // namespace game
