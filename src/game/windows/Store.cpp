/*
 * Forwards a purchase or an offer wall request to the Quorvex bridge, logging an event before each
 * call.
 */
#include "game/windows/Store.h"

#include "game/bridges/Quorvex.h"

namespace game {

void store::purchase(const std::string& billingId) {
    Quorvex::logEvent(Quorvex::FLURRY_LOG_BUTTON_PURCHASE + toUpper(billingId));
    Quorvex::inAppPurchase(billingId);
}

void store::openOfferWall() {
    Quorvex::logEvent(Quorvex::FLURRY_LOG_OFFERWALL);
    Quorvex::showOffers();
}

} // namespace game
