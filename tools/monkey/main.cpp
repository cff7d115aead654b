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

void run(const Options& options) {
    drive::Driver driver(options.driver);
    if (options.late)
        drive::makeLateProfile(driver);

    drive::Monkey monkey(driver, options.driver.seed, options.traces);
    try {
        monkey.play(options.inputs);
    } catch (const drive::Failure&) {
        for (const std::string& input : monkey.lastInputs())
            fmt::print(stderr, "{}\n", input);
        if (!options.failureShot.empty() && driver.running())
            driver.shot(options.failureShot);
        throw;
    }
    fmt::print("{} inputs reached: {}\n", options.inputs,
               rt::join({monkey.reached().begin(), monkey.reached().end()}, " "));
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Plays Saltcrown at random, and fails at a fault or a dead end.", "saltcrown-monkey");
    desktop::addLaunchOptions(commandLine, options.driver.launch);
    commandLine.add_option("--seed", options.driver.seed, "The same seed gives the same run");
    commandLine.add_option("--count", options.inputs, "How many inputs to make");
    commandLine.add_flag("--late", options.late, "Start from a rich profile late in the game");
    commandLine.add_flag("--trace", options.traces, "Print every input");
    commandLine.add_option("--failure-shot", options.failureShot, "A screenshot to write at a failure");
    return desktop::runProgram(commandLine, argc, argv, [&] { run(options); });
}
