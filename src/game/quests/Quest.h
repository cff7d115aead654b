#pragma once

#include "game/Prelude.h"
#include "game/quests/Award.h"

namespace game {

class Icon;
class QuestWindow;
class Task;

/// A running quest: its tasks, its awards and its icon in the left column. When the last task is done it pays and
/// shows its finish window, whose closing hands it back to the quest manager. A quest without an icon skips the window.
class Quest : public Object {
public:
    /// `row` is its `quest` element in the data; `saved` its entry among the save's active quests, if it is restored.
    explicit Quest(Xml row, Xml saved = {});

    /// Starts the tasks, which may finish at once, and shows the icon.
    void activate(bool bySave = false);
    void onTaskStateChanged(int taskId, std::string_view state, bool bySave = false);

    const std::string& id() const { return _id; }
    const std::string& type() const { return _type; }
    std::string prompt() const { return _row.attr("prompt"); }
    std::string charId() const { return _row.attr("charId"); }
    /// The data row of one of its tasks.
    Xml taskRow(const Task& task) const;

    const std::vector<Ref<Task>>& tasks() const { return _tasks; }
    int tasksLimit() const { return static_cast<int>(_tasks.size()); }
    int tasksFinished() const { return _tasksFinished; }
    /// True once every task is done and the awards are paid.
    bool isFinished() const { return _isFinished; }

    const std::vector<Award>& awards() const { return _awards; }
    /// What the quest pays of the holding with that drop code; 0 when it pays none.
    int awardAmount(std::string_view dropCode) const;

    /// Null for a quest without one, and once the quest is complete.
    Icon* questIcon() const;
    /// The flag as it is saved: true until the quest has been opened, and always for a quest without an icon.
    bool firstClick() const;

    /// The open window that shows this quest or can slide to it.
    QuestWindow* questWindow() const { return _questWindow; }
    void setQuestWindow(QuestWindow* window);

protected:
    void setUp() override;
    void onDestroy() override;

private:
    void setTasksToQuest();
    void onTaskFinished(int taskId, bool bySave);
    void complete();
    void questReward();

    Xml _row;
    Xml _saved;
    std::string _id;
    std::string _type;
    std::vector<Ref<Task>> _tasks;
    std::vector<Award> _awards;
    Ref<Icon> _questIcon;
    Weak<QuestWindow> _questWindow;
    int _tasksFinished = 0;
    bool _isFinished = false;
    bool _paidBeforeSave = false;
};

} // namespace game
