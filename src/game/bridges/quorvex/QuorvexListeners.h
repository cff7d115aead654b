#pragma once

#include "game/bridges/quorvex/QuorvexExtension.h"

// What the game does about the SDK's notices. Only purchases and credits change anything.
namespace game {

/// Pays out the "Cash.xml" row of a completed purchase.
class QuorvexPurchaseListener : public IQuorvexPurchaseListener {
public:
    void purchaseComplete(const std::string& billingId) override;
    void purchaseCancel(const std::string& text) override { log::debug(2, "Purchase cancelled: {}", text); }
    void purchaseFail(const std::string& text) override { log::debug(3, "Purchase failed: {}", text); }

private:
    static void itemPurchased(const std::string& billingId);
};

/// Pays out the credits earned on the offer wall, and says so in a window.
class QuorvexMessageListener : public IQuorvexMessageListener {
public:
    void creditsReceived(int credits) override;
    void messageReceived(const std::string& text) override { log::debug(2, "Publisher's message: {}", text); }
    void messageFailed(const std::string& text) override { log::debug(3, "No messages: {}", text); }
};

/// Asks for credits when the offer wall has been left.
class QuorvexOffersListener : public IQuorvexOffersListener {
public:
    void loadTakeoverDismissed() override;
    void loadTakeoverFailed() override { log::debug(3, "The offer wall failed"); }
    void loadTakeoverFinished() override { log::debug(2, "The offer wall has loaded"); }
};

class QuorvexAdListener : public IQuorvexBannerListener {
public:
    void bannerLoaded() override { log::debug(2, "The banner has loaded"); }
    void bannerError(const std::string& text) override { log::debug(3, "No banner: {}", text); }
    void bannerClosed() override { log::debug(2, "The banner was closed"); }
};

class QuorvexFacebookListener : public IQuorvexFacebookListener {
public:
    void facebookReady() override { log::debug(2, "Social login is ready"); }
    void facebookLogout() override { log::debug(2, "Social login has ended"); }
    void facebookError() override { log::debug(3, "Social login failed"); }
    void facebookCancel() override { log::debug(2, "Social login was cancelled"); }
};

} // namespace game
