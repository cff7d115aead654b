/*
 * Plays one script, from a file or from standard input, against a freshly made driver. A run fails
 * when a line fails, and also when all lines pass but the game has logged faults by the end.
 */
#include "desktop/Program.h"
#include "drive/Driver.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

void run(const drive::DriverOptions& options, const std::string& script, const std::string& failureShot) {
    drive::Driver driver(options);
    try {
        if (script.empty())
            driver.runScript(std::cin, "input");
        else
            driver.runScript(script);
    } catch (const drive::Failure&) {
        // The shot has to come before the rethrow, which destroys the driver, and it needs a game
        // that is still running.
        if (!failureShot.empty() && driver.running())
            driver.shot(failureShot);
        throw;
    }
    // Closing comes before the count, so faults logged while the game shuts down fail the run too.
    driver.close();
    if (const std::size_t faults = driver.takeFaults().size(); faults > 0)
        throw drive::Failure(fmt::format("the game logged {} {}", faults, faults == 1 ? "fault" : "faults"));
}

} // namespace

int main(int argc, char** argv) {
    drive::DriverOptions options;
    std::string script;
    std::string failureShot;
    CLI::App commandLine("Plays Saltcrown from a script, without a display. See docs/driver.md.", "saltcrown-drive");
    desktop::addLaunchOptions(commandLine, options.launch);
    commandLine.add_option("--seed", options.seed, "The seed of the random source")->type_name("N");
    commandLine.add_option("--now", options.now, "The wall clock at the start")->type_name("EPOCH_SECONDS");
    commandLine.add_option("--failure-shot", failureShot, "A screenshot to write if a line fails")->type_name("FILE");
    commandLine.add_option("script", script, "The script; standard input when not given");

    return desktop::runProgram(commandLine, argc, argv, [&] { run(options, script, failureShot); });
}
