#pragma once

#include "runtime/Application.h"

#include <optional>

namespace CLI {
class App;
}

/// What the game's program and the development tools share: how a desktop describes itself to the game and starts it.
namespace desktop {

struct LaunchOptions {
    /// Holds "private" (profiles and saves), "shared" (the device-wide currency) and an optional "settings.json".
    std::string dataDir;
    int width = 1280;
    int height = 752;
    std::optional<int> dpi;
    bool verbose = false;
};

/// Adds --data-dir, --size, --dpi and --verbose.
void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// "saltcrown" in the user's XDG data folder.
std::string defaultDataDir();

/// The baked content, found from the running program's own place. Throws `std::runtime_error` when it is not there.
std::string applicationDir();

/// Folders, stage, settings and extensions. Throws `std::runtime_error` for settings that cannot be read.
rt::Environment environmentFor(const LaunchOptions& options);

/// Starts the game in the current application and gives it the focus.
void startGame();

} // namespace desktop
