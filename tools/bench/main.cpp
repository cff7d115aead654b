/*
 * Measures the running game on a late profile: the start, dragging the island, saving, and round
 * trips through the screens. Each part prints its figures by name. The driver steps the game and
 * an offscreen view draws the pictures, so time is the work done and not real waiting. The order
 * matters: the first part opens the island that the others work on.
 */
#include "desktop/Program.h"
#include "drive/Profiles.h"
#include "game/adventure/maps/AdventureScene.h"
#include "game/adventure/maps/AdventureSceneManager.h"
#include "game/adventure/scenes/BaseScene.h"
#include "game/adventure/scenes/SceneTable.h"
#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/player/SaveManager.h"
#include "runtime/platform/OffscreenView.h"

#include <CLI/CLI.hpp>

#include <ctime>
#include <fstream>
#include <malloc.h>
#include <numbers>

namespace drive {
namespace {

using namespace game;

constexpr double REFRESH_MS = 1000 / Driver::REFRESHES_PER_SECOND;
constexpr int DRAG_REFRESHES = 900;
constexpr int ROUND_TRIPS = 50;
// Must not exceed ROUND_TRIPS, or there would be no settled figure to divide by.
constexpr int SETTLED_AFTER = 5;

double millisecondsOf(clockid_t clock, const std::function<void()>& work) {
    timespec start{}, end{};
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    // The nanoseconds may run backwards: from 1.9 s to 2.1 s gives 1000 - 800 = 200 ms.
    return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

double elapsed(const std::function<void()>& work) {
    return millisecondsOf(CLOCK_MONOTONIC, work);
}

// Counts this thread's computing only, so waiting and the work of other threads stay out.
double cpu(const std::function<void()>& work) {
    return millisecondsOf(CLOCK_THREAD_CPUTIME_ID, work);
}

// Sorts its own copy; the list must not be empty. For 900 values and a share of 0.99 the place is
// 0.99 * 899, so index 890.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[toInt(share * static_cast<double>(values.size() - 1))];
}

double memoryMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    // Reads word by word up to the field's name; the next word is its value. Linux gives it in kB,
    // hence the division by 1024.
    while (status >> word && word != field) {
    }
    status >> word;
    return parseReal(word) / 1024;
}

/// What the process holds once the allocator has handed back its free pages, so that growth means memory kept.
double retainedMiB() {
    malloc_trim(0);
    return memoryMiB("VmRSS:");
}

void report(std::string_view name, double value) {
    fmt::print("{}: {:.2f}\n", name, value);
}

class Bench {
public:
    explicit Bench(const DriverOptions& options) : _driver(options) {
        makeLateProfile(_driver);
        _driver.restart();
        // Only now is there a stage to take the size from, which is why the view is optional. It
        // is declared after the driver and so destroyed before it.
        _view.emplace(stage().stageWidth(), stage().stageHeight());
    }

    void measureStart() {
        _driver.until("btn_play_game");
        _driver.wait(2);
        draw();
        const Point button = _driver.boxOf("btn_play_game").center();
        stage().press(button);
        const auto isShown = [] { return currentIsland() && currentIsland()->gameCreated(); };
        // The press lies outside the measurement and the release is the timed action. The result
        // is in milliseconds, hence the 1000.
        report("play_to_island_s", timeUntil(isShown, [&] { stage().release(button); }) / 1000);
        closeWindows(_driver);
    }

    /// The floor is the same list drawn again at once: one SDL call for each quad, with every texture in place.
    void measureDragging() {
        const Point middle{stage().stageWidth() / 2.0, stage().stageHeight() / 2.0};
        _driver.showSquare(32, 18);
        for (int notch = 0; notch < 20; ++notch)
            _driver.wheel(middle, -1);
        // The new view is drawn once before the clocks start, so the first timed picture does not
        // bear the cost of the change.
        draw();

        std::vector<double> own;
        double whole = 0, floor = 0;
        stage().press(middle);
        for (int refresh = 0; refresh < DRAG_REFRESHES; ++refresh) {
            // One loop takes 300 refreshes, so the drag makes three. It sets out from the pressed
            // point itself, without a jump; at refresh 75 the pointer is 400 to the right and 150
            // down.
            const double angle = refresh * 2 * std::numbers::pi / 300;
            DrawList list;
            // Two clocks are nested here: the inner one takes the computing for the step and its
            // draw list, the outer one the real time of that and the drawing.
            whole += elapsed([&] {
                own.push_back(cpu([&] {
                    stage().movePointer(middle + Point{400 * std::sin(angle), 150 * (1 - std::cos(angle))});
                    _driver.step();
                    list = OffscreenView::flattenStage();
                }));
                _view->draw(list);
            });
            floor += elapsed([&] { _view->draw(list); });
        }
        // Cancelled instead of released, so that the drag does not end in a click.
        stage().cancelPress();
        report("frame_cpu_p99_ms", percentile(own, 0.99));
        // A ratio of sums: 2 would mean that a refresh takes twice as long as merely drawing its
        // list again.
        report("frame_vs_floor", whole / floor);
    }

    void measureSaving() {
        std::vector<double> times;
        for (int save = 0; save < 11; ++save)
            times.push_back(cpu([] { SaveManager::instance().saveGame(); }));
        // With 11 saves the place is 0.5 * 10 = 5, the middle one, so a single slow save does not
        // show.
        report("save_cpu_ms", percentile(times, 0.5));
    }

    void measureRoundTrips() {
        double settled = 0;
        for (int trip = 1; trip <= ROUND_TRIPS; ++trip) {
            // The maps come in the order 1 to 5, then 0, and round again.
            makeRoundTrip(trip % 6);
            if (trip == SETTLED_AFTER)
                settled = retainedMiB();
        }
        report("switch_ms", _slowestSwitch);
        report("peak_rss_mib", memoryMiB("VmHWM:"));
        // The first trips fill whatever is loaded once, so growth is counted from the fifth. From
        // 200 MiB to 210 MiB is 5 percent.
        report("rss_growth_pct", (retainedMiB() / settled - 1) * 100);
    }

    void finish() { _driver.close(); }

private:
    void draw() { _view->draw(OffscreenView::flattenStage()); }

    /// As long as a player waits, at 60 refreshes a second, from an action to the first picture of its result.
    double timeUntil(const std::function<bool()>& done, const std::function<void()>& action) {
        // The action counts in full. Each refresh then counts for at least its regular length: a
        // step of 5 ms is rounded up to that, one of 40 ms counts as 40. At least one picture is
        // drawn, even if the result is there at once.
        double waited = elapsed(action);
        do
            waited += std::max(REFRESH_MS, elapsed([&] { _driver.step(), draw(); }));
        while (!done());
        return waited;
    }

    void timeSwitch(const std::function<void()>& action) {
        _slowestSwitch =
            std::max(_slowestSwitch, timeUntil([] { return !GameManager::instance().gameLoader(); }, action));
        // After the measurement, the screen gets time to settle and its windows are closed, so
        // that they do not stand in the way of the next switch.
        _driver.wait(2);
        draw();
        closeWindows(_driver);
    }

    void makeRoundTrip(int map) {
        GameManager& screens = GameManager::instance();
        timeSwitch([&] { screens.openMarket(); });
        timeSwitch([&] { screens.addGameMap(); });
        timeSwitch([&] { screens.addAdventureScene(AdventureSceneManager::instance().getMap(map)); });
        // Made outside the timing and held here, because the same scene has to be given to the
        // removal.
        const Ref<BaseScene> scene = SceneTable::makeScene(Constants::HOFD_GAME_TYPE, map, 0);
        timeSwitch([&] { screens.addHOScene(scene); });
        timeSwitch([&] { screens.removeHOScene(scene); });
        timeSwitch([&] { screens.addGameScene(); });
    }

    Driver _driver;
    std::optional<OffscreenView> _view;
    double _slowestSwitch = 0;
};

} // namespace
} // namespace drive

int main(int argc, char** argv) {
    drive::DriverOptions options;
    CLI::App commandLine("Measures Saltcrown on a late island, which it leaves in an empty --data-dir.",
                         "saltcrown-bench");
    desktop::addLaunchOptions(commandLine, options.launch);
    return desktop::runProgram(commandLine, argc, argv, [&] {
        drive::Bench bench(options);
        bench.measureStart();
        bench.measureDragging();
        bench.measureSaving();
        bench.measureRoundTrips();
        bench.finish();
    });
}
