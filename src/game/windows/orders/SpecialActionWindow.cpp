/*
 * Builds one card for each production order a building offers and starts the chosen one as the
 * building's work. The building's name selects both the texts and the row of "specialActions.xml",
 * whose actions are paired by position with the rows of its award group. Pressing a card pays its
 * price, names and starts the work, and closes the window.
 */
#include "game/windows/orders/SpecialActionWindow.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/quests/Award.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/windows/Layout.h"
#include "game/windows/PriceRules.h"
#include "game/windows/orders/OrderCard.h"

namespace game {

namespace {

constexpr double FRAME_WIDTH = 30;

/// "m_woodplank_mat_res_1" makes "tt_woodplank".
std::string processNameOf(const std::string& icon) {
    const std::string name = icon.starts_with("m_") ? "tt_" + icon.substr(2) : icon;
    // The search starts at index 3 to pass over the underscore in "tt_" itself. If no other
    // follows, the whole name is kept.
    return name.substr(0, name.find('_', 3));
}

} // namespace

SpecialActionWindow::SpecialActionWindow(int stageWidth, int stageHeight, GameObject* building)
    : OrderWindow(stageWidth, stageHeight), _building(as<GameBuilding>(building)),
      _buildingName(building->objectName()) {}

void SpecialActionWindow::setUp() {
    OrderWindow::setUp();
    buildFrom(OrderCard::LIBRARY, [this] { build(); });
}

void SpecialActionWindow::build() {
    const std::string trade = _buildingName.substr(0, _buildingName.find('_'));
    const double width = buildFrame("sa_bg", trade + "_title", trade + "_awdesc");

    const Xml row = dataFile("specialActions.xml").find("asset", "id", _buildingName);
    const auto actions = row.children("action");
    const auto awards = Award::rowsOfGroup(row.attr("award"));
    // An order without an award would be paid for nothing.
    const int count = static_cast<int>(std::min(actions.size(), awards.size()));
    for (int i = 0; i < count; ++i) {
        const Xml action = actions[i];
        const Xml price = prices::row(action.attr("price"));
        // The last action of the row shows no time, though order() still reads one. The comparison
        // is with the last action and not the last card: 4 actions with 3 awards make 3 cards, all
        // with a time. A price without gold marks the card as one for guineas.
        const auto card = _content->add<OrderCard>(
            OrderCard::Offer{.award = awards[i].attr("quantity") + " " + textOf("sa_award"),
                             .icon = imageOf(action.attr("icon"), "objects"),
                             .seconds = action == actions.back() ? std::nullopt : std::optional(action.intAttr("time")),
                             .price = prices::forOrder(price),
                             .forGuineas = price.realAttr("gold") == 0});
        card->setXY(spreadEvenly(i, count, OrderCard::WIDTH, width, FRAME_WIDTH + OrderCard::MARGIN), OrderCard::TOP);
        // The handler outlives the loop, so it takes its own copies. Work is numbered from 1, so
        // the first card starts number 1.
        wire(card->button(), [this, action, i] { order(action, i + 1); });
    }
    centreContent(Fit::Width);
}

void SpecialActionWindow::order(const Xml& action, int number) {
    // The price is worked out again from the same attribute the card used, so both agree. A
    // missing building stops the payment, and a negative time counts as 0.
    if (_building && prices::pay(prices::forOrder(prices::row(action.attr("price"))))) {
        _building->workAction()->setProcessName(processNameOf(action.attr("icon")));
        _building->startWorkAction(std::max(action.intAttr("time"), 0), number);
        currentIsland()->toolTipManager()->showToolTip(_building);
    }
    close();
}

} // namespace game
