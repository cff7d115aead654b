#pragma once

#include <memory>
#include <string>

namespace rt {

class Image;

/// The player's window. It shows the stage scaled to fit, with bars, and turns the desktop's events into the
/// application's input and notices.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display or no OpenGL.
    Window(const std::string& title, int width, int height, bool fullscreen);
    ~Window();

    void setIcon(const Image& icon);

    /// Runs the current application until it quits, sleeping whenever nothing is due.
    void run();

    /// Hands an address to the desktop's opener, never to a shell.
    static bool openUrl(const std::string& url);

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
};

} // namespace rt
