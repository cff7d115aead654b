#pragma once

#include "game/Prelude.h"

namespace game {

/// The kinds of quest task for which a report counts.
using TaskKinds = std::vector<std::string>;

/// Hears what the player, the save buffers and the island report. Whatever implements it must be an `Object`.
class Observer {
public:
    virtual ~Observer() = default;

    /// The observer may remove itself, or be destroyed, during the call.
    virtual void update(int amount, const std::string& name, const TaskKinds& kinds) = 0;
};

/// Reports progress to observers. Derive from it; it keeps the list, and forgets observers that are destroyed.
class Observable {
public:
    virtual ~Observable() = default;

    /// The newest observer hears first. One added during the report does not hear it; one removed is skipped.
    virtual void inform(int amount, const std::string& name = {}, const TaskKinds& kinds = {});

    /// Adding the same observer twice keeps one entry.
    void addObserver(Observer* observer);
    void removeObserver(Observer* observer);

private:
    std::vector<Weak<Observer>> _observers;
    int _runningReports = 0;
};

} // namespace game
