/*
 * Lays out the reward days side by side and pays out today's award. Everything is read from
 * "dailyReward.xml", where days are numbered from 1, so the tiles and the payment use the same
 * rows. setUp draws the frame and the tiles made by makeDay, adds the buttons, and grants the
 * awards last.
 */
#include "game/windows/rewards/DailyRewardWindow.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/quests/Award.h"
#include "game/windows/Layout.h"

namespace game {

namespace {

constexpr double WIDTH = 1220;
constexpr Point TITLE{WIDTH / 2, 42};
constexpr double TITLE_WIDTH = 440;
constexpr Point CLOSE{1186, 46};
constexpr double MIDDLE_HEIGHT = 280;
constexpr double DAYS_Y = 116;
constexpr double DAY_GAP = 6;
constexpr Point SHARE{WIDTH / 2, 438};

constexpr double DAY_WIDTH = 154;
constexpr Point DAY_LABEL{DAY_WIDTH / 2, 243};
constexpr double DAY_LABEL_HEIGHT = 36;
constexpr double PICTURE_TOP = 16;
constexpr double AWARD_BOTTOM = 214;
constexpr double AWARD_HEIGHT = 34;
constexpr double AWARD_MARGIN = 20;

/// Unlike other awards, a day can give guineas, and gives no energy or food.
void grant(const Xml& award) {
    const std::string code = award.attr("reward");
    // A negative quantity counts as 0, so an award can't take anything away. Guineas go straight
    // to the player, other codes through their resource effect, and a code without an effect gives
    // nothing.
    const int quantity = std::max(award.intAttr("quantity"), 0);
    if (code == Constants::DROP_ENERGY || code == Constants::DROP_FOOD)
        return;
    if (code == Constants::DROP_MONEY)
        Player::updateMoney(quantity);
    else if (const Award::Effect pay = Award::resourceEffect(code, quantity))
        pay();
}

} // namespace

// The index from 0 becomes a day number from 1, to match the ids in the file and the number in the
// title.
DailyRewardWindow::DailyRewardWindow(int stageWidth, int stageHeight, int rewardIndex)
    : GameWindow(stageWidth, stageHeight), _dayNumber(rewardIndex + 1) {}

void DailyRewardWindow::setUp() {
    GameWindow::setUp();
    const Xml days = DataManager::loadXML(DataManager::xmlDir() + "dailyReward.xml").child("days");
    const std::string today = std::to_string(_dayNumber);

    addStretchedFrame(_content, imageOf("daily_top", "gui"), imageOf("daily_back", "gui"), imageOf("daily_bot", "gui"),
                      MIDDLE_HEIGHT);
    addLabel(_content, textOf("daily_header", {today}), "DAILY_HEADER", TITLE, TITLE_WIDTH);
    for (int index = 0; index < Constants::DAILY_REWARDS_COUNT; ++index) {
        const auto frame = makeDay(index + 1, days.find("day", "id", std::to_string(index + 1)));
        frame->setXY(centredInRow(index, Constants::DAILY_REWARDS_COUNT, DAY_WIDTH, DAY_GAP, WIDTH / 2), DAYS_Y);
        _content->addChild(frame);
    }
    wire(addPushButton(_content, "btn_share", "gui", SHARE, textOf("btn_share"), "BTN_SHARE"),
         [this, today] { PopupManager::instance().addShareWindow(this, {today}); });
    addCloseButton(CLOSE);
    placeContent(Fit::Design);

    // Payment belongs to building the window and doesn't wait for a button. Running setUp twice
    // would therefore pay twice.
    for (const Xml& award : days.find("day", "id", today).children("award"))
        grant(award);
}

Ref<Sprite> DailyRewardWindow::makeDay(int number, const Xml& day) const {
    auto frame = make<Sprite>();
    addBitmap(frame, "daily_frame", "gui");
    addText(frame, fmt::format("{} {}", textOf("daily_day"), number), "DAILY_HEADER", DAY_LABEL)
        ->shrinkToFit(DAY_WIDTH, DAY_LABEL_HEIGHT);

    // Awards stack upwards from the bottom line: the first row starts at 214 - 34 = 180, the
    // second at 146. The picture takes what remains, so with two awards it is fitted into a height
    // of 146 - 16 = 130.
    double top = AWARD_BOTTOM;
    for (const Xml& award : day.children("award")) {
        top -= AWARD_HEIGHT;
        // The icon is 4 smaller than its row and set 2 down, which centres it: 30 within 34.
        addFitted(frame, imageOf(award.attr("icon"), "gui"),
                  {AWARD_MARGIN, top + 2, AWARD_HEIGHT - 4, AWARD_HEIGHT - 4});
        addText(frame, award.attr("quantity"), "DAILY_AWARD", {DAY_WIDTH - AWARD_MARGIN, top + AWARD_HEIGHT / 2}, 6);
    }
    addFitted(frame, imageOf(day.attr("icon"), "objects"), {12, PICTURE_TOP, DAY_WIDTH - 24, top - PICTURE_TOP});

    // Added last so that it covers the whole tile. Today and the days before it stay uncovered.
    if (number > _dayNumber)
        addBitmap(frame, "daily_frame_disabled", "gui");
    return frame;
}

} // namespace game
