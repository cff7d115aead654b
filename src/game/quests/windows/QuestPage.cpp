/*
 * Builds the page of one quest piece by piece in setUp, from the background up to the buttons. The
 * arrow layer is added last, so it lies over the rest, and it stays empty until showArrows fills
 * it. A tapped arrow only dispatches a notice, which the window answers by sliding, while the OK
 * and close buttons call the window directly.
 */
#include "game/quests/windows/QuestPage.h"

#include "game/core/Core.h"
#include "game/hud/Icon.h"
#include "game/quests/Quest.h"
#include "game/quests/tasks/Task.h"
#include "game/quests/windows/QuestWindow.h"
#include "game/quests/windows/QuestWindowTask.h"
#include "game/windows/Layout.h"

namespace game {
namespace {

constexpr char LIBRARY[] = "questsWindow";

constexpr double MIDDLE = 560;
constexpr double TITLE_Y = 38;
constexpr double TITLE_WIDTH = 470;
constexpr double STORY_Y = 130;
constexpr double STORY_WIDTH = 680;
constexpr double HINT_Y = 192;
constexpr double HINT_WIDTH = 776;
constexpr double HINT_GAP = 10;
constexpr Rect PICTURE{928, 92, 108, 108};

constexpr Point REWARD_LABEL{138, 108};
constexpr Point GOLD_REWARD{106, 146};
constexpr Point STAR_REWARD{170, 146};
constexpr Point REWARD_AMOUNT{0, 36};
constexpr double REWARD_AMOUNT_WIDTH = 60;

constexpr int ROW_SLOTS = 3;
constexpr Point FIRST_ROW{68, 216};
constexpr double ROW_STEP = 132;

constexpr Point OK_BUTTON{MIDDLE, 662};
constexpr Point CLOSE_BUTTON{1086, 56};
constexpr Point LEFT_ARROW{-34, 380};
constexpr Point RIGHT_ARROW{1154, 380};

} // namespace

QuestPage::QuestPage(Quest* quest, QuestWindow* window) : _quest(quest), _window(window) {}

void QuestPage::setUp() {
    addBitmap(this, "questBg", LIBRARY);
    addPicture();
    addStory();
    addHint();
    addRewards();
    addRows();
    addButtons();
    _arrows = add<Sprite>();
}

void QuestPage::addPicture() {
    if (const Icon* icon = _quest->questIcon())
        add<Bitmap>(icon->inside()->image(), PICTURE.topLeft())->setSize(PICTURE.width, PICTURE.height);
}

void QuestPage::addStory() {
    std::vector<std::string> parts = split(textOf(_quest->id()), " # ");
    // Both parts are indexed below, so a text that does not split into exactly two is replaced by
    // visible error lines.
    if (parts.size() != 2)
        parts = {"Quest title error : " + join(parts, ","), "Quest description error : " + join(parts, ",")};
    addLabel(this, parts[0], "QUEST_NEW_HEADER", {MIDDLE, TITLE_Y}, TITLE_WIDTH);
    addText(this, parts[1], "QUEST_NEW_DESC", {MIDDLE, STORY_Y}, 5, TextAlign::Center, STORY_WIDTH);
}

void QuestPage::addHint() {
    const std::string hint = textOf(_quest->prompt());
    // Text up to the first colon becomes the heading. From "Hint: look here", "Hint:" is drawn
    // first and "look here" starts 10 after its end, with the width limit cut by the same amount
    // so that the whole line keeps within HINT_WIDTH. Without a colon the body starts at 0 and may
    // take the full width.
    const auto colon = hint.find(':');
    const auto line = add<Sprite>();
    double bodyX = 0;
    if (colon != std::string::npos)
        bodyX = addText(line, hint.substr(0, colon + 1), "QUEST_HEADER", {}, 4)->width() + HINT_GAP;

    const std::string body = colon == std::string::npos ? hint : trim(hint.substr(colon + 1));
    addLabel(line, body, "QUEST_NEW_DESC", {bodyX, 0}, HINT_WIDTH - bodyX, 4);
    line->setXY(MIDDLE - line->width() / 2, HINT_Y);
}

void QuestPage::addRewards() {
    const auto addReward = [this](std::string_view picture, std::string_view code, Point centre) {
        addCentred(this, imageOf(picture, LIBRARY), centre);
        addLabel(this, std::to_string(_quest->awardAmount(code)), "QUEST_REWARD", centre + REWARD_AMOUNT,
                 REWARD_AMOUNT_WIDTH);
    };
    addText(this, textOf("fqw_reward"), "OOE_E_DESC", REWARD_LABEL);
    addReward("reward_gold", Constants::DROP_GOLD, GOLD_REWARD);
    addReward("reward_star", Constants::DROP_EXPERIENCE, STAR_REWARD);
}

void QuestPage::addRows() {
    // A quest with more tasks than slots shows its first three, at y 216, 348 and 480.
    for (int slot = 0; slot < std::min(ROW_SLOTS, _quest->tasksLimit()); ++slot)
        add<QuestWindowTask>(_quest->tasks()[slot], _window)->setXY(FIRST_ROW + Point{0, slot * ROW_STEP});
}

void QuestPage::addButtons() {
    _okButton = addPushButton(this, "okBtn", LIBRARY, OK_BUTTON, textOf("btn_okay"), "OKAY_BTN_QUEST");
    for (const auto& button : {_okButton, addPushButton(this, "btn_close", "gui", CLOSE_BUTTON)})
        button->onClick(_window, [window = _window] { window->onWindowClose(); });
}

void QuestPage::showArrows(bool left, bool right) {
    // Clears the old arrows first, so that repeated calls do not stack them.
    _arrows->removeChildren();
    if (left)
        addArrow("left", LEFT_ARROW, SLIDE_LEFT);
    if (right)
        addArrow("right", RIGHT_ARROW, SLIDE_RIGHT);
}

void QuestPage::addArrow(const std::string& name, Point centre, const char* notice) {
    // `notice` is captured as a bare pointer, so it must outlive the button, as the two static
    // constants do.
    addButton(_arrows, name + "_ON", name + "_OFF", LIBRARY, centre, {})->onClick(this, [this, notice] {
        dispatch(notice);
    });
}

} // namespace game
