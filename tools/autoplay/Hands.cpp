/*
 * Carries out moves on the running game and returns only when the game has come to rest. An
 * operation starts something, waits in steps of one second until a condition holds, and then
 * closes windows and gathers drops through tidyUp(). Orders and packs go through a window that is
 * queued here and a tap on one of its buttons, while purchases go through the market's tiles. A
 * wait that runs out, or a purchase, upgrade or placement that is refused, throws a Failure.
 */
#include "autoplay/Hands.h"

#include "autoplay/Survey.h"
#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/windows/MessageWindow.h"
#include "game/windows/inventory/InventoryWindow.h"
#include "game/windows/market/MarketBookmark.h"
#include "game/windows/market/MarketItem.h"
#include "game/windows/market/MarketWindow.h"
#include "game/windows/orders/ShipyardWindow.h"
#include "game/windows/orders/SpecialActionWindow.h"

namespace game::autoplay {

using drive::Failure;

namespace {

/// Nothing that is waited for needs watching more closely.
constexpr double GLANCE_SECONDS = 1;
constexpr int MOST_GLANCES = 300;

// The values are passed to openMarket() as bookmark numbers, so their order matters.
enum Bookmark { TOOLS, BUILDINGS, DECORATIONS };

PopupWindow* frontWindow() {
    return PopupManager::instance().popupQueue().getFirst();
}

} // namespace

// The condition is tested before the first leap, so what already holds costs no time. After 300
// leaps of one second it gives up. The condition may also act, as in answerWindows(), where each
// test closes a window.
void Hands::waitUntil(const std::function<bool()>& condition, std::string_view what) {
    for (int glances = 0; !condition(); ++glances) {
        if (glances == MOST_GLANCES)
            throw Failure(fmt::format("waited in vain for {}", what));
        _driver.leap(GLANCE_SECONDS);
    }
}

void Hands::tidyUp() {
    // Drops finish quests, and a window that closes can start the next quest or throw more drops.
    do {
        answerWindows();
        currentIsland()->collectAllDrops();
        _driver.leap(GLANCE_SECONDS);
    } while (frontWindow());
}

void Hands::answerWindows() {
    waitUntil(
        [this] {
            // A window that is still entering or already closing is left alone until a later
            // glance, so each is photographed and sent back only when it is ready.
            if (PopupWindow* window = frontWindow(); window && window->isShown() && !window->isClosing()) {
                photographMessage();
                window->keyboardBack();
            }
            return !frontWindow();
        },
        "the windows to close");
}

void Hands::photographMessage() {
    if (_shotsDir.empty() || !as<MessageWindow>(frontWindow()))
        return;
    _driver.wait(Constants::POP_UP_SHOW_TIME);
    // The counter is raised first, so the first picture is 001.png.
    _driver.shot(fmt::format("{}/{:03}.png", _shotsDir, ++_shots));
}

void Hands::work(GameObject& object) {
    ClickAction& clicks = *currentIsland()->clikcAction();
    // The first tap only selects, unless the object is selected already.
    for (int taps = 0; taps < 2 && clicks.queueLength() == 0; ++taps)
        clicks.sceneTap(object.parent());
    // If two taps queue nothing, this finds an empty queue and, once the avatar stands still, only
    // tidies up.
    finishWork();
}

void Hands::upgrade(GameConstructionObject& building) {
    const Price price = upgradePriceOf(building);
    // Checked before anything is touched, so a refusal leaves the selection as it was.
    if (!currentPlayer()->checkLevelRequirements(building.getLevel()) || !building.isUpgradeAvailable())
        throw Failure(building.objectName() + " cannot be upgraded");
    if (building.parent() == currentIsland()->shipyardObject()) {
        currentIsland()->upgradeShipyardObject(price);
    } else {
        // A tap on an object that is selected already could set off its action, so only an
        // unselected one is tapped.
        if (!building.parent()->isSelected())
            currentIsland()->clikcAction()->sceneTap(building.parent());
        currentIsland()->upgradeObject(building.parent(), price);
    }
    finishWork();
}

void Hands::finishWork() {
    waitUntil(
        [this] {
            // Windows are answered on every glance, since one can come up while the avatar is
            // still walking or working.
            answerWindows();
            return currentIsland()->clikcAction()->queueLength() == 0 && !currentIsland()->playerObject()->isMoving();
        },
        "the avatar to finish");
    tidyUp();
}

void Hands::buy(int bookmark, const std::string& id) {
    GameManager::instance().openMarket(bookmark, 0, 0);
    const MarketWindow& market = *GameManager::instance().market();
    waitUntil([&] { return market.activeBookmark() != nullptr; }, "the market");
    const auto& tiles = market.activeBookmark()->items();
    const auto tile = std::ranges::find(tiles, id, &MarketItem::icoName);
    // The order of the tests matters: buyItem() makes the purchase, and is reached only for a tile
    // that exists and is not locked.
    if (tile == tiles.end() || (*tile)->locked() || !(*tile)->buyItem())
        throw Failure("the market does not sell " + id);
}

void Hands::buyTool(const std::string& id) {
    buy(TOOLS, id);
    tidyUp();
}

void Hands::build(const std::string& id, GridPoint plot) {
    GameScene& island = *currentIsland();
    buy(isDecoration(id) ? DECORATIONS : BUILDINGS, id);
    // Only windows are answered at this point; drops are gathered after the bought piece, held in
    // tempObject(), has been put down.
    answerWindows();
    island.tempObject()->setXY(island.getSector(plot)->worldPosition());
    if (!island.finishAddingBuilding(1))
        throw Failure(fmt::format("{} cannot stand on ({}, {})", id, plot.i, plot.j));
    island.cancelAddingBuilding(); // Roads and fences offer another piece.
    tidyUp();
}

void Hands::awaitWindow() {
    // One glance for its library, and one for its entrance.
    _driver.leap(GLANCE_SECONDS);
    _driver.leap(GLANCE_SECONDS);
}

void Hands::tapNth(std::string_view name, int position) {
    Point point;
    waitUntil(
        [&] {
            const auto sightings = drive::lookFor(name);
            // The position counts from 0, so position 2 needs at least three sightings. The point
            // is taken from the same look that found enough of them.
            if (position < std::ssize(sightings))
                point = sightings[position].box.center();
            return position < std::ssize(sightings);
        },
        name);
    _driver.tap(point);
}

void Hands::order(GameBuilding& workshop, int card) {
    queuePopup(make<SpecialActionWindow>(stage().stageWidth(), stage().stageHeight(), &workshop));
    awaitWindow();
    // The card number doubles as the position of its button in the window.
    tapNth("sa_button", card);
    tidyUp();
}

void Hands::orderShip() {
    queuePopup(make<ShipyardWindow>(stage().stageWidth(), stage().stageHeight()));
    awaitWindow();
    tapNth("sa_button", 0);
    tidyUp();
}

void Hands::openPack() {
    InventoryWindow::reopen(InventoryWindow::CONSUMABLES);
    awaitWindow();
    // This is the pack whose presence Captain::feed() checks before it calls here.
    tapNth("i_use", 0);
    tidyUp();
}

} // namespace game::autoplay
