#pragma once

#include "runtime/display/DrawList.h"
#include "runtime/display/Pixels.h"
#include "runtime/platform/Sdl.h"

#include <map>

namespace rt {

/// Draws lists with SDL, for a player's window and for a screenshot alike. A surface is uploaded at its first draw, and
/// its texture is dropped when the surface goes or when it has been unused longest and memory is wanted.
class Renderer {
public:
    /// Throws `std::runtime_error` when the window cannot be drawn into.
    Renderer(SDL_Window& window, bool waitForMonitor);

    /// In pixels, which a dense display has more of than the window has points.
    SDL_Point outputSize() const;

    void draw(const DrawList& list);
    /// Waits until the last list has really been drawn.
    void finish();
    void present();
    /// What has been drawn and not yet presented.
    Pixels read();

    /// After the graphics device has been lost.
    void forgetTextures();

private:
    struct TextureKey {
        const Surface* surface;
        int reductions;
        bool silhouette;

        auto operator<=>(const TextureKey&) const = default;
    };

    struct Texture {
        std::weak_ptr<Surface> surface;
        SdlPtr<SDL_Texture> handle;
        std::size_t bytes = 0;
        bool opaque = false;
        std::uint64_t lastDrawn = 0;
    };

    void drawQuad(const Quad& quad);
    void setClip(std::optional<Rect> clip);
    void beginLayer();
    void endMasking();
    void setTarget();
    Texture& textureFor(const Quad& quad);
    void dropIdleTextures();

    SdlPtr<SDL_Renderer> _sdl;
    std::map<TextureKey, Texture> _textures;
    /// Off-screen pictures for masked content; the first `_depth` are in use.
    std::vector<SdlPtr<SDL_Texture>> _layers;
    std::size_t _depth = 0;
    SDL_Point _size{};
    std::optional<Rect> _clip;
    std::uint64_t _draws = 0;
};

} // namespace rt
