/*
 * Sends the game's requests to the SDK and hands its notices to the stored listeners. A request
 * that takes a listener fills the slot first and calls the SDK second, so that even an immediate
 * answer finds it. Each notice is offered to every filled slot, and the tell overload for that
 * listener type picks the method by the code. The codes of the five overloads do not overlap, so a
 * notice leads to one listener method at most.
 */
#include "game/bridges/quorvex/QuorvexExtension.h"

#include "game/core/data/DataManager.h"
#include "runtime/data/Json.h"

namespace game {
namespace {

// The overload is chosen by the listener's type. A code of another kind matches no branch and is
// ignored, which lets onNotice offer everything to everyone.
void tell(IQuorvexBannerListener& listener, std::string_view code, const std::string& level) {
    if (code == "BANNER_LOADED")
        listener.bannerLoaded();
    else if (code == "BANNER_ERROR")
        listener.bannerError(level);
    else if (code == "BANNER_CLOSED")
        listener.bannerClosed();
}

void tell(IQuorvexPurchaseListener& listener, std::string_view code, const std::string& level) {
    if (code == "PURCHASE_COMPLETE")
        listener.purchaseComplete(level);
    else if (code == "PURCHASE_FAIL")
        listener.purchaseFail(level);
    else if (code == "PURCHASE_CANCEL")
        listener.purchaseCancel(level);
}

void tell(IQuorvexOffersListener& listener, std::string_view code, const std::string&) {
    if (code == "TAKEOVER_LOADED")
        listener.loadTakeoverFinished();
    else if (code == "TAKEOVER_FAILED")
        listener.loadTakeoverFailed();
    else if (code == "TAKEOVER_DISMISSED")
        listener.loadTakeoverDismissed();
}

void tell(IQuorvexMessageListener& listener, std::string_view code, const std::string& level) {
    if (code == "MESSAGE_TEXT_RECEIVED")
        listener.messageReceived(level);
    else if (code == "MESSAGE_CREDITS_RECEIVED")
        listener.creditsReceived(parseInt(level));
    else if (code == "MESSAGE_FAILED")
        listener.messageFailed(level);
}

void tell(IQuorvexFacebookListener& listener, std::string_view code, const std::string&) {
    if (code == "FACEBOOK_READY")
        listener.facebookReady();
    else if (code == "FACEBOOK_LOGOUT")
        listener.facebookLogout();
    else if (code == "FACEBOOK_ERROR")
        listener.facebookError();
    else if (code == "FACEBOOK_CANCEL")
        listener.facebookCancel();
}

} // namespace

void QuorvexFacebook::setFacebookListener(std::shared_ptr<IQuorvexFacebookListener> listener) const {
    // The listener is kept by the extension, so it outlasts this short-lived object.
    _extension._slots.facebook = std::move(listener);
}

void QuorvexFacebook::access() const {
    _extension.call("facebookAccess");
}

void QuorvexFacebook::logout() const {
    _extension.call("facebookLogout");
}

void QuorvexFacebook::publishInstall(const std::string& appID) const {
    _extension.call("facebookPublishInstall", {appID});
}

bool QuorvexFacebook::isLoggedIn() const {
    return _extension.askFlag("isFacebookLoggedIn");
}

QuorvexExtension::QuorvexExtension() : Bridge(CONTEXT_ID) {
    // Ties the SDK to the application's own life: it resumes and pauses whenever the game is
    // activated or deactivated, without a call from elsewhere.
    app().notices().on(Event::ACTIVATED, this, [this] { call("resume"); });
    app().notices().on(Event::DEACTIVATED, this, [this] { call("pause"); });
}

void QuorvexExtension::init(const std::string& apiKey, const std::string& configurationJSONPath) const {
    // The file is parsed and written out again, so the SDK receives the text of writeJson and not
    // the file's own bytes.
    if (const auto configuration = DataManager::loadJSON(configurationJSONPath))
        call("init", {apiKey, writeJson(*configuration)});
}

void QuorvexExtension::dispose() {
    // The slots are emptied first, so that a notice raised by "destroy" reaches no listener. The
    // call itself has to come before the base class disposes of the bridge.
    _slots = {};
    call("destroy");
    Bridge::dispose();
}

void QuorvexExtension::loadBannerAd(const std::string& zone, std::shared_ptr<IQuorvexBannerListener> listener) {
    _slots.banner = std::move(listener);
    call("bannerAd", {zone});
}

void QuorvexExtension::requestPurchase(const std::string& item, std::shared_ptr<IQuorvexPurchaseListener> listener) {
    _slots.purchase = std::move(listener);
    call("inAppPurchase", {item});
}

void QuorvexExtension::showOffers(std::shared_ptr<IQuorvexOffersListener> offers,
                                  std::shared_ptr<IQuorvexMessageListener> messages) {
    _slots.offers = std::move(offers);
    // The message slot is shared with checkMessages: whichever of the two ran last decides who
    // hears about messages and credits.
    _slots.message = std::move(messages);
    call("showOffers");
}

void QuorvexExtension::checkMessages(std::shared_ptr<IQuorvexMessageListener> listener) {
    _slots.message = std::move(listener);
    call("checkMessages");
}

void QuorvexExtension::onNotice(const std::string& code, const std::string& level) {
    // Each is taken by value, since a listener may replace itself while it is told.
    const auto offer = [&](auto listener) {
        // An empty slot is normal: nothing was requested yet, or the caller passed no listener.
        if (listener)
            tell(*listener, code, level);
    };
    // Each slot is read when its own line runs, so a listener set by an earlier one during this
    // notice is already the one offered here.
    offer(_slots.banner);
    offer(_slots.purchase);
    offer(_slots.offers);
    offer(_slots.message);
    offer(_slots.facebook);
}

} // namespace game
