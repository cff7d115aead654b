/*
 * Turns a mode or, for sailing, the state of the ship and crew into an obstacle: a text topic, a
 * remedy and a missing count. build() words the message from it and then adds the buttons that
 * suit the remedy. The shortcut buttons go through takeShortcut, which closes the quest window
 * before the shortcut and this window after it. Feeding and finishing are charged through the
 * price rules and change nothing if the payment fails.
 */
#include "game/windows/shortage/CannotEnterMapWindow.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/buildings/GameUniqueBuilding.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/harbour/Harbour.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/quests/windows/QuestWindow.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/windows/Layout.h"
#include "game/windows/PriceRules.h"
#include "game/windows/market/MarketWindow.h"

namespace game {

namespace {

constexpr double PADDING = 40;
constexpr double HEADING_GAP = 10;
/// The feed and finish buttons end in a guinea, which their texts keep clear of.
constexpr double GUINEA_WIDTH = 40;
constexpr double FEED_CAPTION_SHIFT = -16;
constexpr double FINISH_CAPTION_SHIFT = -30;

constexpr int BUILDINGS_BOOKMARK = 1;
constexpr int HOUSES_PAGE = 1;
constexpr int LANDMARKS_PAGE = 3;

using harbour::ship;
using harbour::shipyard;

} // namespace

CannotEnterMapWindow::CannotEnterMapWindow(int stageWidth, int stageHeight, int mode, QuestWindow* window)
    : ObstacleWindow(stageWidth, stageHeight), _mode(mode), _questWindow(window) {}

// Works before or after the window is built. The feed caption depends on the building's
// inhabitants, so a button that already exists has to be reworded.
void CannotEnterMapWindow::setGameObject(GameUniqueBuilding* building) {
    _gameObject = building;
    if (_feedButton)
        _feedButton->gameTextSprite()->changeText(feedCaption());
}

CannotEnterMapWindow::Obstacle CannotEnterMapWindow::findObstacle() const {
    switch (_mode) {
    case Constants::CEMW_WRONG_SHIP_MODE: return {"wrong_ship", Remedy::Acknowledge};
    case Constants::CEMW_LOCKED_ISLAND_MODE: return {"locked_island", Remedy::Acknowledge};
    case Constants::CEMW_LOCKED_SCENE_MODE: return {"locked_scene", Remedy::Acknowledge};
    case Constants::CEMW_CONSTRUCTION_SITE_HOUSE_MODE: return {"construction_site_house", Remedy::Acknowledge};
    case Constants::CEMW_NO_HOUSE_MODE: return {"no_house", Remedy::Market};
    case Constants::CEMW_HUNGRY_HOUSE_MODE: return {"hungry_house", Remedy::Feed};
    // A mode without a case of its own is about sailing, where the obstacle is worked out from the
    // current state.
    default: return findObstacleToSailing();
    }
}

// The first failed check wins: ship, then housed crew, then active crew. With 10 required, 8
// housed gives a shortage of 2 and the market; 12 housed but 7 active gives a shortage of 3 and
// feeding.
CannotEnterMapWindow::Obstacle CannotEnterMapWindow::findObstacleToSailing() {
    if (ship()->isUnderConstruction()) {
        // The work is done but the ship still counts as under construction, so there is nothing
        // left to pay for and the player can only acknowledge it.
        if (shipyard()->workAction()->status() == Constants::WS_FINISHED)
            return {"accept_text", Remedy::Acknowledge};
        return {"ship_text", Remedy::Finish};
    }
    const int required = shipyard()->requiredCrew();
    if (const int missing = required - currentPlayer()->houseInhabitants(); missing > 0)
        return {"crew_text", Remedy::Market, missing};
    if (const int missing = required - currentPlayer()->activeInhabitants(); missing > 0)
        return {"hcrew_text", Remedy::Feed, missing};
    // Nothing stands in the way: the empty topic leaves just the heading, and the default remedy a
    // lone cancel button.
    return {};
}

void CannotEnterMapWindow::build() {
    const Obstacle obstacle = findObstacle();
    const auto message = make<Sprite>();
    const auto heading = addText(message, textOf("cem_text_top"), "CEM_TITLE", {}, 8, TextAlign::Center, TEXT_WIDTH);
    if (!obstacle.topic.empty()) {
        // The topic "crew_text" reads "cem_crew_text_mid" and "cem_crew_text_bot". Only the first
        // of them receives the count, which stays 0 for obstacles that set none.
        const std::string text = textOf("cem_" + obstacle.topic + "_mid", {std::to_string(obstacle.missing)}) + "\n" +
                                 textOf("cem_" + obstacle.topic + "_bot");
        addText(message, text, "CEM_INFO", {0, std::round(heading->height()) + HEADING_GAP}, 8, TextAlign::Center,
                TEXT_WIDTH);
    }
    // The frame must come before the choices, since it creates the box that holds the buttons and
    // sets their height.
    buildFrame("pirate", message, PADDING);
    addChoices(obstacle.remedy);
}

// Acknowledge and None return early because their single button sits in the centre. The other
// remedies put their button on the left and fall through to a cancel button on the right.
void CannotEnterMapWindow::addChoices(Remedy remedy) {
    switch (remedy) {
    case Remedy::Acknowledge:
        addChoice("okBtn", Spot::Centre, textOf("btn_okay"), "OKAY_BTN_QUEST", [this] { close(); });
        return;
    case Remedy::None: return addCancelChoice(Spot::Centre);
    case Remedy::Market: addMarketChoice([this] { takeShortcut(&CannotEnterMapWindow::goToMarket); }); break;
    case Remedy::Feed:
        _feedButton = addChoice("feedBtn", Spot::Left, feedCaption(), "BTN_CEM_MARKET",
                                [this] { takeShortcut(&CannotEnterMapWindow::feed); });
        _feedButton->changeTextPosition(0, FEED_CAPTION_SHIFT, -CAPTION_LIFT);
        break;
    case Remedy::Finish: {
        const auto button = addChoice("feedBtn", Spot::Left, textOf("btn_finish_for"), "BTN_CEM_MARKET",
                                      [this] { takeShortcut(&CannotEnterMapWindow::finishShip); });
        button->changeTextPosition(0, FINISH_CAPTION_SHIFT, -CAPTION_LIFT);
        button->addNewText(std::to_string(Constants::ACTION_DONG_PRICE), "MARKET_ITEM_PRIZE", 6, -GUINEA_WIDTH - 6,
                           -CAPTION_LIFT);
        break;
    }
    }
    addCancelChoice();
}

// One hungry building counts its own inhabitants; otherwise the count is the housed minus the
// active, so 12 housed and 7 active give 5. The caption shows this number and feed() charges it,
// one unit of money per mouth.
int CannotEnterMapWindow::mouthsToFeed() const {
    if (_mode == Constants::CEMW_HUNGRY_HOUSE_MODE && _gameObject)
        return _gameObject->inhabitants();
    return currentPlayer()->houseInhabitants() - currentPlayer()->activeInhabitants();
}

std::string CannotEnterMapWindow::feedCaption() const {
    return fmt::format("{} {}", textOf("btn_feed_for"), mouthsToFeed());
}

// This window closes even if the shortcut did nothing, for instance because the payment failed.
void CannotEnterMapWindow::takeShortcut(void (CannotEnterMapWindow::*shortcut)()) {
    if (_questWindow)
        _questWindow->close();
    (this->*shortcut)();
    close();
}

void CannotEnterMapWindow::feed() {
    const bool forBuilding = _mode == Constants::CEMW_HUNGRY_HOUSE_MODE;
    // The building is tested before the payment, so nothing is charged when there is none to feed.
    if ((forBuilding && !_gameObject) || !prices::pay({Item(Constants::MARKET_MONEY, mouthsToFeed())}))
        return;

    if (forBuilding) {
        _gameObject->startRewardAction(_gameObject->rewardTime());
        currentIsland()->toolTipManager()->removeToolTip(_gameObject->parent(), Constants::TT_FEED_TYPE);
    } else {
        currentIsland()->feedAllResidential();
    }
}

void CannotEnterMapWindow::finishShip() {
    // The island runs on under the window, so there may be nothing left to pay for.
    WorkAction* order = shipyard()->workAction();
    if (!ship()->isUnderConstruction() || order->status() == Constants::WS_FINISHED)
        return;
    if (!prices::pay({Item(Constants::MARKET_MONEY, Constants::ACTION_DONG_PRICE)}))
        return;

    // Payment has succeeded by now. An order in progress is finished on the spot; one that is
    // neither working nor finished still has to be started.
    if (order->status() == Constants::WS_WORKING) {
        order->finishNow();
        ship()->finishUpdate();
    } else {
        shipyard()->startShipRebuildAction(0, Constants::TT_COLLECT_TYPE);
    }
}

void CannotEnterMapWindow::goToMarket() {
    // The market remedy comes from two obstacles: a missing quest building leads to page 3, a lack
    // of housed crew to page 1.
    MarketWindow::openAtHome(BUILDINGS_BOOKMARK, _mode == Constants::CEMW_NO_HOUSE_MODE ? LANDMARKS_PAGE : HOUSES_PAGE);
}

} // namespace game
