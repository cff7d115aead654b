#include "desktop/DataLock.h"
#include "desktop/Launch.h"
#include "desktop/Program.h"
#include "runtime/platform/Window.h"
#include "runtime/sound/AudioDevice.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <random>

namespace {

void play(desktop::LaunchOptions options, bool fullscreen) {
    if (options.dataDir.empty())
        options.dataDir = desktop::defaultDataDir();
    rt::Environment environment = desktop::environmentFor(options);
    const desktop::DataLock lock(options.dataDir);
    rt::Window window("Saltcrown", options.width, options.height, fullscreen);

    environment.seed = std::random_device()();
    environment.openUrl = rt::Window::openUrl;
    environment.audioDevice = rt::AudioDevice::open();
    rt::Application application(std::move(environment));
    rt::FileSystem& files = application.files();
    window.setIcon(rt::Image::fromPng(files.read(files.applicationDir() + "pictures/icon.png").value_or("")));

    desktop::startGame();
    window.run();
    if (!application.abortMessage().empty())
        throw std::runtime_error(application.abortMessage());
}

} // namespace

int main(int argc, char** argv) {
    desktop::LaunchOptions options;
    bool fullscreen = false;
    CLI::App commandLine("Build a pirate island, sail the sea chart and mend the Salt Crown.", "saltcrown");
    desktop::addLaunchOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.set_version_flag("--version", "Saltcrown " SALTCROWN_VERSION);

    return desktop::runProgram(commandLine, argc, argv, [&] { play(options, fullscreen); });
}
