#pragma once

#include "game/Prelude.h"

namespace game::autoplay {

/// Prints each quest as it ends, with the day and the player's standing, and watches how long the line quests take.
class Logbook {
public:
    /// Day 1 begins at `firstMidnight` on the wall clock.
    explicit Logbook(double firstMidnight);

    /// Notes whatever has ended since the last call.
    void update();

    /// With its fraction: 1.5 is the first noon.
    double day() const;
    double daysOnLineQuest() const { return day() - _lineQuestStart; }
    bool storyHasEnded() const { return _storyHasEnded; }

    void printSummary() const;
    /// The tasks that are still open, a line each.
    static void printOpenTasks();

private:
    double _firstMidnight;
    double _lineQuestStart;
    int _entries = 0;
    bool _storyHasEnded = false;
    std::string _longestQuest;
    double _longestDays = 0;
};

} // namespace game::autoplay
