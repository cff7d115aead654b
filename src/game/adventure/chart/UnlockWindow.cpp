/*
 * Shows one locked island's name, reputation progress and price, and carries out the purchase. The
 * constructor lays out text, bar and button once from the island's row; a click runs eventUnlock,
 * which takes the payment, writes the record and dispatches UNLOCKED so that the chart can react.
 */
#include "game/adventure/chart/UnlockWindow.h"

#include "game/adventure/chart/GameMap.h"
#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr Point TEXT{140, 56};
constexpr Point BAR{66, 100};
constexpr Point REPUTATION_ICON{28, 90};
constexpr Point BUTTON{38, 140};
constexpr Point BUTTON_LABEL{16, -2};
constexpr Point BUTTON_PRICE{-46, -2};
constexpr double BUTTON_LABEL_WIDTH = 100;
constexpr char STYLE[] = "ISLAND_UNLOCK_WINDOW";

} // namespace

UnlockWindow::UnlockWindow(int islandID) : _islandID(islandID), _islandXML(dataFile("Islands.xml").child(islandID)) {
    addBitmap(this, "uw_bg", GameMap::LIBRARY);
    const std::string name = textOf("island_" + _islandXML.attr("id"));
    addText(this, join({textOf("btn_next"), name, textOf("btn_unlock_by")}, "\n"), STYLE, TEXT);
    createBar();
    createButton();
}

void UnlockWindow::createBar() {
    const int reputation = currentPlayer()->reputation();
    // At least 1, so the division below cannot be by zero.
    const int required = std::max(1, _islandXML.intAttr("repo"));
    const Ref<Bitmap> trough = addBitmap(this, "uw_pbSkinBg", GameMap::LIBRARY, BAR);
    const Ref<Bitmap> fill = addBitmap(this, "uw_pbContent", GameMap::LIBRARY, BAR + Point{1, 1});
    // Clamped at full: reputation 30 of 120 fills a quarter, 150 of 120 the whole. The 2 taken off
    // leave a rim of one pixel.
    fill->setSize((fill->width() - 2) * std::min(1.0, 1.0 * reputation / required), fill->height() - 2);
    addText(this, fmt::format("{} / {}", reputation, required), STYLE, trough->boundsInParent().center());
    addBitmap(this, "uw_repoIcon", GameMap::LIBRARY, REPUTATION_ICON);
}

void UnlockWindow::createButton() {
    const Ref<Button> button = addButton(this, "skip_for_ON", "skip_for_OFF", GameMap::LIBRARY, BUTTON, {.align = 7});
    button->addNewText(textOf("btn_unlock_for"), "BTN_TEXT", 4, BUTTON_LABEL.x, BUTTON_LABEL.y);
    button->gameTextSprite()->shrinkToFit(BUTTON_LABEL_WIDTH);
    button->addNewText(_islandXML.attr("unlockPrice"), "MARKET_ITEM_PRIZE", 6, BUTTON_PRICE.x, BUTTON_PRICE.y);
    button->onClick(this, [this] { eventUnlock(); });
}

void UnlockWindow::eventUnlock() {
    if (TutorialManager::atStep("ho", "ho_start"))
        return;
    SceneBuffor& record = *SaveManager::scene();
    // An island already in the record is not paid for twice; only the event goes out.
    if (!record.islandRecord(_islandID)) {
        Player& player = *currentPlayer();
        const int price = _islandXML.intAttr("unlockPrice");
        // Checked before anything changes, so a refused purchase leaves reputation and record
        // untouched.
        if (!player.checkMoney(-price))
            return;
        // Buying makes up missing reputation: with 30 of 50, the update is 20.
        if (const int missing = _islandXML.intAttr("repo") - player.reputation(); missing > 0)
            player.updateReputation(missing);
        Player::updateMoney(-price);
        record.unlockIsland(_islandID);
    }
    // Must stay last: the chart's handler destroys this window.
    dispatch(UNLOCKED);
}

} // namespace game
