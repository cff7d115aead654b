#include "game/quests/QuestsManager.h"

#include "game/core/Core.h"
#include "game/hud/IconsPanel.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/quests/GameplayManager.h"
#include "game/quests/Quest.h"
#include "game/quests/SavedProgress.h"

namespace game {
namespace {

constexpr int TUTORIAL_POSITION = -1;

struct Newest {
    Weak<QuestsManager> manager;
};

/// An id that the data no longer has stands for the first quest of its list.
int positionOf(const std::vector<Xml>& quests, const std::string& id) {
    const auto found = std::ranges::find(quests, id, [](const Xml& row) { return row.attr("id"); });
    return found == quests.end() ? 0 : static_cast<int>(found - quests.begin());
}

void start(Quest& quest, bool bySave) {
    quest.activate(bySave);
    if (bySave || quest.destroyed())
        return;
    GameplayManager::report(Constants::ACTION_QUEST_ACTIVE, quest.id());
    SaveManager::gameplay()->startQuest(quest);
}

} // namespace

QuestsManager* QuestsManager::qm() {
    return service<Newest>().manager;
}

void QuestsManager::setUp() {
    service<Newest>().manager = this;
    const Xml quests = dataFile("Quests.xml");
    _linearQuests = quests.child("lineQuests").children("quest");
    _dynamicQuests = quests.child("dynamicQuests").children("quest");
}

void QuestsManager::onDestroy() {
    _currentLineQuest.destroyAndReset();
    GameManager::destroyVectors(_currentDynamicQuests);
    IconsPanel::leftPanel().dismantle();
}

void QuestsManager::startQuests() {
    // Copies, because a restored quest rewrites its entry while its tasks start.
    for (const Xml& saved : SavedProgress::section("quests").child("active").copy().children("quest"))
        restore(saved);
    if (!_currentLineQuest)
        startLineQuest(SaveManager::gameplay()->finishedQuestsNumber() > 0 ? firstUnfinishedLineQuest()
                                                                           : TUTORIAL_POSITION);
}

void QuestsManager::restore(const Xml& saved) {
    const std::string type = saved.attr("type");
    if (type == Constants::DYNAMIC_QUEST)
        addNewDynamicQuest(positionOf(_dynamicQuests, saved.attr("id")), saved);
    else if (type == Constants::LINEAR_QUEST)
        startLineQuest(positionOf(_linearQuests, saved.attr("id")), saved);
    else if (type == Constants::TUTORIAL_QUEST)
        startLineQuest(TUTORIAL_POSITION, saved);
}

int QuestsManager::firstUnfinishedLineQuest() const {
    const auto found = std::ranges::find_if(
        _linearQuests, [](const Xml& row) { return !SavedProgress::finishedQuest(row.attr("id")); });
    return static_cast<int>(found - _linearQuests.begin());
}

void QuestsManager::startLineQuest(int position, const Xml& saved) {
    _currentLineQuest.destroyAndReset();
    _linePosition = position;
    if (position >= std::ssize(_linearQuests))
        return;
    const Xml row = position == TUTORIAL_POSITION ? dataFile("TutorialQuests.xml").child("lineQuests").child("quest")
                                                  : _linearQuests[position];
    _currentLineQuest = make<Quest>(row, saved);
    start(*_currentLineQuest, bool(saved));
}

void QuestsManager::addNewDynamicQuest(int pos, const Xml& saved) {
    if (pos < 0 || pos >= std::ssize(_dynamicQuests))
        return;
    const auto quest = make<Quest>(_dynamicQuests[pos], saved);
    _currentDynamicQuests.push_back(quest);
    start(*quest, bool(saved));
}

void QuestsManager::finishQuest(Quest* quest) {
    if (!quest || quest->destroyed())
        return;
    SaveManager::gameplay()->finishQuest(quest->id(), quest->type());
    if (quest == _currentLineQuest.get()) {
        startLineQuest(_linePosition + 1);
        return;
    }
    std::erase_if(_currentDynamicQuests, [quest](const Ref<Quest>& each) { return each.get() == quest; });
    quest->destroy();
}

} // namespace game
