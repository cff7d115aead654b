/*
 * Runs the application in an SDL window. Each round refreshes the application, flattens the stage
 * into a draw list, and presents that list only when it differs from the last one or the window is
 * damaged. Events are then handled until the next refresh is due, and may bring it forward.
 * Drawing and mouse input share one fitting rule, applied to output pixels for the first and to
 * window points for the second.
 */
#include "runtime/platform/Window.h"

#include "runtime/Application.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/Painter.h"
#include "runtime/platform/InputTranslator.h"
#include "runtime/platform/QuietErrors.h"
#include "runtime/platform/Renderer.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace rt {

namespace {

/// The loop looks up at least this often: a caret blinks, and a signal does not end SDL's wait.
constexpr double LONGEST_SLEEP_MS = 250;
/// Without the focus the game is paused, and only has to keep its clocks going.
constexpr double UNFOCUSED_PAUSE_MS = 200;
/// Wake this much before the monitor's next picture, or every second one is missed.
constexpr double EARLY_MS = 2;

// Needs the video subsystem running: before that SDL has no driver to name, and a string view
// cannot be made from null.
bool hasRealDisplay() {
    // Finding no display, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver chosen through the environment counts even if it shows nothing.
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

SdlSubsystem startVideo() {
    const QuietErrors quiet;
    return SdlSubsystem(SDL_INIT_VIDEO);
}

// The caller owns the window returned. A failed start of the video subsystem is noticed here, not
// in `startVideo`.
SDL_Window* openWindow(const std::string& title, int width, int height, bool fullscreen) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !hasRealDisplay())
        throw std::runtime_error("there is no display to open a window on");

    // On a screen smaller than the stage, start scaled down.
    SDL_Rect desktop{0, 0, width, height};
    // The rectangle starts at the wanted size, so a failed call that leaves it alone gives a fit
    // of 1.
    SDL_GetDisplayUsableBounds(0, &desktop);
    // A stage of 1600 by 1200 on a usable area of 1280 by 900 gives min(1, 0.8, 0.75) = 0.75, so
    // the window opens at 1200 by 900.
    const double fit = std::min({1.0, 1.0 * desktop.w / width, 1.0 * desktop.h / height});
    // Has to precede the window's creation, which is when SDL reads it. By default SDL asks X11
    // compositors to stand aside.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          roundToInt(width * fit), roundToInt(height * fit),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                              (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

/// The stage as large as fits into `room`, centred.
Matrix fitStage(Point room) {
    const Point size{1.0 * stage().stageWidth(), 1.0 * stage().stageHeight()};
    // An 800 by 600 stage in a room of 1920 by 1080 gets min(2.4, 1.8) = 1.8, fills 1440 by 1080
    // and leaves bars of 240 left and right.
    const double scale = std::min(room.x / size.x, room.y / size.y);
    const Point bars = (room - size * scale) * 0.5;
    return Matrix::translation(std::floor(bars.x), std::floor(bars.y)) * Matrix::scaling(scale, scale);
}

} // namespace

class Window::Loop {
public:
    Loop(const std::string& title, int width, int height, bool fullscreen)
        : _window(openWindow(title, width, height, fullscreen)), _renderer(*_window, true) {}

    SDL_Window* window() const { return _window.get(); }

    void run() {
        _start = std::chrono::steady_clock::now();
        while (!app().hasQuit()) {
            // Taken before the refresh, so that the time spent refreshing and drawing counts
            // towards the pause.
            _lastRefresh = now();
            app().setRunClock(_lastRefresh);
            app().refresh();
            if (app().isActive() || _damaged)
                drawIfChanged();
            handleEventsUntilDue();
        }
    }

private:
    double now() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

    double shortestPause() const {
        if (!app().isActive() && !_damaged)
            return UNFOCUSED_PAUSE_MS;
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window()), &mode);
        // At 60 Hz this is 16.7 - 2 = 14.7 ms. A display that reports no rate is treated as one of
        // 60 Hz.
        return 1000.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60) - EARLY_MS;
    }

    void handleEventsUntilDue() {
        double due = std::min(app().nextDue(), _lastRefresh + LONGEST_SLEEP_MS);
        SDL_Event event;
        while (!app().hasQuit()) {
            // Worked out anew for each event, since the last one may have changed the focus or
            // damaged the window, and with them the shortest pause.
            const int wait = toInt(std::ceil(std::max(due, _lastRefresh + shortestPause()) - now()));
            // A negative timeout would make SDL wait without end. Zero still fetches an event
            // already queued, so a late loop empties the queue before it refreshes.
            if (!SDL_WaitEventTimeout(&event, std::max(wait, 0)))
                return;
            // Handlers see the time at which the event is handled, not that of the last refresh.
            app().setRunClock(now());
            handle(event);
            // An event makes a refresh due as soon as the shortest pause is over. With a refresh
            // at 1000 ms, 60 Hz and an event handled at 1005, the next wait is 10 ms instead of up
            // to 245.
            due = 0;
        }
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            app().exit();
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window);
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            _renderer.forgetTextures();
            // The draw list may well be unchanged, so only this flag forces the lost picture to be
            // drawn again.
            _damaged = true;
        } else if (app().isActive()) {
            int width = 0, height = 0;
            SDL_GetWindowSize(window(), &width, &height);
            const Point size{1.0 * width, 1.0 * height};
            // Mouse events come in window points, which a dense display has fewer of than pixels,
            // so the fit is made from the window's size and inverted to lead back to the stage.
            _input.handle(event, fitStage(size).inverted().value_or(Matrix()), size);
        }
    }

    void handleWindowEvent(const SDL_WindowEvent& event) {
        _damaged = true;
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            app().setActive(true);
        else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED)
            app().setActive(false);
    }

    void drawIfChanged() {
        const SDL_Point output = _renderer.outputSize();
        const Matrix transform = fitStage({1.0 * output.x, 1.0 * output.y});
        const Rect shown = transform.map(Rect{0, 0, 1.0 * stage().stageWidth(), 1.0 * stage().stageHeight()});
        DrawList list = Painter::flatten(stage(), transform, shown);
        // An equal list means that the picture on the screen still holds, unless the window itself
        // was disturbed.
        if (list == _shown && !_damaged)
            return;
        _renderer.draw(list);
        _renderer.present();
        _shown = std::move(list);
        _damaged = false;
    }

    // Declared before the window and the renderer, so that video starts before they are made and
    // stops after they are destroyed.
    SdlSubsystem _video = startVideo();
    SdlPtr<SDL_Window> _window;
    Renderer _renderer;
    InputTranslator _input;
    DrawList _shown;
    bool _damaged = true;
    std::chrono::steady_clock::time_point _start;
    double _lastRefresh = 0;
};

Window::Window(const std::string& title, int width, int height, bool fullscreen)
    : _loop(std::make_unique<Loop>(title, width, height, fullscreen)) {}

Window::~Window() = default;

void Window::setIcon(const Image& icon) {
    Pixels pixels = icon.pixels();
    // SDL borrows these pixels without copying them. `pixels` is declared first and therefore
    // outlives the surface.
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data.data(), pixels.width, pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (icon && surface)
        SDL_SetWindowIcon(_loop->window(), surface.get());
}

void Window::run() {
    _loop->run();
}

bool Window::openUrl(const std::string& url) {
    // The opener would take a leading dash for an option.
    return !url.empty() && !url.starts_with('-') && SDL_OpenURL(url.c_str()) == 0;
}

} // namespace rt
