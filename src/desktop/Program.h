#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace desktop {

/// The frame of a `main`: parses the command line, runs, and turns any failure into one line and a status.
int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& run);

} // namespace desktop
