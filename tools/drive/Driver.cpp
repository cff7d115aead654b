/*
 * Runs the game without a display on a clock that is nothing but a count of refreshes. `step`
 * advances the count and refreshes the application once; waiting and input are built on it.
 * `start` makes an application from the options, and `kill` frees it and carries the elapsed time
 * over, so the wall clock runs on across restarts. Input and most looking go through `liveStage`,
 * which throws once the game has quit.
 */
#include "drive/Driver.h"

#include "runtime/platform/OffscreenView.h"

#include <cstdlib>
#include <filesystem>

namespace drive {

using namespace rt;

namespace {

/// A quick human tap: the button is down for some frames, and the hand needs a moment before the next.
constexpr double PRESS_SECONDS = 0.05;
// At 60 refreshes a second this is 6 refreshes, and the press above is 3.
constexpr double AFTER_INPUT_SECONDS = 0.1;
constexpr int DRAG_STEPS = 12;

// `mkdtemp` replaces the six X's in the string itself, so the changed `path` is what must be
// returned.
std::string makeTemporaryDir() {
    std::string path = std::filesystem::temp_directory_path() / "saltcrown-XXXXXX";
    if (!mkdtemp(path.data()))
        throw Failure("cannot make a temporary folder");
    return path;
}

} // namespace

// Ownership is settled from the option as it was given, before the body fills in a path. A folder
// named by the caller is never removed.
Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _ownsDataDir(_options.launch.dataDir.empty()), _wallClockAtStart(_options.now) {
    if (_ownsDataDir)
        _options.launch.dataDir = makeTemporaryDir();
    start();
}

Driver::~Driver() {
    kill();
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ignored;
    if (_ownsDataDir)
        std::filesystem::remove_all(dataDir(), ignored);
}

// Ends early, without a failure, if the game quits meanwhile.
void Driver::wait(double seconds) {
    for (int left = roundToInt(seconds * REFRESHES_PER_SECOND); left > 0 && running(); --left)
        step();
}

void Driver::step() {
    if (!running())
        return;
    // Counted before the refresh, so that the frame sees its own time: refresh 90 runs at 90 *
    // 1000 / 60 = 1500 ms.
    ++_refreshes;
    _application->setRunClock(runClock());
    _application->refresh();
}

void Driver::leap(double seconds) {
    // A leap of 2 s adds 119 here and the last one in `step`, so the clock moves by 120 refreshes
    // while the game gets one.
    _refreshes += roundToInt(seconds * REFRESHES_PER_SECOND) - 1;
    step();
}

void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    // The condition is tested before each step, so one that already holds costs no time. 60 s
    // allow 3600 steps, with a last test after them.
    for (int left = roundToInt(seconds * REFRESHES_PER_SECOND); !condition(); --left) {
        if (left <= 0 || !running())
            throw Failure(fmt::format("waited in vain for {}", what));
        step();
    }
}

void Driver::away(double seconds) {
    liveStage();
    _application->setActive(false);
    step();
    // The clock jumps between the two refreshes, while the game is inactive. Its run clock moves
    // by those two refreshes only.
    shiftWallClock(seconds);
    _application->setActive(true);
    step();
}

void Driver::close() {
    if (running())
        _application->exit();
    kill();
}

void Driver::kill() {
    _faults = takeFaults();
    _application.reset();
    _view.reset();
    // The run time moves into the base before the count is cleared: after 600 refreshes 10 s are
    // added, and the wall clock reads the same as before. A second call adds 0, so `start`,
    // `close` and the destructor can all call this.
    shiftWallClock(runClock() / 1000);
    _refreshes = 0;
}

void Driver::start() {
    kill();
    Environment environment = desktop::environmentFor(_options.launch);
    environment.seed = _options.seed;
    // Cut to whole milliseconds: one refresh after the start, 16.67 ms have passed and the clock
    // shows 0.016 s more.
    environment.wallClock = [this] { return std::floor(_wallClockAtStart * 1000 + runClock()) / 1000; };
    environment.openUrl = [this](const std::string& url) {
        _openedUrls.push_back(url);
        return true;
    };
    // Comes last, so it can override anything set above.
    if (_options.adjust)
        _options.adjust(environment);

    _application = std::make_unique<Application>(std::move(environment));
    if (_options.startsGame)
        desktop::startGame();
    else
        _application->setActive(true);
    if (!_application->abortMessage().empty())
        throw Failure(_application->abortMessage());
}

void Driver::restart(double seconds) {
    close();
    shiftWallClock(seconds);
    start();
}

void Driver::tap(Point point) {
    liveStage().movePointer(point);
    liveStage().press(point);
    wait(PRESS_SECONDS);
    // The game may quit during the press, and then there is no stage to release on.
    if (running())
        liveStage().release(point);
    wait(AFTER_INPUT_SECONDS);
}

void Driver::tap(std::string_view name) {
    tap(boxOf(name).center());
}

void Driver::tapPicture(std::string_view name) {
    std::vector<Sighting> pictures = lookFor(name);
    std::erase_if(pictures, [](const Sighting& sighting) { return sighting.isText; });
    if (pictures.empty())
        throw Failure(fmt::format("no picture \"{}\" is visible", name));
    tap(pictures.back().box.center());
}

void Driver::drag(Point from, Point to) {
    liveStage().movePointer(from);
    liveStage().press(from);
    for (int done = 1; done <= DRAG_STEPS; ++done) {
        step();
        // Worked out from the start each time, so no error adds up: a drag from x 100 to 220 is at
        // 130 after step 3 of 12.
        liveStage().movePointer(from + (to - from) * (1.0 * done / DRAG_STEPS));
    }
    wait(PRESS_SECONDS);
    liveStage().release(to);
    wait(AFTER_INPUT_SECONDS);
}

void Driver::wheel(Point point, double notches) {
    liveStage().turnWheel(point, notches);
    wait(AFTER_INPUT_SECONDS);
}

void Driver::type(std::string_view text) {
    for (const char32_t character : decodeUtf8(text)) {
        liveStage().typeText(encodeUtf8({&character, 1}));
        step();
    }
}

void Driver::key(Key key) {
    liveStage().pressKey(key);
    wait(AFTER_INPUT_SECONDS);
}

void Driver::see(std::string_view name) const {
    boxOf(name);
}

void Driver::unseen(std::string_view name) const {
    // Without this, a game that has quit would pass, as nothing is visible in it.
    liveStage();
    if (sees(name))
        throw Failure(fmt::format("\"{}\" is visible", name));
}

void Driver::until(std::string_view name) {
    // Looking costs far more than a refresh, so it is done only now and then.
    constexpr int LOOK_EVERY = 6;
    liveStage();
    int asked = 0;
    // Looks at the first test and then at every sixth, which is every 0.1 s.
    waitUntil([&] { return asked++ % LOOK_EVERY == 0 && sees(name); }, fmt::format("\"{}\"", name));
}

Rect Driver::boxOf(std::string_view name) const {
    liveStage();
    const std::vector<Sighting> found = lookFor(name);
    if (found.empty())
        throw Failure(fmt::format("\"{}\" is not visible", name));
    return found.back().box;
}

std::string Driver::dump() const {
    liveStage();
    std::string lines;
    for (const auto& [isText, label, box, object] : lookAtStage())
        lines += fmt::format("{:7} {:4.0f} {:4.0f} {:4.0f} x {:<4.0f} \"{}\"\n", isText ? "text" : "picture", box.x,
                             box.y, box.width, box.height, replaceAll(label, "\n", " "));
    return lines;
}

Pixels Driver::screenshot() {
    if (!_view)
        _view = std::make_unique<OffscreenView>(liveStage().stageWidth(), liveStage().stageHeight());
    return _view->screenshot();
}

void Driver::shot(const std::string& file) {
    if (FileSystem files({}); !files.write(file, screenshot().toPng()))
        throw Failure(files.lastError());
}

std::vector<std::string> Driver::takeFaults() {
    if (_application)
        std::ranges::move(_application->takeFaults(), std::back_inserter(_faults));
    // Leaves the list empty, so each fault is handed out once. Faults of an application already
    // gone were stored by `kill`.
    return std::exchange(_faults, {});
}

Stage& Driver::liveStage() const {
    if (!running())
        throw Failure("the game has quit");
    return _application->stage();
}

} // namespace drive
