/*
 * Declares the SDK's bridge and one listener interface for each kind of notice. A caller passes a
 * listener along with its request, and the extension shares ownership of it until another of its
 * kind replaces it or dispose empties the slots. Social login is split off into a small object
 * that works on the same extension and the same slots.
 */
#pragma once

#include "game/bridges/Bridge.h"

namespace game {

// Hears the FACEBOOK notices. They carry no text to the listener, so an error comes without a
// reason.
class IQuorvexFacebookListener {
public:
    virtual ~IQuorvexFacebookListener() = default;
    virtual void facebookReady() = 0;
    virtual void facebookLogout() = 0;
    virtual void facebookError() = 0;
    virtual void facebookCancel() = 0;
};

// Hears the BANNER notices for the latest loadBannerAd.
class IQuorvexBannerListener {
public:
    virtual ~IQuorvexBannerListener() = default;
    virtual void bannerLoaded() = 0;
    virtual void bannerError(const std::string& text) = 0;
    virtual void bannerClosed() = 0;
};

// Hears how a requested purchase ended. The text of the notice is passed on unchanged, and on
// completion it is taken as the billing id.
class IQuorvexPurchaseListener {
public:
    virtual ~IQuorvexPurchaseListener() = default;
    virtual void purchaseCancel(const std::string& text) = 0;
    virtual void purchaseComplete(const std::string& billingId) = 0;
    virtual void purchaseFail(const std::string& text) = 0;
};

// Hears the TAKEOVER notices that follow showOffers.
class IQuorvexOffersListener {
public:
    virtual ~IQuorvexOffersListener() = default;
    virtual void loadTakeoverFailed() = 0;
    virtual void loadTakeoverFinished() = 0;
    virtual void loadTakeoverDismissed() = 0;
};

// Hears the MESSAGE notices, which can follow showOffers as well as checkMessages.
class IQuorvexMessageListener {
public:
    virtual ~IQuorvexMessageListener() = default;
    virtual void creditsReceived(int credits) = 0;
    virtual void messageReceived(const std::string& text) = 0;
    virtual void messageFailed(const std::string& text) = 0;
};

class QuorvexExtension;

/// The SDK's calls for logging in to the social network. Use it on the spot: it does not hold its extension.
class QuorvexFacebook {
public:
    // Keeps a plain reference, so the extension must live at least as long as this object.
    explicit QuorvexFacebook(QuorvexExtension& extension) : _extension(extension) {}

    void setFacebookListener(std::shared_ptr<IQuorvexFacebookListener> listener) const;
    void access() const;
    void logout() const;
    void publishInstall(const std::string& appID) const;
    bool isLoggedIn() const;

private:
    QuorvexExtension& _extension;
};

/// The publisher's SDK. Its notices go to one listener of each kind, the one given last.
class QuorvexExtension : public Bridge {
public:
    static constexpr char CONTEXT_ID[] = "com.lumoragames.quorvex";

    QuorvexExtension();

    /// Passes the configuration on unread. Without a file that parses, no call is made.
    void init(const std::string& apiKey, const std::string& configurationJSONPath) const;
    void dispose() override;
    std::string sdkVersion() const { return askText("sdkVersion"); }

    void loadBannerAd(const std::string& zone, std::shared_ptr<IQuorvexBannerListener> listener);
    // Sets the visibility and returns nothing; it is not a query.
    void isBannerAdVisible(bool visible) const { call("bannerAdVisibility", {visible}); }
    void setBannerAdMargins(int left, int top) const { call("bannerAdMargins", {left, top}); }

    void requestPurchase(const std::string& item, std::shared_ptr<IQuorvexPurchaseListener> listener);
    void showOffers(std::shared_ptr<IQuorvexOffersListener> offers, std::shared_ptr<IQuorvexMessageListener> messages);
    void checkMessages(std::shared_ptr<IQuorvexMessageListener> listener);

    void actionComplete(const std::string& actionID) const { call("actionComplete", {actionID}); }
    void logEvent(const std::string& eventName) const { call("logEvent", {eventName}); }
    void showMoreApps() const { call("showMoreApps"); }
    void showCustomerSupport() const { call("showCustomerSupport"); }

    // Makes a new object on each call. Nothing is lost with it, since the listener it sets is
    // stored in the extension.
    QuorvexFacebook facebook() { return QuorvexFacebook(*this); }

private:
    // Lets QuorvexFacebook write its listener into the private slots.
    friend class QuorvexFacebook;

    // One slot for each kind, null while there is no listener. Assigning a slot releases the
    // listener that was there, which is destroyed if nobody else holds it.
    struct Listeners {
        std::shared_ptr<IQuorvexBannerListener> banner;
        std::shared_ptr<IQuorvexPurchaseListener> purchase;
        std::shared_ptr<IQuorvexOffersListener> offers;
        std::shared_ptr<IQuorvexMessageListener> message;
        std::shared_ptr<IQuorvexFacebookListener> facebook;
    };

    void onNotice(const std::string& code, const std::string& level) override;

    Listeners _slots;
};

} // namespace game
