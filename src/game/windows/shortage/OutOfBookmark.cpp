/*
 * Builds one tab of up to four offer cards and handles the purchases made with in-game currency.
 * The window's prefix and the tab number form the ids under which texts, prices, store packs and
 * awards are found. makeCard uses them to choose between a free, a real-money and an in-game card.
 * The last of these leads to buyInGame, which pays, grants the award and closes the window.
 */
#include "game/windows/shortage/OutOfBookmark.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/quests/Award.h"
#include "game/windows/Layout.h"
#include "game/windows/PriceRules.h"
#include "game/windows/PriceTag.h"
#include "game/windows/Store.h"
#include "game/windows/inventory/InventoryWindow.h"
#include "game/windows/shortage/OutOfWindow.h"

namespace game {

namespace {

constexpr int CARD_COUNT = 4;
constexpr double INFO_Y = 30;
constexpr double INFO_MARGIN = 75;
constexpr double CARDS_Y = 66;
constexpr double CARDS_MARGIN = 20;

constexpr double CARD_WIDTH = 210;
constexpr Point TITLE{CARD_WIDTH / 2, 24};
constexpr Rect PICTURE{15, 52, 180, 160};
constexpr Point FREE_BADGE{CARD_WIDTH - 38, 78};
constexpr Point DESCRIPTION{CARD_WIDTH / 2, 252};
constexpr Point PRICE{CARD_WIDTH / 2, 304};
constexpr double PRICE_ICON = 25;
constexpr Point BUY_BUTTON{CARD_WIDTH / 2, 354};

bool isFreeOffer(const Xml& row) {
    return row.realAttr("dollars") == 0 && row.realAttr("money") == 0 && row.realAttr("gold") == 0 &&
           !row.child("resource");
}

void addTexts(Sprite* card, const std::string& title, const std::string& description) {
    addLabel(card, title, "OOE_E_VALUE", TITLE, CARD_WIDTH - 20);
    addText(card, description, "OOE_E_DESC", DESCRIPTION, 5, TextAlign::Center, CARD_WIDTH - 20);
}

} // namespace

OutOfBookmark::OutOfBookmark(OutOfWindow* window, int tab, double availableWidth)
    : _window(window), _tab(tab), _availableWidth(availableWidth) {}

// With the prefix "ooef" and tab 1, "_info" gives "ooef_info_1" and an empty word gives "ooef_1".
// makeCard appends the card's index to the latter, so card 2 is "ooef_12".
std::string OutOfBookmark::nameWith(std::string_view word) const {
    return fmt::format("{}{}_{}", _window->prefix(), word, _tab);
}

void OutOfBookmark::setUp() {
    addText(this, textOf(nameWith("_info")), "OOE_INFO", {_availableWidth / 2, INFO_Y}, 5, TextAlign::Center,
            _availableWidth - 2 * INFO_MARGIN);
    for (int index = 0; index < CARD_COUNT; ++index) {
        if (const auto card = makeCard(index)) {
            // The position follows the index and not the number of cards made, so a missing card
            // leaves a gap and the others stay in place.
            card->setXY(spreadEvenly(index, CARD_COUNT, CARD_WIDTH, _availableWidth, CARDS_MARGIN), CARDS_Y);
            addChild(card);
        }
    }
}

Ref<Sprite> OutOfBookmark::makeCard(int index) {
    const std::string name = nameWith("") + std::to_string(index);
    const Xml row = prices::row(name);
    const Item dollars(Constants::MARKET_DOLLAR, row.realAttr("dollars"));
    const Xml storePack = dataFile("Cash.xml").find("asset", "price", name);
    // A card needs a price row and, if it costs dollars, also a store pack, without which there
    // would be no billing id to buy with.
    if (!row || (dollars.value != 0 && !storePack))
        return nullptr;

    auto card = make<Sprite>();
    addBitmap(card, "oos_item_bg", "gui");
    addFitted(card, imageOf(name, "gui"), PICTURE);
    // Free offers are settled before the awards are looked up, so they need no award row.
    if (isFreeOffer(row)) {
        fillFreeCard(card);
        return card;
    }

    const auto awardRows = Award::rowsOfGroup(nameWith(""));
    // Awards belong to cards by position: with three award rows, a paid card at index 3 is left
    // out.
    if (index >= std::ssize(awardRows))
        return nullptr;
    const Xml awardRow = awardRows[index].copy();
    const Award award = Award::fromRow(awardRow.set("propability", awardRow.intAttr("propability")), nameWith(""));
    describe(card, award.amount());

    if (dollars.value != 0) {
        addText(card, PriceTag::valueText(dollars), "OOE_E_DOLLAR", PRICE);
        // The click only starts the store purchase; no award is granted here and the window is not
        // closed.
        _window->wire(addBuyButton(card, BUY_BUTTON, Constants::MARKET_MONEY, "btn_buy"),
                      [storePack] { store::purchase(storePack.attr("billingId")); });
    } else {
        const Item currency = prices::forOrder(row).front();
        card->add<PriceTag>(currency, "OOE_E_PRIZE", PRICE_ICON)->centreOn(PRICE);
        // The row and the award are captured by value, because the click comes after these locals
        // are gone.
        _window->wire(addBuyButton(card, BUY_BUTTON, currency.typeId(), "btn_buy"),
                      [this, index, row, award] { buyInGame(index, row, award); });
    }
    return card;
}

void OutOfBookmark::fillFreeCard(Sprite* card) {
    addCentred(card, imageOf("m_free", "gui"), FREE_BADGE);
    addTexts(card, textOf("oofree_title"), textOf("oofree_desc"));
    _window->wire(addBuyButton(card, BUY_BUTTON, Constants::MARKET_MONEY, "btn_free"), store::openOfferWall);
}

void OutOfBookmark::describe(Sprite* card, int amount) const {
    addTexts(card, fmt::format("{} {}", amount, textOf(nameWith("_it"))),
             fmt::format("{} {}", amount, textOf(nameWith("_desc"))));
}

void OutOfBookmark::buyInGame(int index, const Xml& priceRow, const Award& award) {
    // A failed payment grants nothing and leaves the window open for another choice.
    if (!prices::pay(prices::forOrder(priceRow)))
        return;

    // Consumables are stored as a pack in the inventory, which then opens to show them; other
    // awards take effect at once. An icon without "food" in its name counts as energy.
    if (award.isConsumable()) {
        const std::string kind = rt::contains(award.icon(), "food") ? "food" : "energy";
        SaveManager::inventor()->addConsumable(consumableId(index, kind, award.amount()), award.amount(), kind);
        // Not every award yields an effect, so it is tested before it is called.
        InventoryWindow::reopen(InventoryWindow::CONSUMABLES);
    } else if (const auto effect = award.rewardPlayer()) {
        effect();
    }
    _window->close();
}

// In the "ooef" window, tab 0 sells food and the others energy. There the first three cards have
// packs of their own, so food at index 1 gives "m_food_con_res_2". A fourth card, the other kind
// or another window gets a pack chosen by amount.
std::string OutOfBookmark::consumableId(int index, const std::string& kind, int amount) const {
    const bool isOwnTab = _window->prefix() == "ooef" && kind == (_tab == 0 ? "food" : "energy");
    return isOwnTab && index < 3 ? fmt::format("m_{}_con_res_{}", kind, index + 1) : Award::packFor(kind, amount);
}

} // namespace game
