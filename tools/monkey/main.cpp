/*
 * Turns command line options into one random run of the game and reports how far it got. The
 * options are bound to one struct, from which the run sets up a driver, a late profile if asked
 * for, and the monkey that plays through that driver. A finished run prints what was reached and
 * missed; a failure prints the last inputs to standard error and is thrown on.
 */
#include "desktop/Program.h"
#include "drive/Profiles.h"
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>

namespace {

struct Options {
    drive::DriverOptions driver;
    int inputs = 10000;
    bool late = false;
    bool traces = false;
    std::string failureShot;
};

constexpr std::array REACH_TITLES{std::pair(drive::Monkey::Reach::Screen, "screens"),
                                  std::pair(drive::Monkey::Reach::MenuWindow, "start menu windows"),
                                  std::pair(drive::Monkey::Reach::Popup, "popups"),
                                  std::pair(drive::Monkey::Reach::Tutorial, "tutorials")};

void run(const Options& options) {
    drive::Driver driver(options.driver);
    if (options.late)
        drive::makeLateProfile(driver);

    // The late flag is also passed as the promise to keep the profile, so that the rich one just
    // made is not deleted in play.
    drive::Monkey monkey(driver, options.driver.seed, options.traces, options.late);
    try {
        monkey.play(options.inputs);
    } catch (const drive::Failure&) {
        for (const std::string& input : monkey.lastInputs())
            fmt::print(stderr, "{}\n", input);
        // A failure can leave the driver stopped, with nothing to take a shot of.
        if (!options.failureShot.empty() && driver.running())
            driver.shot(options.failureShot);
        throw;
    }
    fmt::print("{} inputs reached\n", options.inputs);
    // A kind without an entry gets no line, as at() would throw for it.
    for (const auto& [kind, title] : REACH_TITLES)
        if (monkey.reached().contains(kind))
            fmt::print("  {}: {}\n", title,
                       rt::join({monkey.reached().at(kind).begin(), monkey.reached().at(kind).end()}, " "));
    const std::vector<std::string> missed = monkey.missed();
    fmt::print("  not reached: {}\n", missed.empty() ? "nothing" : rt::join(missed, " "));
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Plays Saltcrown at random, and fails at a fault or a dead end.", "saltcrown-monkey");
    desktop::addLaunchOptions(commandLine, options.driver.launch);
    commandLine.add_option("--seed", options.driver.seed, "The same seed gives the same run");
    // Without this option the field's initial value stands: 10000 inputs.
    commandLine.add_option("--count", options.inputs, "How many inputs to make");
    commandLine.add_flag("--late", options.late, "Start from a rich profile late in the game");
    commandLine.add_flag("--trace", options.traces, "Print every input");
    commandLine.add_option("--failure-shot", options.failureShot, "A screenshot to write at a failure");
    return desktop::runProgram(commandLine, argc, argv, [&] { run(options); });
}
