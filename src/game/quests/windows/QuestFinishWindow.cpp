/*
 * Fills a popup with a quest's portrait, title and rewards, and hands the quest to QuestsManager
 * when closing completes. setUp starts loading the pictures, and build fills the content when they
 * arrive. The content takes no input until activate turns it on, and deactivate turns it off
 * again. deactivate also uncovers the tutorial's overlays, but only if activate had covered them.
 */
#include "game/quests/windows/QuestFinishWindow.h"

#include "game/core/Core.h"
#include "game/core/popups/PopupScale.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/Layout.h"

namespace game {
namespace {

constexpr char SOUND[] = "quest_finish";

constexpr double PORTRAIT_MAX_WIDTH = 208;
constexpr double PORTRAIT_CENTRE_X = 170;
constexpr double COLUMN_X = 520;
constexpr double COLUMN_WIDTH = 414;
constexpr double HEADER_Y = 104;
constexpr double REWARD_LABEL_Y = 238;
constexpr double REWARD_Y = 302;
constexpr double REWARD_AMOUNT_Y = 362;
constexpr double REWARD_SPREAD = 78;
constexpr Point SHARE_BUTTON{COLUMN_X, 452};
constexpr Point CLOSE_BUTTON{768, 58};

} // namespace

QuestFinishWindow::QuestFinishWindow(int stageWidth, int stageHeight, Quest* quest)
    : PopupWindow(stageWidth, stageHeight), _quest(quest) {}

void QuestFinishWindow::setUp() {
    PopupWindow::setUp();
    _content->setChildrenTakeInput(false);
    _library.load(this, "finishQuestWindow", [this] { build(); });
}

std::string QuestFinishWindow::title() const {
    // The text holds title and story parted by " # "; without that mark the whole text serves as
    // the title.
    return split(textOf(_quest->id()), " # ").front();
}

void QuestFinishWindow::build() {
    // The quest is held weakly and may be gone when the pictures arrive; the window then stays
    // empty.
    if (!_quest)
        return;
    addPortrait(addBitmap(_content, "bgImage", _library.name())->height() / 2);

    const auto header =
        addText(_content, title(), "QUEST_HEADER", {COLUMN_X, HEADER_Y}, 8, TextAlign::Center, COLUMN_WIDTH);
    addText(_content, textOf("fqw_text"), "QUEST_DESC", {COLUMN_X, HEADER_Y + header->height()}, 8, TextAlign::Center,
            COLUMN_WIDTH);
    addText(_content, textOf("fqw_reward"), "PLAYER_STATS_TITLE", {COLUMN_X, REWARD_LABEL_Y});
    addReward("exp", _quest->awardAmount(Constants::DROP_EXPERIENCE), COLUMN_X - REWARD_SPREAD);
    addReward("gold", _quest->awardAmount(Constants::DROP_GOLD), COLUMN_X + REWARD_SPREAD);

    // The title is copied into the handler here, so a later tap does not need the quest for it.
    addPushButton(_content, "btn_share", "gui", SHARE_BUTTON, textOf("btn_share"), "BTN_SHARE")
        ->onClick(this, [this, name = title()] { PopupManager::instance().addShareWindow(this, {name}); });
    addPushButton(_content, "closeBtn", _library.name(), CLOSE_BUTTON)->onClick(this, [this] { close(); });

    _content->setScale(popupScale(_stageWidth, _stageHeight));
    setPosition();
}

void QuestFinishWindow::addPortrait(double middle) {
    const auto portrait = addBitmap(_content, "pirate_" + _quest->charId(), "questsWindow");
    // Only shrinks: a portrait 416 wide is halved to 208 and set at x 66, while one within the
    // limit keeps its size.
    if (portrait->width() > PORTRAIT_MAX_WIDTH)
        portrait->setScale(PORTRAIT_MAX_WIDTH / portrait->width());
    portrait->setXY(PORTRAIT_CENTRE_X - portrait->width() / 2, middle - portrait->height() / 2);
}

void QuestFinishWindow::addReward(const std::string& picture, int amount, double x) {
    addCentred(_content, _library.image(picture), {x, REWARD_Y});
    addText(_content, std::to_string(amount), "FINISH_QUEST_AWARD", {x, REWARD_AMOUNT_Y});
}

void QuestFinishWindow::activate() {
    if (isClosing())
        return;
    _active = true;
    _content->setChildrenTakeInput(true);
    playEffect(SOUND);
    TutorialManager::coverOverlays();
}

void QuestFinishWindow::deactivate() {
    // A second call, or one without an activate before it, does nothing, so the overlays are not
    // uncovered twice.
    if (!std::exchange(_active, false))
        return;
    _content->setChildrenTakeInput(false);
    SoundManager::instance().stopSound(SOUND);
    TutorialManager::uncoverOverlays();
}

void QuestFinishWindow::windowClosingComplete() {
    if (QuestsManager* quests = QuestsManager::qm())
        quests->finishQuest(_quest);
    PopupWindow::windowClosingComplete();
}

} // namespace game
