/*
 * Turns completed purchases and earned credits into changes of the player's balance. Leaving the
 * offer wall asks for messages, and credits that arrive in answer are paid out and shown in a
 * popup.
 */
#include "game/bridges/quorvex/QuorvexListeners.h"

#include "game/bridges/Quorvex.h"
#include "game/core/Shortcuts.h"
#include "game/player/Player.h"
#include "game/windows/rewards/CreditsReceivedWindow.h"

namespace game {

void QuorvexPurchaseListener::purchaseComplete(const std::string& billingId) {
    itemPurchased(billingId);
    // The upper-case form is for the log alone; the payout looks the id up as it came.
    const std::string item = toUpper(billingId);
    Quorvex::logEvent(Quorvex::FLURRY_LOG_PURCHASE_ITEM + item);
    Quorvex::logEvent(Quorvex::FLURRY_LOG_LEVEL + std::to_string(currentPlayer()->level()) +
                      Quorvex::FLURRY_LOG_PURCHASE + item);
}

void QuorvexPurchaseListener::itemPurchased(const std::string& billingId) {
    const int quantity = dataFile("Cash.xml").find("asset", "billingId", billingId).intAttr("quantity");
    if (quantity == 0)
        return;
    // The prefix picks the currency, the row gives the amount. An id with neither prefix pays
    // nothing, even if its row has a quantity.
    if (billingId.starts_with("gold_"))
        currentPlayer()->updateGold(quantity);
    else if (billingId.starts_with("money_"))
        Player::updateMoney(quantity);
}

void QuorvexMessageListener::creditsReceived(int credits) {
    Player::updateMoney(credits);
    queuePopup(make<CreditsReceivedWindow>(credits, stage().stageWidth(), stage().stageHeight()));
}

void QuorvexOffersListener::loadTakeoverDismissed() {
    Quorvex::checkMessages();
}

} // namespace game
