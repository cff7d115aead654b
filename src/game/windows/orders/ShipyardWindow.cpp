/*
 * Shows the current ship beside the next one and takes the order to rebuild, either over the full
 * time or at once. The prices shown and the prices paid both come from getPrice, so the two can't
 * drift apart. Both kinds of order end in startShipRebuildAction on the shipyard, which is held
 * weakly and tested before anything is paid. While the tutorial waits at its order step, the back
 * key and the immediate order do nothing, which leaves the ordinary order as the way forward.
 */
#include "game/windows/orders/ShipyardWindow.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/harbour/Harbour.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/windows/Layout.h"
#include "game/windows/PriceRules.h"
#include "game/windows/PriceTag.h"
#include "game/windows/orders/OrderCard.h"

namespace game {

namespace {

constexpr char LIBRARY[] = "shipyard";
constexpr char TUTORIAL[] = "shipyard_2";
constexpr char ORDER_STEP[] = "shipyard_window_order";

constexpr double MIDDLE = 510;
constexpr double CURRENT_SHIP_X = 196;
constexpr double CURRENT_SHIP_SIZE = 170;
// Mirrors the current ship about the middle: 2 * 510 - 196 = 824, so both stand 314 from it.
constexpr double NEXT_SHIP_X = 2 * MIDDLE - CURRENT_SHIP_X;
constexpr double NEXT_SHIP_SIZE = 190;
constexpr double PANEL_Y = 296;
constexpr double SHIP_NAME_Y = 182;
constexpr Point SHIP_NAME_SIZE{236, 34};
constexpr double SHIP_Y = 316;
constexpr Point ARROW{MIDDLE, 206};
constexpr Point PRICE_LIST{MIDDLE, 342};
constexpr Point PRICE_CELL{140, 34};
constexpr double PRICE_ICON = 25;
constexpr int LINES_IN_ONE_COLUMN = 4;
constexpr Point TIME{370, 468};
constexpr Point ORDER_BUTTON{370, 528};
constexpr Point READY_NOW_BUTTON{640, 528};
constexpr double READY_NOW_CAPTION_SHIFT = -40;
constexpr double READY_NOW_PRICE_INSET = 48;

bool mustOrder() {
    return TutorialManager::atStep(TUTORIAL, ORDER_STEP);
}

} // namespace

// The row is read through _shipyard, so a shipyard must exist when the window is made, and
// _shipyard must stay declared before _row in the class.
ShipyardWindow::ShipyardWindow(int stageWidth, int stageHeight)
    : OrderWindow(stageWidth, stageHeight), _shipyard(harbour::shipyard()), _row(_shipyard->shipyardXML()) {}

void ShipyardWindow::setUp() {
    OrderWindow::setUp();
    buildFrom(LIBRARY, [this] { build(); });
}

// Both prices sit on the same "ship" row. Any kind other than PRICE_UNLOCK reads the ordinary
// price.
Price ShipyardWindow::getPrice(int kind) const {
    return prices::forShip(
        prices::row(_row.child("ship").attr(kind == Constants::PRICE_UNLOCK ? "unlockPrice" : "price")));
}

void ShipyardWindow::build() {
    buildFrame("bg", "shipyard_title", "shipyard_desc");
    addShip(_row.attr("currentShip"), CURRENT_SHIP_X, CURRENT_SHIP_SIZE);
    addShip(_row.attr("nextShip"), NEXT_SHIP_X, NEXT_SHIP_SIZE);
    addCentred(_content, _library.image("arrow"), ARROW);
    addPriceList();
    addButtons();
    placeContent(Fit::Width);
    if (mustOrder())
        pointArrowAt(ORDER_BUTTON);
}

void ShipyardWindow::addShip(const std::string& name, double centreX, double size) {
    addCentred(_content, _library.image("shipBg"), {centreX, PANEL_Y});
    // With no name the panel stays, but empty, so the layout keeps its two sides.
    if (name.empty())
        return;
    // An empty rectangle grown by half the size on every side is a square about the centre: size
    // 170 at x 196 spans 111 to 281, and 231 to 401 in height.
    addFitted(_content, imageOf(name, "objects"), Rect{centreX, SHIP_Y, 0, 0}.inflated(size / 2));
    addText(_content, textOf(name), "ACTION_TITLE", {centreX, SHIP_NAME_Y})
        ->shrinkToFit(SHIP_NAME_SIZE.x, SHIP_NAME_SIZE.y);
}

void ShipyardWindow::addPriceList() {
    const Price price = getPrice(Constants::PRICE_UPGRADE);
    const int count = static_cast<int>(price.size());
    const int columns = count > LINES_IN_ONE_COLUMN ? 2 : 1;
    // Rounds up, so the first column takes the odd line: 5 lines make 2 columns of 3 rows, filled
    // 3 and 2. An empty price gives 0 rows, but then the loop, which divides by rows, doesn't run.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const auto tag = PriceTag::forOrder(price[i], PRICE_ICON);
        // Fills column by column. The width and gap of 0.6 and 0.4 cells add up to one cell of 140
        // from column to column. Rows spread about the list's centre: 3 rows lie at -34, 0 and
        // +34.
        tag->setXY(centredInRow(i / rows, columns, 0.6 * PRICE_CELL.x, 0.4 * PRICE_CELL.x, PRICE_LIST.x),
                   PRICE_LIST.y + (i % rows - (rows - 1) / 2.0) * PRICE_CELL.y);
        _content->addChild(tag);
    }
}

void ShipyardWindow::addButtons() {
    addText(_content, OrderCard::readyInText(rebuildTime()), "ACTION_TIME", TIME, 5, TextAlign::Center, 0, -3);
    wire(addPushButton(_content, "orderBtn", LIBRARY, ORDER_BUTTON, textOf("sa_button"), "ACTION_ORDER"),
         [this] { order(); });

    const auto readyNow =
        addPushButton(_content, "moneyBtn", LIBRARY, READY_NOW_BUTTON, textOf("spo_ready_now"), "ACTION_NOW_SW");
    // The caption moves aside to make room for the amount. With an empty price it keeps its place
    // and no amount is added.
    if (const Price price = getPrice(Constants::PRICE_UNLOCK); !price.empty()) {
        readyNow->changeTextPosition(0, READY_NOW_CAPTION_SHIFT, -CAPTION_LIFT);
        readyNow->addNewText(toText(price.front().value), "MARKET_ITEM_PRIZE", 6, -READY_NOW_PRICE_INSET,
                             -CAPTION_LIFT);
    }
    wire(readyNow, [this] { orderReadyNow(); });
}

void ShipyardWindow::order() {
    // The shipyard is tested first, so nothing is paid when it has gone. The tutorial step is
    // reported after a paid order, yet the window closes whether or not the payment succeeded.
    if (_shipyard && prices::pay(getPrice(Constants::PRICE_UPGRADE))) {
        _shipyard->startShipRebuildAction(rebuildTime(), Constants::TT_COLLECT_TYPE);
        // By name, because the selection may have lapsed while the player was reading.
        currentIsland()->toolTipManager()->showToolTip(_shipyard);
        TutorialManager::report(TUTORIAL, ORDER_STEP);
    }
    close();
}

void ShipyardWindow::orderReadyNow() {
    // The order of the tests matters, because pay comes last and takes effect when reached. Unlike
    // order(), a refused payment leaves the window open, so the player can still choose the slower
    // order.
    if (mustOrder() || !_shipyard || !prices::pay(getPrice(Constants::PRICE_UNLOCK)))
        return;
    // A rebuild time of 0 is what makes this order immediate; the action is otherwise started as
    // in order().
    _shipyard->startShipRebuildAction(0, Constants::TT_COLLECT_TYPE);
    currentIsland()->toolTipManager()->showToolTip(currentIsland()->shipObject()->gameObject());
    close();
}

void ShipyardWindow::keyboardBack() {
    if (!mustOrder())
        close();
}

} // namespace game
