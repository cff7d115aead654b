/*
 * Shows the details of one market tile and replaces the part of them that an unlock changes.
 * Setting up draws the name, description, picture and badge once into the content, while the price
 * and facts go under a separate sprite that can be wiped and drawn again. The tile is held weakly
 * and stays the source of truth: its lock state and current price are read afresh at each drawing.
 * The button does not pay for anything itself but hands the tap back to the tile, then either
 * closes the window or redraws the offer.
 */
#include "game/windows/market/MarketBuyWindow.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/Layout.h"
#include "game/windows/PriceTag.h"
#include "game/windows/market/MarketItem.h"

namespace game {

namespace {

constexpr Point CLOSE{747, 33};
constexpr Point NAME{62, 80};
constexpr double NAME_WIDTH = 620;
constexpr Point DESCRIPTION{62, 112};
constexpr double DESCRIPTION_WIDTH = 650;
constexpr Rect PICTURE{84, 216, 200, 200};
constexpr Rect CATEGORY_BADGE{54, 380, 68, 68};
constexpr Rect FACTS{334, 206, 168, 160};
constexpr Rect PRICE{540, 206, 168, 160};
// Four rows fill a column: 160 / 40.
constexpr double ROW_HEIGHT = 40;
constexpr double ICON_SIZE = 34;
// Centred across the facts column: 334 + 168 / 2 = 418. The buy button is centred under the price
// column in the same way, at 540 + 84 = 624.
constexpr Point LEVEL_BADGE{FACTS.x + FACTS.width / 2, 306};
constexpr Point BUY_BUTTON{PRICE.x + PRICE.width / 2, 416};

// True at either of two tutorial steps. While it holds, the arrow points at the buy button and the
// back key does nothing.
bool isTutorialPurchase() {
    return TutorialManager::atStep("hammer", "market_buy_window_1") ||
           TutorialManager::atStep("hammer", "market_buy_window_2");
}

/// "" for a thing that is no special building.
std::string categoryBadge(const std::string& id) {
    // These match anywhere in the id and win over the prefix rule below.
    for (const char* kind : {"bp", "rt", "mg1"})
        if (contains(id, kind))
            return std::string("mbw_") + kind;
    // The badge is named by the part before the first underscore, so "sb_x" gives "mbw_sb". An id
    // without an underscore is used whole.
    return contains(id, "sb") || contains(id, "mg") ? "mbw_" + id.substr(0, id.find('_')) : "";
}

// Leftover seconds are dropped and hours do not wrap at a day: 5400 gives "01:30", 3599 gives
// "00:59" and 90000 gives "25:00".
std::string hoursAndMinutes(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 3600, seconds / 60 % 60);
}

/// An icon at the left of a column and its value at the right.
void addRow(Sprite* parent, Rect column, int row, const std::string& icon, const std::string& value,
            std::string_view style) {
    // The middle of the row: row 1 of a column that starts at 206 lies at 206 + 1.5 * 40 = 266.
    const double y = column.y + (row + 0.5) * ROW_HEIGHT;
    addFitted(parent, imageOf(icon, "gui"), {column.x, y - ICON_SIZE / 2, ICON_SIZE, ICON_SIZE});
    addLabel(parent, value, style, {column.right(), y}, column.width - ICON_SIZE, 6);
}

} // namespace

MarketBuyWindow::MarketBuyWindow(int stageWidth, int stageHeight, MarketItem* item)
    : GameWindow(stageWidth, stageHeight), _item(item) {}

void MarketBuyWindow::setUp() {
    GameWindow::setUp();
    addBitmap(_content, "mi_bg", "market");
    addCloseButton(CLOSE);
    addLabel(_content, _item->itemName(), "MARKET_ITEM_BUY_NAME", NAME, NAME_WIDTH, 4);
    addText(_content, _item->desc(), "MARKET_ITEM_BUY_DESC", DESCRIPTION, 7, TextAlign::Left, DESCRIPTION_WIDTH);
    addFitted(_content, imageOf(_item->icoName(), "objects"), PICTURE);
    if (const std::string badge = categoryBadge(_item->icoName()); !badge.empty())
        addFitted(_content, imageOf(badge, "gui"), CATEGORY_BADGE);

    _offer = _content->add<Sprite>();
    // The button starts in its unlock look, because drawOffer restyles it only for an unlocked
    // tile. It has to exist before drawOffer runs, which dereferences it.
    _buyButton = addBuyButton(_content, BUY_BUTTON, Constants::MARKET_UNLOCK, "btn_unlock");
    wire(_buyButton, [this] { onBuy(); });
    drawOffer();
    placeContent(Fit::Width);
}

void MarketBuyWindow::drawOffer() {
    _offer->removeChildren();
    drawPrice();
    if (_item->locked()) {
        drawRequiredLevel();
        return;
    }
    createSpecialInfo();
    // Taking the first line requires a price that is not empty.
    restyleBuyButton(*_buyButton, _item->vecItems().front().typeId(), "btn_buy");
}

// A locked tile lists its unlock price here and an unlocked one its buying price. Each line is
// checked on its own, so only those that the player cannot cover get the unavailable style.
void MarketBuyWindow::drawPrice() {
    int row = 0;
    for (const Item& line : _item->vecItems())
        addRow(_offer, PRICE, row++, "m_ico_" + line.type, PriceTag::valueText(line),
               currentPlayer()->checkResource(line) ? "MARKET_ITEM_BUY_INFO" : "MARKET_ITEM_PRIZE_UNAVAILABLE");
}

void MarketBuyWindow::drawRequiredLevel() {
    addLabel(_offer, textOf("mbw_req"), "MARKET_ITEM_BUY_DESC", {LEVEL_BADGE.x, FACTS.y + ROW_HEIGHT / 2}, FACTS.width);
    addCentred(_offer, imageOf("mi_req", "market"), LEVEL_BADGE);
    addText(_offer, std::to_string(_item->reqLvl()), "MARKET_ITEM_BUY_LVL", LEVEL_BADGE);
}

// The kind is told by substrings of the id, so the order of the tests matters.
void MarketBuyWindow::createSpecialInfo() {
    const std::string& id = _item->icoName();
    const Xml& row = _item->itemInfo();
    const auto has = [&id](std::string_view part) { return rt::contains(id, part); };

    // Tools must be tested first: "item_" itself contains "m_", which the test further down turns
    // away without facts.
    if (has("item_")) {
        const double x = FACTS.center().x;
        addLabel(_offer, row.attr("dmg") + " " + textOf("m_tool_dmg"), "MARKET_ITEM_BUY_TOOL_DMG",
                 {x, FACTS.y + 0.5 * ROW_HEIGHT}, FACTS.width);
        addText(_offer, row.attr("vitality"), "MARKET_ITEM_BUY_TOOL_VIT", {x, FACTS.y + 2.2 * ROW_HEIGHT});
        addText(_offer, textOf("m_tool_uses"), "MARKET_ITEM_BUY_DESC", {x, FACTS.y + 3.1 * ROW_HEIGHT});
        return;
    }
    if (has("m_") || !(has("b") || has("d_") || has("da_") || has("r_")))
        return;

    addFact(0, "mbw_rep", row.attr("repoAward"));
    if (has("sb")) {
        // The one character after the first underscore: "sb_c1" gives "c", which completes both
        // the icon name and the text key.
        const std::string workType = id.substr(id.find('_') + 1, 1);
        addFact(1, "tt_sh_crew_ico", row.attr("inhabitants"));
        addFact(2, "tt_sh_time_" + workType, toUpper(textOf("tt_sh_t_" + workType)));
    } else if (has("b") && !has("bp")) {
        addFact(1, "tt_sh_crew_ico", row.attr("inhabitants"));
        addFact(2, "tt_h_food", hoursAndMinutes(row.intAttr("starwingTimer")));
    }
}

void MarketBuyWindow::addFact(int row, const std::string& icon, const std::string& value) {
    addRow(_offer, FACTS, row, icon, value, "MARKET_ITEM_BUY_REP");
}

void MarketBuyWindow::activate() {
    if (isTutorialPurchase())
        pointArrowAt(_buyButton->xy());
    GameWindow::activate();
}

void MarketBuyWindow::keyboardBack() {
    if (!isTutorialPurchase())
        close();
}

void MarketBuyWindow::onBuy() {
    // The tile is gone, so there is nothing left to buy.
    if (!_item) {
        close();
    } else if (!_item->locked()) {
        TutorialManager::report("hammer", "market_buy_window_1");
        TutorialManager::report("hammer", "market_buy_window_2");
        // This window closes before the purchase, which may itself close the market and move on to
        // placing or to the inventory.
        close();
        _item->buyItem();
    } else if (_item->buyItem()) {
        // After an unlock the window stays open and shows the buying price, so the next tap buys.
        // A refused unlock leaves the drawing as it was.
        drawOffer();
    }
}

} // namespace game
