#pragma once

#include "game/Prelude.h"

namespace game {

class Quest;

/// Runs the quests of one game: at most one line quest, first the tutorial quest and then the story's in their order,
/// and beside it the dynamic quests that the trigger rules start. Destroying it also dismantles the left column.
class QuestsManager : public Object {
public:
    /// The newest manager; null while there is no game.
    static QuestsManager* qm();

    /// Restores the saved quests, or starts the next one of the line.
    void startQuests();
    /// Starts the quest at that position of `dynamicQuests()`; `saved` is its entry in the save if it is restored.
    void addNewDynamicQuest(int pos, const Xml& saved = {});
    /// Records a completed quest, destroys it and goes on with the line.
    void finishQuest(Quest* quest);

    Quest* currentLineQuest() const { return _currentLineQuest; }
    const std::vector<Ref<Quest>>& currentDynamicQuests() const { return _currentDynamicQuests; }
    const std::vector<Xml>& linearQuests() const { return _linearQuests; }
    const std::vector<Xml>& dynamicQuests() const { return _dynamicQuests; }

protected:
    void setUp() override;
    void onDestroy() override;

private:
    void restore(const Xml& saved);
    void startLineQuest(int position, const Xml& saved = {});
    int firstUnfinishedLineQuest() const;

    std::vector<Xml> _linearQuests;
    std::vector<Xml> _dynamicQuests;
    Ref<Quest> _currentLineQuest;
    std::vector<Ref<Quest>> _currentDynamicQuests;
    /// An index into the line, or -1 for the tutorial quest.
    int _linePosition = -1;
};

} // namespace game
