/*
 * Works out the town hall's gold from the number of inhabitants, the hall's level and the share of
 * the period that has passed. The tooltip shows the full sum and a button with the early one, and
 * a click on it starts the next period and throws that smaller sum. Both sums are computed afresh
 * on each request, so nothing has to be kept in step with the countdown.
 */
#include "game/objects/buildings/GameCityhallBuilding.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/Catalogue.h"
#include "game/objects/countdowns/RewardAction.h"
#include "game/objects/views/DropManager.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/tooltips/panels/ToolTipUniqueContent.h"

namespace game {

namespace {

namespace layout {
constexpr double ICON_X = 10;
constexpr double AMOUNT_GAP = 5;
constexpr double AMOUNT_ROOM = 100;
constexpr double BUTTON_GAP = 19;
constexpr double FILL_X = 1.5;
} // namespace layout

/// The early share grows with the wait, but at a rate that falls in steps.
double earlyRate(int progress) {
    // The rate applies to the whole progress and not just to the part above a step, so the share
    // dips at each step. Of 1000 gold, 50 percent progress offers 0.5 * 0.25, or 125, and 51
    // percent offers 0.51 * 0.15, rounded up to 77. Above 95 the rate is 0 and there is no offer.
    if (progress < 25)
        return 0.4;
    if (progress <= 50)
        return 0.25;
    if (progress <= 75)
        return 0.15;
    return progress <= 95 ? 0.1 : 0;
}

/// A coin and an amount beside it, both centred on `y`.
void addGoldLine(Sprite* parent, const std::string& amount, double y) {
    const auto coin = addBitmap(parent, "tt_rt_gold", "gui", {layout::ICON_X, y});
    coin->moveBy(0, -coin->height() / 2);
    const Point beside{coin->x() + coin->width() + layout::AMOUNT_GAP, y};
    addText(parent, amount, "TT_REWARD_DESC", beside, 4, TextAlign::Left)->shrinkToFit(layout::AMOUNT_ROOM);
}

} // namespace

int GameCityhallBuilding::finalReward(int inhabitants, int level) {
    using namespace Constants;
    constexpr std::array CAPS{REWARD_MAX_1, REWARD_MAX_2, REWARD_MAX_3};
    // The level weighs in by halves: 0.5 at level 1, 1 at level 2, 1.5 at level 3. The minimum is
    // applied first and the level's cap after it; a level outside 1 to 3 has no cap.
    const double gold = std::max(REWARD_MINIMUM, INHABITANT_VALUE * inhabitants * REWARD_MULTIPLER * (level * 0.5));
    return toInt(level >= 1 && level <= std::ssize(CAPS) ? std::min(gold, CAPS[level - 1]) : gold);
}

std::optional<int> GameCityhallBuilding::earlyReward(int finalReward, int progress) {
    const double share = progress * 0.01 * earlyRate(progress);
    const int gold = toInt(std::ceil(finalReward * share));
    return gold > Constants::REWARD_MINIMUM ? std::optional(gold) : std::nullopt;
}

void GameCityhallBuilding::generateReward() {
    _rewardAction = make<RewardAction>(this, Constants::TT_REWARD_RT_ACTION);
}

int GameCityhallBuilding::citihallLevel() const {
    // The level is read from a digit of the object's name, so a renamed hall must keep that digit
    // in its place.
    return Catalogue::digitAt(objectName(), 2);
}

int GameCityhallBuilding::countFinalGoldReward() const {
    return finalReward(currentPlayer()->inhabitants(), citihallLevel());
}

std::optional<int> GameCityhallBuilding::countCurrentGoldReward() const {
    return earlyReward(countFinalGoldReward(), rewardProgress());
}

int GameCityhallBuilding::rewardProgress() const {
    const double period = rewardTime();
    // With 50 seconds left of 200 this gives 75. A countdown longer than the period is held at 0,
    // and a period of 0 counts as complete, which also avoids dividing by it.
    return period > 0 ? std::max(0, toInt((period - _rewardAction->time()) / period * 100)) : 100;
}

int GameCityhallBuilding::countSelectionLimit() const {
    return needsHammer() ? GameUniqueBuilding::countSelectionLimit() : 1;
}

Ref<ToolTipUniqueContent> GameCityhallBuilding::generateToolTipContent(double ttWidth, double) {
    currentPlayer()->countInhabitants();
    const auto panel = make<ToolTipUniqueContent>();
    const double coinHeight = imageOf("tt_rt_gold", "gui").height();
    addGoldLine(panel, std::to_string(countFinalGoldReward()), coinHeight / 2);

    const Ref<Sprite> button = makeCollectButton();
    button->setXY((ttWidth - button->width()) / 2, coinHeight + layout::BUTTON_GAP);
    panel->addChild(button);
    return panel;
}

Ref<Sprite> GameCityhallBuilding::makeCollectButton() {
    const auto button = make<Sprite>();
    // Keeps the pictures and text on the button from taking the click that the button itself
    // listens for.
    button->setChildrenTakeInput(false);
    const double height = addBitmap(button, "tt_rt_collect_btn", "gui")->height();
    const Image fill = imageOf("tt_rt_collect_btn_mask", "gui");
    // The fill is cut to the elapsed share: a mask 80 wide at 25 percent shows 20. At 0 no cell is
    // cut at all.
    if (const int elapsed = fill.width() * rewardProgress() / 100; elapsed > 0)
        button->add<Bitmap>(fill.cell(0, 0, elapsed, fill.height()), Point{layout::FILL_X, 0});

    const std::optional<int> early = countCurrentGoldReward();
    addGoldLine(button, early ? std::to_string(*early) : textOf("rt_tooEarly"), height / 2);
    if (early)
        button->addListener(PointerEvent::CLICK, this, &GameCityhallBuilding::collectNowClicked);
    return button;
}

void GameCityhallBuilding::collectNowClicked() {
    ToolTipManager* toolTips = _gameScene->toolTipManager();
    const std::optional<int> early = countCurrentGoldReward();
    if (!early) {
        toolTips->updateToolTip(); // The offer ran out while the tooltip stood open.
        return;
    }
    if (!checkEnergy())
        return;

    // Comes after the energy check, so a refusal leaves the running period untouched. The amount
    // was fixed above, as the restart resets the progress it depends on.
    startNextPeriod();
    throwGold(*early);
    toolTips->removeCurrentToolTip();
}

void GameCityhallBuilding::throwGold(int amount) const {
    DropManager::dropResource(parent(), "goldReward", "gold#gld", amount, "citihall");
}

} // namespace game
