#pragma once

#include "game/core/Observable.h"

namespace game {

/// Writes down what a subject reports to quest tasks, each as "amount name kind,kind".
class Reports : public Object, public Observer {
public:
    static Ref<Reports> of(Observable& subject) {
        const auto reports = make<Reports>();
        subject.addObserver(reports);
        return reports;
    }

    void update(int amount, const std::string& name, const TaskKinds& kinds) override {
        _heard.push_back(fmt::format("{} {} {}", amount, name, join(kinds, ",")));
        if (const auto action = std::exchange(onNext, nullptr))
            action();
    }

    /// What has been reported since the last call.
    std::vector<std::string> take() { return std::exchange(_heard, {}); }

    /// Runs once, inside the next report, as a quest's award would.
    std::function<void()> onNext;

private:
    std::vector<std::string> _heard;
};

} // namespace game
