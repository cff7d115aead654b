#pragma once

#include "game/Prelude.h"
#include "game/core/Observable.h"

namespace game {

class Quest;

/// One goal of a quest. It observes the part of the game that its kind belongs to, counts the reports that match its
/// detail and tells its quest. A plain task stops at its target and is then finished for good.
class Task : public Object, public Observer {
public:
    /// From a `task` row of the quest data.
    explicit Task(const Xml& row);

    /// The class that serves the row's kind; null for an unknown kind.
    static Ref<Task> fromRow(const Xml& row);

    /// Starts observing, and counts what has been done already.
    void generateListener(Quest* quest, bool bySave = false);
    void update(int value, const std::string& detail, const std::vector<std::string>& kinds) override;
    /// Finishes the task if it stands at its target. Kinds that can count the state of the game do that first.
    virtual void checkState(bool bySave = false);
    void skipTask();
    /// Takes over the progress of a saved game.
    virtual void restore(int currentValue) { _currentValue = currentValue; }

    int id() const { return _id; }
    const std::string& type() const { return _type; }
    const std::string& detail() const { return _detail; }
    int currentValue() const { return _currentValue; }
    int endValue() const { return _endValue; }
    bool isFinished() const { return _isFinished; }
    Quest* parentObject() const { return _parentObject; }

protected:
    void onDestroy() override;

    /// True when this reaches the target, which is for the caller to report.
    virtual bool addValue(int value);
    /// Brings the progress up to a count taken from the game.
    void catchUpWith(int count);
    void tellQuest(std::string_view state, bool bySave = false);

    int _currentValue;
    bool _isFinished = false;

private:
    void stopObserving();

    std::string _type;
    std::string _detail;
    int _id;
    int _endValue;
    Weak<Quest> _parentObject;
    Weak<Observable> _observable;
};

} // namespace game
