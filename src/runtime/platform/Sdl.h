/*
 * Ties SDL's handles and subsystems to C++ lifetimes: a smart pointer picks the release call by
 * the handle's type, a guard pairs a subsystem's start with its quit, and a helper gives typed
 * access to a surface's rows.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace rt {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

template <class T>
const T* rowOf(const SDL_Surface& surface, int y) {
    // The pitch counts bytes and may include padding, so the row is found in bytes before the
    // cast.
    return reinterpret_cast<const T*>(static_cast<const char*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
}

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : _flag(flag), _running(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    ~SdlSubsystem() {
        // SDL counts starts, so a failed one must not be answered with a quit.
        if (_running)
            SDL_QuitSubSystem(_flag);
    }

    bool running() const { return _running; }

private:
    Uint32 _flag;
    bool _running;
};

} // namespace rt
