/*
 * Follows the quests through the saved list of finished ones and turns wall-clock time into days
 * of play. Each update reads on from where the last one stopped, prints what is new and restarts
 * the clock of the line quest. The times are therefore only as fine as the calls are frequent.
 */
#include "autoplay/Logbook.h"

#include "game/core/Shortcuts.h"
#include "game/player/Player.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/SavedProgress.h"
#include "game/quests/tasks/Task.h"

namespace game::autoplay {

namespace {

constexpr double SECONDS_IN_A_DAY = 24 * 60 * 60;
/// It follows the last quest of the line, and is timed like one.
constexpr char FINALE[] = "dq_43";

std::string titleOf(const std::string& quest) {
    return split(textOf(quest), " # ").front();
}

} // namespace

// The start of the line quest is worked out by day(), which needs _firstMidnight, so that member
// has to stay declared first.
Logbook::Logbook(double firstMidnight) : _firstMidnight(firstMidnight), _lineQuestStart(day()) {}

double Logbook::day() const {
    // A day and a half after the first midnight is 129600 seconds, which gives 1 + 1.5 = 2.5.
    return 1 + (app().wallClock() - _firstMidnight) / SECONDS_IN_A_DAY;
}

void Logbook::update() {
    const Player& player = *currentPlayer();
    const Xml finished = SavedProgress::section("quests").child("finished");
    // _entries outlives the call and moves on past tutorial quests too, so no entry is looked at
    // twice.
    for (; const Xml quest = finished.child(_entries); ++_entries) {
        const std::string id = quest.attr("id");
        if (quest.attr("type") == Constants::TUTORIAL_QUEST)
            continue;
        std::string took;
        if (quest.attr("type") == Constants::LINEAR_QUEST || id == FINALE) {
            took = fmt::format("{:.1f} days", daysOnLineQuest());
            if (daysOnLineQuest() > _longestDays) {
                _longestDays = daysOnLineQuest();
                _longestQuest = id;
            }
            // A second line quest found in the same call is thus timed from here, at close to 0
            // days.
            _lineQuestStart = day();
        }
        _storyHasEnded = _storyHasEnded || id == FINALE;
        fmt::print("day {:4.1f}  level {:2}  gold {:7}  reputation {:6}  {:5} {:28} {}\n", day(), player.level(),
                   player.gold(), player.reputation(), id, titleOf(id), took);
        std::fflush(stdout);
    }
}

void Logbook::printSummary() const {
    fmt::print("{} on day {} at level {}. The longest line quest was {}, with {:.1f} days.\n",
               _storyHasEnded ? "The story ended" : "Stopped", toInt(day()), currentPlayer()->level(), _longestQuest,
               _longestDays);
}

void Logbook::printOpenTasks() {
    std::vector<Ref<Quest>> quests = QuestsManager::qm()->currentDynamicQuests();
    // The line quest goes to the front of this local list, so its tasks are printed first.
    if (Quest* line = QuestsManager::qm()->currentLineQuest())
        quests.emplace(quests.begin(), line);
    for (const Quest* quest : quests)
        for (const Task* task : quest->tasks())
            if (!task->isFinished())
                fmt::print("open: {} {} {}, {} of {}\n", quest->id(), task->type(), task->detail(),
                           task->currentValue(), task->endValue());
}

} // namespace game::autoplay
