#pragma once

#include "runtime/ExtensionContext.h"
#include "runtime/data/FileSystem.h"
#include "runtime/display/Stage.h"

#include <map>

namespace rt {

class Audio;
class AudioDevice;
class Collector;
class Fonts;
class Scheduler;
class Tweener;

/// Everything that an application is given from outside. The same environment and the same input give the same run.
struct Environment {
    Folders folders;
    int stageWidth = 1280;
    int stageHeight = 752;
    std::uint64_t seed = 1;
    bool verbose = false;
    /// Named values that override the "settings" of the application's descriptor, such as "dpi".
    std::map<std::string, std::string, std::less<>> settings;
    /// Seconds since 1970. The system's clock when not given.
    std::function<double()> wallClock;
    /// Gives null for an id that the platform does not serve.
    std::function<Ref<ExtensionContext>(const std::string& id)> openExtension;
    std::function<bool(const std::string& url)> openUrl;
    FileSystem::Interceptor fileInterceptor;
    /// Without one the application runs silently.
    std::shared_ptr<AudioDevice> audioDevice;
};

/// What "application.json" in the application folder says about the application.
struct Descriptor {
    std::string id;
    std::string name;
    std::string versionNumber;
    std::string versionLabel;
};

/// One run of an application: its stage, clocks, files and services. All mutable state hangs off this object, so one
/// process can close an application and start another. There is one at a time, reached as `app()`.
class Application {
public:
    explicit Application(Environment environment);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Null between two applications.
    static Application* current();

    Stage& stage() const;
    FileSystem& files() const;
    const Descriptor& descriptor() const;

    /// "" for a setting that has no value.
    std::string setting(std::string_view name) const;
    bool hasFont(std::string_view name) const;

    /// Milliseconds since the start. It stands still during a refresh.
    double runClock() const;
    /// Seconds since 1970, with their fraction. It can jump either way.
    double wallClock() const;

    /// Raises `Event::ACTIVATED` and `DEACTIVATED`, strictly in turn and starting with an activation, and `EXITING`.
    EventDispatcher& notices() const;
    bool isActive() const;

    /// Raises the deactivated notice if the application is active, then the exiting notice, then quits. Safe twice.
    void exit();
    /// Ends the run after this refresh, without notices.
    void quit();
    /// Ends the run with a one-line message for the user and a failure status.
    void abort(std::string message);
    bool hasQuit() const;
    const std::string& abortMessage() const;

    /// False when nothing could be opened.
    bool openUrl(const std::string& url) const;
    Ref<ExtensionContext> openExtension(const std::string& id) const;

    /// The latest debug lines, and every different fault so far. A test that provokes faults takes them away.
    std::vector<std::string> debugLines() const;
    std::vector<std::string> takeFaults();

    // For whoever hosts the application: a window's loop or the driver.

    /// Repeats are ignored.
    void setActive(bool active);
    /// Moves the run clock on without running anything, so that input is handled at its true time.
    void setRunClock(double milliseconds);
    /// Runs the frames, calls and tweens that are due, then frees what has been let go of.
    void refresh();
    /// The run clock at which `refresh` next has something to do.
    double nextDue() const;

    // For the runtime itself.
    Audio& audio() const;
    Collector& collector() const;
    Fonts& fonts() const;
    Scheduler& scheduler() const;
    Tweener& tweener() const;
    std::uint64_t nextRandom();
    void record(std::string line, bool fault);
    void* findService(const void* key) const;
    void addService(const void* key, std::shared_ptr<void> service);

private:
    struct State;

    std::unique_ptr<State> _state;
};

Application& app();
Stage& stage();

/// The application's one `T`, made on first use and freed with the application: the home of every `instance()` and of
/// every class-wide value. An `Object` can be reached through this from its `setUp()`, though not from its constructor.
template <class T>
T& service() {
    static constexpr char key = 0;
    if (void* found = app().findService(&key))
        return *static_cast<T*>(found);

    if constexpr (std::is_base_of_v<Object, T>) {
        T* made = new T();
        app().addService(&key, std::shared_ptr<T>(made, [](T* object) { Lifetime::release(*object); }));
        Lifetime::setUp(*made);
        return *made;
    } else {
        auto made = std::make_shared<T>();
        app().addService(&key, made);
        return *made;
    }
}

} // namespace rt
