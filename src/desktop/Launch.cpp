/*
 * Covers the way from the command line to the running game: declaring the options, finding the
 * folders, merging the settings and starting. Parsing fills the `LaunchOptions`, from which the
 * environment is then built, so the environment must not be made before the options are parsed.
 * Problems are thrown from wherever they are found, and `runProgram` turns them into one printed
 * line and an exit code.
 */
#include "desktop/Launch.h"

#include "desktop/Program.h"
#include "desktop/contexts/Contexts.h"
#include "game/core/Main.h"
#include "runtime/data/Json.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr int SHORTEST_SIDE = 320;
constexpr int LONGEST_SIDE = 8192;

// Nothing is stored unless both sides are in range. The longer side becomes the width whatever the
// order, so 752x1280 gives a stage of 1280 by 752.
void readSize(const std::string& text, LaunchOptions& options) {
    const std::vector<std::string> sides = rt::split(text, "x");
    const auto isSide = [](const std::string& side) {
        return rt::parseInt(side) >= SHORTEST_SIDE && rt::parseInt(side) <= LONGEST_SIDE;
    };
    if (sides.size() != 2 || !std::ranges::all_of(sides, isSide))
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SHORTEST_SIDE, LONGEST_SIDE));
    // The game is played in landscape.
    options.width = std::max(rt::parseInt(sides[0]), rt::parseInt(sides[1]));
    options.height = std::min(rt::parseInt(sides[0]), rt::parseInt(sides[1]));
}

// A missing file is fine and changes nothing, but one that does not hold a JSON object stops the
// launch.
void readSettings(const std::string& path, rt::Environment& environment) {
    rt::FileSystem files({});
    if (!files.exists(path))
        return;
    const std::optional<rt::Json> settings = rt::parseJson(files.read(path).value_or(""));
    if (!settings || !settings->is_object())
        throw std::runtime_error(path + " is not a JSON object");
    // Settings are kept as text. Strings go in without their quotes and other values as JSON, so
    // the number 240 becomes "240".
    for (const auto& [name, value] : settings->items())
        environment.settings[name] = value.is_string() ? value.get<std::string>() : rt::writeJson(value);
}

} // namespace

// The options are bound by reference and filled during parsing, so `options` has to outlive the
// parse.
void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.add_option("--data-dir", options.dataDir, "Where profiles and saves are kept")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { readSize(text, options); },
            "The size of the stage (1280x752)")
        ->type_name("WxH");
    commandLine.add_option("--dpi", options.dpi, "The screen density to assume (160); from 240 scenes can be zoomed")
        ->type_name("N")
        ->check(CLI::Range(1, 1000));
    commandLine.add_flag("--verbose", options.verbose, "Print debug lines");
}

// `run` is called inside the `try`, so that its failures are reported in the same way as a bad
// command line.
int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& run) {
    try {
        commandLine.parse(argc, argv);
        run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too. It has to be caught before
        // `std::exception`, its base, or it would be printed as a failure.
        return commandLine.exit(request);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), failure.what());
        return EXIT_FAILURE;
    }
}

// Follows the XDG convention, by which a relative path in the variable is ignored. An empty HOME
// counts as none.
std::string defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "saltcrown";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/saltcrown";
    throw std::runtime_error("HOME is not set; name a folder for the saves with --data-dir");
}

std::string applicationDir() {
    std::error_code error;
    // If the link cannot be read the path is empty, and the search below goes on from there
    // instead of throwing. A program in /opt/x/bin looks in /opt/x/bin/share first and then in
    // /opt/x/share.
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    // Beside the program in a build folder, and beside its "bin" once installed.
    for (const fs::path& prefix : {programs, programs.parent_path()})
        if (fs::exists(prefix / "share/saltcrown/application.json", error))
            return prefix / "share/saltcrown";
    throw std::runtime_error(fmt::format("the game's content is missing from {}/share/saltcrown", programs.string()));
}

rt::Environment environmentFor(const LaunchOptions& options) {
    rt::Environment environment;
    // Made absolute so that a later change of the working directory does not move the saves.
    const fs::path data = fs::absolute(options.dataDir);
    readSettings(data / "settings.json", environment);
    // Set after the file has been read, so that the command line wins over it.
    if (options.dpi)
        environment.settings["dpi"] = std::to_string(*options.dpi);

    // A relative setting lies below the data folder, while an absolute one replaces it, as joining
    // paths does.
    const auto folder = [&](const std::string& setting, const std::string& usual) {
        const auto found = environment.settings.find(setting);
        return data / (found != environment.settings.end() ? found->second : usual);
    };
    environment.folders = {applicationDir(), folder("privateStorage", "private"), folder("sharedStorage", "shared")};
    // The game takes a missing folder for a device without shared storage. If it cannot be made, that is what this is.
    std::error_code ignored;
    fs::create_directories(environment.folders.sharedStorage, ignored);
    environment.stageWidth = options.width;
    environment.stageHeight = options.height;
    environment.verbose = options.verbose;
    environment.openExtension = openContext;
    return environment;
}

void startGame() {
    // If the app has already quit there is nothing to start. Otherwise the game is started before
    // the app becomes active.
    if (rt::app().hasQuit())
        return;
    game::Main::instance().start();
    rt::app().setActive(true);
}

} // namespace desktop
