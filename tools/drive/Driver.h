#pragma once

#include "desktop/Launch.h"
#include "drive/Sighting.h"
#include "runtime/display/Pixels.h"

#include <iosfwd>
#include <stdexcept>

namespace rt {
class OffscreenView;
}

namespace drive {

/// An operation that could not be done, or an expectation that did not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// Without a data folder the driver uses a temporary one, and removes it afterwards.
    desktop::LaunchOptions launch;
    std::uint64_t seed = 1;
    /// The wall clock at the first start: a Monday noon in 2027.
    double now = 1799064000;
    /// False gives a bare application, in which a test starts only what it needs.
    bool startsGame = true;
    /// Changes the environment before each start: settings, scripted extensions, failing files.
    std::function<void(rt::Environment&)> adjust;
};

/// Plays the real game without a display, on simulated time, through the same input path as a mouse. Scripts and tests
/// share these operations; any that fails throws `Failure`.
class Driver {
public:
    static constexpr double REFRESHES_PER_SECOND = 60;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Time.

    void wait(double seconds);
    /// One refresh.
    void step();
    /// One refresh that comes that many seconds late, as on a very slow machine. Most frames in between are dropped.
    void leap(double seconds);
    /// Waits until the condition holds. `what` names it in the failure.
    void waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 60);
    /// Loses the focus, moves the wall clock on and regains the focus.
    void away(double seconds);
    /// Moves the wall clock alone, either way.
    void shiftWallClock(double seconds) { _wallClockAtStart += seconds; }

    // Starting and stopping. Handles to the game's objects must be dropped before the application goes.

    /// Closes the window, as a player would, and frees the application.
    void close();
    /// Frees the application without any notice, as when the process is killed.
    void kill();
    void start();
    /// Closes the window and starts again that many seconds later.
    void restart(double seconds = 0);
    bool running() const { return _application && !_application->hasQuit(); }

    // Input.

    void tap(rt::Point point);
    /// Taps the topmost thing of that name; see `lookFor`.
    void tap(std::string_view name);
    /// The same for a picture alone, where a text goes by the same name.
    void tapPicture(std::string_view name);
    /// Drags the island until the square is near the middle of the stage, or as near as it will go.
    void showSquare(int i, int j);
    /// Does that, then taps what stands on the square, or its ground.
    void tapSquare(int i, int j);
    /// Taps the object of that type, such as "t" for a tree, that stands nearest to the avatar.
    void tapNearest(std::string_view type);
    /// Presses the back key until no popup is left.
    void closeWindows();
    /// Waits for the tutorial's arrow and taps what it points at. Fails if the speech window covers that point.
    void tapArrow();
    void drag(rt::Point from, rt::Point to);
    void wheel(rt::Point point, double notches);
    void type(std::string_view text);
    void key(rt::Key key);

    // Looking.

    bool sees(std::string_view name) const { return !lookFor(name).empty(); }
    void see(std::string_view name) const;
    void unseen(std::string_view name) const;
    /// Waits up to 60 s for it.
    void until(std::string_view name);
    /// The stage box of the topmost thing of that name.
    rt::Rect boxOf(std::string_view name) const;
    /// Every visible text and picture with its stage box, a line each.
    std::string dump() const;
    rt::Pixels screenshot();
    void shot(const std::string& file);

    // Scripts.

    void runLine(const std::string& line);
    /// Runs the line again and again until that thing shows.
    void repeatUntil(std::string_view name, const std::string& line);
    /// A failure names the script and the line. `include` looks beside `path`.
    void runScript(std::istream& lines, const std::string& path);
    void runScript(const std::string& path);

    /// The faults logged since the last call, by this application and those before it.
    std::vector<std::string> takeFaults();
    /// The addresses that the game has asked to open.
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    const std::string& dataDir() const { return _options.launch.dataDir; }
    /// Changes take effect at the next start.
    DriverOptions& options() { return _options; }

private:
    rt::Stage& liveStage() const;
    double runClock() const { return static_cast<double>(_refreshes) * 1000 / REFRESHES_PER_SECOND; }

    DriverOptions _options;
    bool _ownsDataDir;
    double _wallClockAtStart;
    std::int64_t _refreshes = 0;
    std::string _scriptDir;
    std::vector<std::string> _faults;
    std::vector<std::string> _openedUrls;
    std::unique_ptr<rt::OffscreenView> _view;
    std::unique_ptr<rt::Application> _application;
};

} // namespace drive
