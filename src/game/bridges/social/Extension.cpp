/*
 * Sends shares to two networks over one bridge and reports each result to the notifier of the
 * latest share. If the bridge is closed, share passes a failure to its own onNotice, so the caller
 * hears of it in the usual way, but before share returns.
 */
#include "game/bridges/social/Extension.h"

namespace game {
namespace {

constexpr char NO_CONTEXT[] = "no context";

} // namespace

void Twitter::init(const std::string& apiKey, const std::string& secretKey) {
    _apiKey = apiKey;
    _secretKey = secretKey;
}

void Twitter::share(const std::string& text, std::shared_ptr<ITwitterShareNotifier> notifier) {
    _notifier = std::move(notifier);
    if (_bridge.isOpen())
        _bridge.call("twitterShare", {_apiKey, _secretKey, text});
    else
        onNotice(TWITTER_SHARE_FAIL, NO_CONTEXT);
}

void Twitter::onNotice(std::string_view code, const std::string& level) const {
    // The copy keeps the notifier alive while it is told, even if it starts another share and so
    // replaces the stored one.
    const auto notifier = _notifier;
    if (notifier && code == TWITTER_SHARE_COMPLETE)
        notifier->onTwitterShareComplete();
    else if (notifier && code == TWITTER_SHARE_FAIL)
        notifier->onTwitterShareFail(level);
}

void GooglePlus::share(const std::string& text, std::shared_ptr<IGooglePlusShareNotifier> notifier) {
    _notifier = std::move(notifier);
    if (_bridge.isOpen())
        _bridge.call("googlePlusShare", {text});
    else
        onNotice(GOOGLE_PLUS_SHARE_FAIL, NO_CONTEXT);
}

void GooglePlus::onNotice(std::string_view code, const std::string& level) const {
    const auto notifier = _notifier;
    if (notifier && code == GOOGLE_PLUS_SHARE_COMPLETE)
        notifier->onGooglePlusShareComplete();
    else if (notifier && code == GOOGLE_PLUS_SHARE_FAIL)
        notifier->onGooglePlusShareFail(level);
}

Extension::Extension() : Bridge(CONTEXT_ID) {
    // The two network members already exist here, so a notice raised by this call can be passed to
    // them.
    call("init");
}

void Extension::onNotice(const std::string& code, const std::string& level) {
    // Both are offered each notice; their codes differ, so at most one of them acts.
    _twitter.onNotice(code, level);
    _googlePlus.onNotice(code, level);
}

} // namespace game
