/*
 * Offers three services at the tavern: cooking food over time, or feeding the hungry buildings at
 * once for either of two currencies. Building the window first counts the hungry buildings, and
 * the totals _food and _crew then fix the amounts on the cards. A card's button carries its own
 * price and a pointer to the method that does the work. order() checks the price, updates the
 * buying statistics, runs that method and closes the window.
 */
#include "game/windows/orders/SpecialActionSecondTavernWindow.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/quests/TaskEvents.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/windows/Layout.h"
#include "game/windows/PriceRules.h"
#include "game/windows/orders/OrderCard.h"

namespace game {

namespace {

using Window = SpecialActionSecondTavernWindow;

constexpr int CARD_COUNT = 3;
constexpr int SHIP_OBJECT_FLAG = 2;

/// The player tests a price line by line, which would let two lines of gold pass that together are too much.
Price goldInOneLine(const Price& price) {
    // Starts with a gold line of 0, so gold stays in front and later gold lines have somewhere to
    // add up: 30 gold, 5 of another type and 20 gold become 50 gold and 5 of the other.
    Price merged{Item(Constants::MARKET_GOLD, 0)};
    for (const Item& line : price) {
        if (line.typeId() == Constants::MARKET_GOLD)
            merged.front().value += line.value;
        else
            merged.push_back(line);
    }
    return merged;
}

} // namespace

// The name is read through the raw pointer, so the tavern must not be null here. Later use goes
// through the weak reference.
SpecialActionSecondTavernWindow::SpecialActionSecondTavernWindow(int stageWidth, int stageHeight, GameObject* tavern)
    : OrderWindow(stageWidth, stageHeight), _tavern(as<GameBuilding>(tavern)), _tavernName(tavern->objectName()) {}

void SpecialActionSecondTavernWindow::setUp() {
    OrderWindow::setUp();
    buildFrom(OrderCard::LIBRARY, [this] { build(); });
}

void SpecialActionSecondTavernWindow::build() {
    // Keeps the name up to one character past the first underscore, so "tavern_2_1" would give
    // "tavern_2" as the start of both text ids.
    const std::string prefix = _tavernName.substr(0, _tavernName.find('_') + 2);
    const double width = buildFrame("sa_t_bg", prefix + "_title", prefix + "_awdesc");
    // Must run before the cards are made, since their amounts and times are worked out from the
    // totals it fills.
    countHungry();

    int index = 0;
    const auto addCard = [&](const OrderCard::Offer& offer, Service service) {
        const auto card = _content->add<OrderCard>(offer);
        card->setXY(centredInRow(index++, CARD_COUNT, OrderCard::WIDTH, OrderCard::MARGIN, width / 2), OrderCard::TOP);
        // The price is copied into the handler, because the offer is gone by the time the button
        // is pressed. The player is charged by the figures on the card even if the island has
        // changed since.
        wire(card->button(), [this, price = offer.price, service] { order(price, service); });
    };
    // The same figure serves twice: as the gold for cooking and as the amount on the "food" line
    // for feeding.
    const int foodCost = _food * Constants::FOOD_PRODUCE_COST;
    const auto feeding = [&](int currency, int costPerHead) {
        return OrderCard::Offer{.award = textOf("sa_t_crew"),
                                .icon = _library.image("sa_t_crew"),
                                .seconds = std::nullopt,
                                .price = {Item("food", foodCost), Item(currency, _crew * costPerHead)},
                                .priceColumns = 1,
                                .forGuineas = currency == Constants::MARKET_MONEY,
                                .captionId = "btn_feed"};
    };
    addCard({.award = fmt::format("{} {}", _food, textOf("sa_award")),
             .icon = _library.image("sa_t_food"),
             .seconds = _food * Constants::FOOD_PRODUCE_TIME,
             .price = {Item(Constants::MARKET_GOLD, foodCost)}},
            &Window::cook);
    addCard(feeding(Constants::MARKET_GOLD, Constants::CREW_FEED_GOLD_COST), &Window::feedAll);
    addCard(feeding(Constants::MARKET_MONEY, Constants::CREW_FEED_MONEY_COST), &Window::feedAll);
    centreContent(Fit::Width);
}

void SpecialActionSecondTavernWindow::countHungry() {
    for (const Xml& entry : SaveManager::inventor()->objects().descendants("item")) {
        // Entries with a flag of 2 or more are left out of the count, whatever stands on their
        // square.
        if (entry.intAttr("flag") >= SHIP_OBJECT_FLAG)
            continue;
        auto* building = as<GameBuilding>(currentIsland()->getObject(InventorBuffor::squareOf(entry)));
        if (!building || !building->feedAction()->isHungry())
            continue;
        _hungry.emplace_back(building);
        // Food rises by a fixed amount per building, crew by the people in it: buildings of 4 and
        // 6 add two feeding costs and 10 crew.
        _food += Constants::FEEDING_COST;
        _crew += building->inhabitants();
    }
}

void SpecialActionSecondTavernWindow::order(const Price& price, Service service) {
    // Testing _tavern here is what lets cook() use it without a test. The merged price serves the
    // check alone; the statistics get the original lines. The window closes even when the player
    // can't afford the order.
    if (_tavern && currentPlayer()->checkAvailability(goldInOneLine(price))) {
        currentPlayer()->updatePlayerBuyStats(price);
        (this->*service)();
    }
    close();
}

void SpecialActionSecondTavernWindow::cook() {
    _tavern->workAction()->setProcessName("tt_food");
    _tavern->startWorkAction(_food * Constants::FOOD_PRODUCE_TIME, _food);
    currentIsland()->toolTipManager()->showToolTip(_tavern);
}

void SpecialActionSecondTavernWindow::feedAll() {
    // The list holds weak references, and a building may have gone since it was counted, so each
    // one is tested before use.
    for (GameBuilding* building : _hungry) {
        if (!building)
            continue;
        currentIsland()->inform(1, building->objectName(), {TaskEvents::GROUP_FEEDING});
        building->startFeedAction(building->feedTime());
        currentIsland()->toolTipManager()->removeToolTip(building->parent(), Constants::TT_FEED_TYPE);
    }
}

} // namespace game
