/*
 * Finds the way to tools, food, materials and money, and takes its first step. A price that is not
 * covered leads to obtain(), which cuts, plays, builds or runs a workshop, and a workshop order
 * has a price of its own, so the methods call each other in depth. Two members keep that in order:
 * _sought stops a chain that comes back to what it is already after, and _setAside adds up what
 * the aims tried so far have claimed.
 */
#include "autoplay/Captain.h"

#include "autoplay/Goods.h"
#include "game/core/Shortcuts.h"
#include "game/objects/Catalogue.h"
#include "game/objects/GameResource.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/quests/Award.h"

namespace game::autoplay {

namespace {

/// The last card of a workshop is paid in guineas.
constexpr int CARDS_FOR_GOLD = 3;
constexpr int A_DAYS_FOOD = 60;

// Needing 50 and holding 30 gives 20; a surplus comes out negative. It throws for a price type
// that GOODS does not list.
int shortfall(const Item& line) {
    return toInt(line.value) - currentPlayer()->values().*goodsBy(&Goods::priceType, line.typeId()).amount;
}

// Only the first award row counts, by the part of its icon after the last "#": an icon ending in
// "#wp" makes "wp".
bool makes(const Xml& orders, std::string_view what) {
    const auto awards = Award::rowsOfGroup(orders.attr("award"));
    return !awards.empty() && split(awards.front().attr("icon"), "#").back() == what;
}

Xml ordersOf(const GameBuilding& workshop) {
    return dataFile("specialActions.xml").find("asset", "id", workshop.objectName());
}

} // namespace

// Looks at the bare stock and ignores what has been set aside.
bool Captain::holds(const Price& price) {
    return std::ranges::all_of(price, [](const Item& line) { return currentPlayer()->checkResource(line); });
}

bool Captain::hasEnergy(int amount) {
    return currentPlayer()->energy() + currentPlayer()->extraEnergy() >= amount;
}

// An obstacle is cut instead of doing the job, and that still counts as the move. The cut comes
// back here through work(), so an obstacle behind another one is reached from the outside in.
bool Captain::goTo(GameObject& object, const std::function<void()>& job) {
    if (!hasEnergy())
        return false;
    if (GameResource* obstacle = _survey.obstacleBefore(object))
        return cut(obstacle);
    job();
    return true;
}

bool Captain::work(GameObject& object) {
    return goTo(object, [&] { _hands.work(object); });
}

// The kind is matched as a part of the tool's id, and the last row that passes wins. Buying the
// tool is the whole move; the job itself waits for a later captain.
bool Captain::withTool(std::string_view kind, const std::function<bool()>& job) {
    if (currentPlayer()->getItemsQuantity(kind) > 0)
        return job();
    std::string best;
    for (const Xml& tool : dataFile("Items.xml").children()) {
        const Price price = Catalogue::price(tool.attr("price"));
        if (contains(tool.attr("id"), kind) && currentPlayer()->checkLevelRequirements(tool.intAttr("level")) &&
            !Player::isForVirtualCurrency(price) && holds(price))
            best = tool.attr("id");
    }
    if (best.empty())
        return obtain(Constants::DROP_GOLD, 1);
    _hands.buyTool(best);
    return true;
}

bool Captain::buyTool(const std::string& id) {
    const Xml row = marketRowOf(id);
    if (!currentPlayer()->checkLevelRequirements(row.intAttr("level")))
        return obtain(Constants::DROP_EXPERIENCE, 1);
    return whenAffordable(Catalogue::price(row.attr("price")), [&] {
        _hands.buyTool(id);
        return true;
    });
}

// Accepts null, so that the result of a search can be passed in directly.
bool Captain::cut(GameResource* resource) {
    if (!resource || !hasEnergy())
        return false;
    const std::string tool = GameResource::typeXML().find("asset", "id", resource->objectName()).attr("toolsGroup");
    // The underscores on both sides keep withTool() from matching a group whose name is only part
    // of a longer word.
    return withTool("_" + tool + "_", [&] { return work(*resource); });
}

// Does not check for hunger itself, so callers have to. Without enough food for a meal it opens a
// pack, and the meal has to wait for a later move.
bool Captain::feed(GameObject& building) {
    if (currentPlayer()->food() + currentPlayer()->extraFood() >= Constants::FEEDING_COST)
        return work(building);
    if (!SaveManager::inventor()->consumables().child(0))
        return false;
    _hands.openPack();
    return true;
}

bool Captain::feedOneOf(const std::function<bool(const GameBuilding&)>& passes) {
    GameBuilding* largest = nullptr;
    for (GameBuilding* building : _survey.all<GameBuilding>())
        if (!building->isConstructionSite() && building->feedAction()->isHungry() && passes(*building) &&
            building->workAction()->status() == Constants::WS_NOT_WORKING &&
            (!largest || building->inhabitants() > largest->inhabitants()))
            largest = building;
    if (!largest)
        return false;
    // The last meal in the larder goes to whoever brings in more.
    const bool lastMeal = currentPlayer()->food() + currentPlayer()->extraFood() < 2 * Constants::FEEDING_COST;
    // If the food workshop is itself hungry, obtain() leads back here for that workshop. Food is
    // then already in _sought, so the inner obtain() fails at once and the workshop gets the last
    // meal.
    return (lastMeal && obtain(Constants::DROP_FOOD, A_DAYS_FOOD)) || feed(*largest);
}

// Each call adds its price to the claims of earlier ones and compares the total with the stock. If
// an earlier aim claimed 20 wood and this one costs 15, a stock of 30 leaves 5 missing, although
// 30 would cover either alone.
bool Captain::whenAffordable(const Price& price, const std::function<bool()>& job) {
    Price missing;
    for (const Item& line : price)
        if (const int lack = shortfall({line.type, _setAside[line.typeId()] += line.value}); lack > 0)
            missing.emplace_back(line.type, lack);
    if (missing.empty())
        return job();
    // Gold comes first in a price, but the workshops should be busy while it is being earned.
    return std::any_of(missing.rbegin(), missing.rend(), [&](const Item& line) {
        return obtain(goodsBy(&Goods::priceType, line.typeId()).dropCode, toInt(line.value));
    });
}

// The amount matters only for goods from a workshop, where it decides the card; other goods are
// gained one move at a time.
bool Captain::obtain(std::string_view what, int amount) {
    if (!_sought.emplace(what).second)
        return false;
    const Goods& goods = goodsBy(&Goods::dropCode, what);
    bool moved = false;
    if (!goods.source.empty())
        moved = hasEnergy() && cut(_survey.nearest([&](const auto& found) { return found.type() == goods.source; }));
    else if (what == Constants::DROP_REPUTATION)
        moved = raiseBest("repoAward", false);
    else if (what == Constants::DROP_GOLD || what == Constants::DROP_EXPERIENCE)
        moved = playForProfit() || obtain(Constants::DROP_WOOD, 1);
    else
        moved = produce(what, amount);
    // Only the chain of calls in progress is barred, so a later aim in the same move may seek this
    // again.
    _sought.erase(std::string(what));
    return moved;
}

bool Captain::produce(std::string_view what, int amount) {
    bool hasWorkshop = false;
    for (GameBuilding* workshop : _survey.all<GameBuilding>()) {
        if (!workshop->isSpecial() || !makes(ordersOf(*workshop), what))
            continue;
        hasWorkshop = true;
        if (!workshop->isConstructionSite() && workshop->workAction()->status() == Constants::WS_NOT_WORKING &&
            runWorkshop(*workshop, amount))
            return true;
    }
    // A workshop that exists but cannot run now is waited for, not doubled. For food no workshop
    // is ever built from here.
    if (hasWorkshop || what == Constants::DROP_FOOD)
        return false;
    const auto rows = dataFile("specialActions.xml").children();
    const auto first = std::ranges::find_if(rows, [&](const Xml& orders) { return makes(orders, what); });
    // What waits for this workshop must not keep the price of the workshop for itself.
    const auto setAside = std::exchange(_setAside, {});
    const bool moved = raise(first->attr("id"));
    _setAside = setAside;
    return moved;
}

bool Captain::runWorkshop(GameBuilding& workshop, int amount) {
    const Xml orders = ordersOf(workshop);
    const auto yields = Award::rowsOfGroup(orders.attr("award"));
    const auto priceOf = [&](int card) { return Catalogue::price(orders.child(card).attr("price")); };
    int card = 0;
    // Takes the smallest of the first three cards that yields enough. With yields of 5, 15 and 40,
    // an amount of 12 gives card 1, and 100 stops at card 2.
    while (card + 1 < CARDS_FOR_GOLD && yields[card].intAttr("quantity") < amount)
        ++card;

    for (const Item& line : priceOf(card))
        if (shortfall(line) > 0 && obtain(goodsBy(&Goods::priceType, line.typeId()).dropCode, shortfall(line)))
            return true;
    // Nothing could be done about the missing materials, so a smaller card that can be paid now is
    // better than an idle workshop.
    while (card >= 0 && !holds(priceOf(card)))
        --card;
    if (card < 0)
        return false;
    if (workshop.feedAction()->isHungry())
        return feedOneOf([&](const GameBuilding& building) { return &building == &workshop; });
    _hands.order(workshop, card);
    return true;
}

} // namespace game::autoplay
