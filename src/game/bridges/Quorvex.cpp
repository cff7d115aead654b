/*
 * Forwards the game's requests to one SDK extension held by the `Quorvex` service. `init` creates
 * and configures it, and `destroy` disposes of it and clears the reference. Requests with a later
 * outcome take a new listener object along, so nothing here waits for a result or keeps one.
 */
#include "game/bridges/Quorvex.h"

#include "game/bridges/Device.h"
#include "game/bridges/quorvex/QuorvexListeners.h"
#include "game/core/Anchor.h"
#include "game/core/data/DataManager.h"

namespace game {
namespace {

/// At a density of 1.
constexpr double BANNER_WIDTH = 320;
constexpr double BANNER_HEIGHT = 50;

} // namespace

void Quorvex::init() {
    // The extension must be stored first, because the next lines reach it through `extension()`,
    // which would otherwise return null.
    service<Quorvex>()._extension = make<QuorvexExtension>();
    extension()->init(app().setting("quorvexApiKey"), DataManager::jsonDir() + "quorvex/configuration.json");
    extension()->facebook().setFacebookListener(std::make_shared<QuorvexFacebookListener>());
}

void Quorvex::destroy() {
    // The SDK is shut down while the reference still holds it. A second `destroy` finds null and
    // skips this step.
    if (auto* sdk = extension())
        sdk->dispose();
    service<Quorvex>()._extension.destroyAndReset();
}

void Quorvex::loadAd() {
    if (auto* sdk = extension())
        sdk->loadBannerAd("banners", std::make_shared<QuorvexAdListener>());
}

void Quorvex::showAd(int x, int y, int align) {
    auto* sdk = extension();
    if (!sdk)
        return;
    // The margins are those of the banner's top-left corner, so the anchor's offset within the
    // banner is subtracted. At a density of 1.5 the banner is 480 by 75; placed by `Align::Bottom`
    // at (400, 480), its offset is (240, 75) and the margins become 160 and 405. Truncation
    // matters at 0.75, where the height of 37.5 counts as 37.
    const Point anchor =
        anchorPoint(align, std::trunc(BANNER_WIDTH * Device::density()), std::trunc(BANNER_HEIGHT * Device::density()));
    sdk->isBannerAdVisible(true);
    sdk->setBannerAdMargins(toInt(x - anchor.x), toInt(y - anchor.y));
}

void Quorvex::showAdAtBottom() {
    // With y at the stage's full height, the bottom anchor lifts the banner by its own height, so
    // it ends flush with the edge.
    showAd(stage().stageWidth() / 2, stage().stageHeight(), Align::Bottom);
}

void Quorvex::showAdAtBottomLeft() {
    showAd(0, stage().stageHeight(), Align::BottomLeft);
}

void Quorvex::hideAd() {
    if (auto* sdk = extension())
        sdk->isBannerAdVisible(false);
}

void Quorvex::inAppPurchase(const std::string& billingId) {
    if (auto* sdk = extension())
        sdk->requestPurchase(billingId, std::make_shared<QuorvexPurchaseListener>());
}

void Quorvex::showOffers() {
    if (auto* sdk = extension())
        sdk->showOffers(std::make_shared<QuorvexOffersListener>(), std::make_shared<QuorvexMessageListener>());
}

void Quorvex::checkMessages() {
    if (auto* sdk = extension())
        sdk->checkMessages(std::make_shared<QuorvexMessageListener>());
}

void Quorvex::actionComplete(const std::string& actionId) {
    if (auto* sdk = extension())
        sdk->actionComplete(actionId);
}

void Quorvex::logEvent(const std::string& eventName) {
    if (auto* sdk = extension())
        sdk->logEvent(eventName);
}

void Quorvex::showMoreApps() {
    if (auto* sdk = extension())
        sdk->showMoreApps();
}

void Quorvex::showCustomerSupport() {
    if (auto* sdk = extension())
        sdk->showCustomerSupport();
}

void Quorvex::facebookAccess() {
    if (auto* sdk = extension())
        sdk->facebook().access();
}

void Quorvex::facebookLogout() {
    if (auto* sdk = extension())
        sdk->facebook().logout();
}

void Quorvex::facebookPublishInstall() {
    if (auto* sdk = extension())
        sdk->facebook().publishInstall(app().setting("facebookAppId"));
}

// The null test comes first, so without an extension the answer is false.
bool Quorvex::isFacebookLogged() {
    return extension() && extension()->facebook().isLoggedIn();
}

// Null before `init` and after `destroy`. Callers test it before use, except `init`, which has
// just filled it.
QuorvexExtension* Quorvex::extension() {
    return service<Quorvex>()._extension;
}

} // namespace game
