/*
 * Runs one application: the constructor publishes it for app(), makes the stage and reads the
 * descriptor, and the host then sets the run clock and calls refresh in turn. A refresh runs
 * frames, timed calls and tweens against the same clock value and frees released objects at the
 * end. Leaving only sets a flag, which the host reads through hasQuit and which turns later
 * refreshes into no-ops. The destructor takes everything down while app() still works.
 */
#include "runtime/Application.h"

#include "runtime/base/Collector.h"
#include "runtime/data/Json.h"
#include "runtime/sound/Audio.h"
#include "runtime/text/Fonts.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Tweener.h"

#include <fmt/core.h>

#include <chrono>
#include <deque>
#include <random>

namespace rt {

namespace {

constexpr std::size_t KEPT_DEBUG_LINES = 2000;

Application* currentApplication = nullptr;

// Whole milliseconds divided by 1000, so 1500 ms gives 1.5.
double systemClock() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()) / 1000;
}

} // namespace

struct Application::State {
    explicit State(Environment given)
        : environment(std::move(given)), files(environment.folders, environment.fileInterceptor),
          audio(environment.audioDevice), random(environment.seed) {}

    void describe(const Json& description);

    // Stays the first member: files, audio and random are initialised from it, and members are
    // initialised in the order of their declaration.
    Environment environment;
    FileSystem files;
    Descriptor descriptor;
    Audio audio;
    Fonts fonts;
    std::mt19937_64 random;
    std::deque<std::string> debugLines;
    std::vector<std::string> faults;

    Collector collector;
    Scheduler scheduler;
    Tweener tweener;
    Ref<Stage> stage;
    Ref<EventDispatcher> notices;
    // In order of creation, so that the destructor can free the newest first, before the services
    // it may rely on.
    std::vector<std::pair<const void*, std::shared_ptr<void>>> services;

    double runClock = 0;
    bool active = false;
    bool exiting = false;
    bool quit = false;
    std::string abortMessage;
};

// Throws a Json exception when an entry is lacking or has the wrong type; the constructor catches
// it.
void Application::State::describe(const Json& description) {
    descriptor = {description.at("id"), description.at("name"), description.at("versionNumber"),
                  description.at("versionLabel")};
    for (const Json& font : description.at("fonts"))
        fonts.add(font.at("name"), files.applicationDir() + font.at("file").get<std::string>(),
                  {font.at("widthFactor"), font.at("ascent"), font.at("descent")});
    // try_emplace leaves an existing entry alone, so a "dpi" given by the environment wins over
    // the one in the descriptor.
    for (const auto& [name, value] : description.at("settings").items())
        environment.settings.try_emplace(name, value.get<std::string>());
}

Application::Application(Environment environment) : _state(std::make_unique<State>(std::move(environment))) {
    // Throwing here leaves the pointer with the application that is already running, because the
    // destructor does not run for an object whose constructor failed.
    if (currentApplication)
        throw std::logic_error("only one application can run at a time");
    // Set before the stage is made, so that whatever runs from here on can already call app().
    currentApplication = this;
    _state->stage = make<Stage>(_state->environment.stageWidth, _state->environment.stageHeight);
    _state->notices = make<EventDispatcher>();

    const std::string path = files().applicationDir() + "application.json";
    try {
        // A file that cannot be read or parsed becomes a null Json, whose at() throws, so it ends
        // in the same message as a lacking entry.
        _state->describe(parseJson(files().read(path).value_or("")).value_or(Json()));
    } catch (const Json::exception&) {
        abort(fmt::format("{} is missing or damaged", path));
    }
}

Application::~Application() {
    _state->stage->root().removeChildren();
    _state->stage->overlay().removeChildren();
    // A destructor may still reach for a service or schedule a call, so go on until nothing is left.
    do {
        while (!_state->services.empty()) {
            // Taken off the list first and freed at the end of this pass, so a destructor that
            // looks up or adds a service meets a list in good order.
            const auto newest = std::move(_state->services.back());
            _state->services.pop_back();
        }
        _state->scheduler = {};
        _state->tweener = {};
        collector().collect();
    } while (!_state->services.empty());

    // The stage and the notices go after the services, whose destructors may still use them.
    // Letting go of them can list more objects, hence one more collection.
    _state->stage = nullptr;
    _state->notices = nullptr;
    collector().collect();
    // Cleared last, since destructors run by the steps above may call app().
    currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

Stage& Application::stage() const {
    return *_state->stage;
}

FileSystem& Application::files() const {
    return _state->files;
}

const Descriptor& Application::descriptor() const {
    return _state->descriptor;
}

std::string Application::setting(std::string_view name) const {
    const auto found = _state->environment.settings.find(name);
    return found != _state->environment.settings.end() ? found->second : std::string();
}

bool Application::hasFont(std::string_view name) const {
    return _state->fonts.has(name);
}

double Application::runClock() const {
    return _state->runClock;
}

double Application::wallClock() const {
    return _state->environment.wallClock ? _state->environment.wallClock() : systemClock();
}

EventDispatcher& Application::notices() const {
    return *_state->notices;
}

bool Application::isActive() const {
    return _state->active;
}

void Application::exit() {
    // The flag is set before the notices go out, so a listener that calls exit() again returns at
    // once.
    if (std::exchange(_state->exiting, true))
        return;
    setActive(false);
    notices().dispatch(Event::EXITING);
    quit();
}

void Application::quit() {
    _state->quit = true;
}

void Application::abort(std::string message) {
    // The first message is kept, as later failures are often only its consequences.
    if (_state->abortMessage.empty())
        _state->abortMessage = std::move(message);
    quit();
}

bool Application::hasQuit() const {
    return _state->quit;
}

const std::string& Application::abortMessage() const {
    return _state->abortMessage;
}

bool Application::openUrl(const std::string& url) const {
    return _state->environment.openUrl && _state->environment.openUrl(url);
}

Ref<ExtensionContext> Application::openExtension(const std::string& id) const {
    return _state->environment.openExtension ? _state->environment.openExtension(id) : nullptr;
}

std::vector<std::string> Application::debugLines() const {
    return {_state->debugLines.begin(), _state->debugLines.end()};
}

std::vector<std::string> Application::takeFaults() {
    return std::exchange(_state->faults, {});
}

void Application::setActive(bool active) {
    // After quitting, an activation is refused but a deactivation still goes through, which keeps
    // the two notices in pairs.
    if (active == _state->active || (active && hasQuit()))
        return;
    if (!active)
        stage().cancelPress();
    // Changed before the dispatch, so listeners that ask isActive() get the new state.
    _state->active = active;
    notices().dispatch(active ? Event::ACTIVATED : Event::DEACTIVATED);
}

void Application::setRunClock(double milliseconds) {
    // The clock cannot run backwards: 500 after 800 leaves it at 800.
    _state->runClock = std::max(_state->runClock, milliseconds);
}

void Application::refresh() {
    // Tested only on entry, so when a frame calls quit(), the rest of this refresh still runs.
    if (hasQuit())
        return;
    scheduler().mark();
    tweener().mark();
    scheduler().runFrames(runClock());
    scheduler().runClockCalls(runClock());
    tweener().advance(runClock());
    scheduler().runRefreshCalls();
    // Comes last, so an object released by one of the steps above stays valid for the steps after
    // it.
    collector().collect();
}

double Application::nextDue() const {
    return std::min(scheduler().nextDue(), tweener().nextDue());
}

Audio& Application::audio() const {
    return _state->audio;
}

Collector& Application::collector() const {
    return _state->collector;
}

Fonts& Application::fonts() const {
    return _state->fonts;
}

Scheduler& Application::scheduler() const {
    return _state->scheduler;
}

Tweener& Application::tweener() const {
    return _state->tweener;
}

std::uint64_t Application::nextRandom() {
    return _state->random();
}

void Application::record(std::string line, bool fault) {
    if (fault) {
        // A fault that repeats each frame is printed and kept once. After takeFaults() has emptied
        // the list, the same line counts as new.
        if (std::ranges::find(_state->faults, line) != _state->faults.end())
            return;
        fmt::print(stderr, "fault: {}\n", line);
        _state->faults.push_back(std::move(line));
        return;
    }
    if (_state->environment.verbose)
        fmt::print(stderr, "{}\n", line);
    _state->debugLines.push_back(std::move(line));
    // One line is added at a time, so dropping one is enough: the 2001st pushes out the oldest.
    if (_state->debugLines.size() > KEPT_DEBUG_LINES)
        _state->debugLines.pop_front();
}

// Keys are compared by address; service() passes the address of a static that differs for each
// type. Null tells it to make the service.
void* Application::findService(const void* key) const {
    for (const auto& [each, service] : _state->services)
        if (each == key)
            return service.get();
    return nullptr;
}

void Application::addService(const void* key, std::shared_ptr<void> service) {
    _state->services.emplace_back(key, std::move(service));
}

Application& app() {
    // Requires a running application; code that may run without one asks current() instead.
    return *currentApplication;
}

Stage& stage() {
    return app().stage();
}

} // namespace rt
