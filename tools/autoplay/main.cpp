/*
 * Plays the story on a simulated clock, visit after visit, and stops at the ending, at the last
 * day allowed or at a failure. After the tutorial script each visit makes moves until the Captain
 * has none left, while the Logbook records the quests that end. Between visits the driver moves
 * the clock on. A visit that breaks a limit throws a Failure, which reports the open tasks before
 * it ends the program.
 */
#include "autoplay/Captain.h"
#include "autoplay/Logbook.h"
#include "desktop/Program.h"
#include "drive/Profiles.h"
#include "game/core/Shortcuts.h"
#include "game/player/Player.h"

#include <CLI/CLI.hpp>

namespace game::autoplay {
namespace {

using drive::Failure;

constexpr double HOUR = 60 * 60;
/// The game is closed overnight, and only loses the focus between the visits of a day.
constexpr std::array VISITING_HOURS{8, 13, 18, 23};
/// Far more than a visit's energy allows.
constexpr int MOST_MOVES_IN_A_VISIT = 500;

struct Options {
    drive::DriverOptions driver;
    int days = std::numeric_limits<int>::max();
    double patience = 3;
    std::string shotsDir;
    std::string failureShot;
};

void visit(drive::Driver& driver, Hands& hands, Logbook& logbook) {
    hands.tidyUp();
    // Each move gets a new Captain, and the logbook is brought up to date before the next one, so
    // nothing is played after the ending.
    for (int moves = 0; !logbook.storyHasEnded() && Captain(hands).makeMove(); ++moves) {
        logbook.update();
        // Counted from 0, so the limit strikes after the 501st move that was made.
        if (moves == MOST_MOVES_IN_A_VISIT)
            throw Failure("the game does not answer a move");
    }
    // Faults gathered by the driver are looked at once per visit, and the first one fails the run.
    if (const auto faults = driver.takeFaults(); !faults.empty())
        throw Failure(faults.front());
}

void comeBackAt(drive::Driver& driver, double time, bool afterNight) {
    if (afterNight) {
        driver.restart(time - app().wallClock());
        drive::play(driver);
    } else {
        driver.away(time - app().wallClock());
    }
}

void playStory(drive::Driver& driver, const Options& options) {
    // The run starts at the first visiting hour, so midnight lies 8 hours before it.
    const double firstMidnight = options.driver.now - VISITING_HOURS.front() * HOUR;
    Logbook logbook(firstMidnight);
    Hands hands(driver, options.shotsDir);
    driver.runScript(TUTORIAL_SCRIPT);
    // Taken after the tutorial, so what happens to the guineas there does not count.
    const int guineas = Player::money();

    for (int day = 0; day < options.days && !logbook.storyHasEnded(); ++day)
        for (const int hour : VISITING_HOURS) {
            // Day 1 at 13 means 24 + 13 = 37 hours after the first midnight. When the clock has
            // already got there, as it may after the tutorial, the visit follows at once.
            if (const double time = firstMidnight + (day * 24 + hour) * HOUR; time > app().wallClock())
                comeBackAt(driver, time, hour == VISITING_HOURS.front());
            visit(driver, hands, logbook);
            if (logbook.storyHasEnded())
                break;
            if (logbook.daysOnLineQuest() > options.patience)
                throw Failure(fmt::format("a line quest is taking more than {} days", options.patience));
            if (Player::money() < guineas)
                throw Failure("guineas were spent");
        }
    logbook.printSummary();
}

void run(const Options& options) {
    drive::Driver driver(options.driver);
    try {
        playStory(driver, options);
    } catch (const Failure&) {
        // A failure may come before there is an island or after the game has gone down, and the
        // tasks and the picture need both or at least the running game.
        if (driver.running() && currentIsland())
            Logbook::printOpenTasks();
        if (driver.running() && !options.failureShot.empty())
            driver.shot(options.failureShot);
        // Passed on, so that the program still fails.
        throw;
    }
    Logbook::printOpenTasks();
}

} // namespace
} // namespace game::autoplay

int main(int argc, char** argv) {
    game::autoplay::Options options;
    CLI::App commandLine("Plays a new profile to the end of the story in four visits a day, without spending a guinea.",
                         "saltcrown-autoplay");
    desktop::addLaunchOptions(commandLine, options.driver.launch);
    commandLine.add_option("--seed", options.driver.seed, "The same seed gives the same run");
    commandLine.add_option("--days", options.days, "Stop after that many days, short of the ending");
    commandLine.add_option("--patience", options.patience, "The days that a line quest may take");
    commandLine.add_option("--shots", options.shotsDir, "A folder for a screenshot of every story message");
    commandLine.add_option("--failure-shot", options.failureShot, "A screenshot to write at a failure");
    return desktop::runProgram(commandLine, argc, argv, [&] { game::autoplay::run(options); });
}
