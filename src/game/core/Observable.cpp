#include "game/core/Observable.h"

namespace game {

void Observable::inform(int amount, const std::string& name, const TaskKinds& kinds) {
    // Slots are only emptied while a report runs, so that the reports it sets off cannot shift them under this one.
    ++_runningReports;
    for (auto index = _observers.size(); index-- > 0;)
        if (Observer* observer = _observers[index])
            observer->update(amount, name, kinds);
    if (--_runningReports == 0)
        std::erase_if(_observers, [](const Weak<Observer>& slot) { return !slot; });
}

void Observable::addObserver(Observer* observer) {
    if (std::ranges::find(_observers, observer) == _observers.end())
        _observers.emplace_back(observer);
}

void Observable::removeObserver(Observer* observer) {
    if (const auto slot = std::ranges::find(_observers, observer); slot != _observers.end())
        *slot = nullptr;
}

} // namespace game
