/*
 * Draws a list of quads and masking commands with SDL's renderer. Textures are made from surfaces
 * when first needed, kept in `_textures` and dropped after each draw if their surface is gone or
 * the budget is exceeded. Masks use a stack of window-sized layers in which `_depth` counts the
 * open ones, and drawing goes to the topmost or, at depth 0, to the window.
 */
#include "runtime/platform/Renderer.h"

#include "runtime/base/Numbers.h"
#include "runtime/display/Surface.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

namespace {

// 72 MiB of pixel data, or 75,497,472 bytes.
constexpr std::size_t TEXTURE_BUDGET = 72 << 20;

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// The source colour is added as it is, since its alpha is already multiplied in: white at alpha
// 128 over black gives 128.
SDL_BlendMode premultiplied() {
    return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

// Nothing of the source is drawn; it only scales what is there by its alpha, so 0 erases and 255
// keeps.
SDL_BlendMode keepWhereOpaque() {
    return blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

SDL_FPoint toSdl(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

} // namespace

Renderer::Renderer(SDL_Window& window, bool waitForMonitor)
    : _sdl(SDL_CreateRenderer(&window, -1,
                              SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                  (waitForMonitor ? SDL_RENDERER_PRESENTVSYNC : 0))) {
    if (!_sdl)
        throw std::runtime_error(std::string("cannot start OpenGL: ") + SDL_GetError());
}

SDL_Point Renderer::outputSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(_sdl.get(), &size.x, &size.y);
    return size;
}

void Renderer::draw(const DrawList& list) {
    // Layers have the size of the output, so a new size makes them useless; `beginLayer` makes
    // them again.
    if (const SDL_Point size = outputSize(); size.x != _size.x || size.y != _size.y) {
        _size = size;
        _layers.clear();
    }
    ++_draws;
    setClip(std::nullopt);
    SDL_SetRenderDrawColor(_sdl.get(), 0, 0, 0, 255);
    SDL_RenderClear(_sdl.get());

    // An end closes two layers and any other masking command opens one, so a list must open the
    // content's layer and then the mask's before each end.
    for (const auto& command : list) {
        if (const Quad* quad = std::get_if<Quad>(&command))
            drawQuad(*quad);
        else if (std::get<Masking>(command) == Masking::End)
            endMasking();
        else
            beginLayer();
    }
    dropIdleTextures();
}

// Reading back a single pixel makes SDL carry out all queued drawing and wait for it; the value is
// not used.
void Renderer::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(_sdl.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Renderer::present() {
    SDL_RenderPresent(_sdl.get());
}

// Needs a `draw` before it, which sets `_size`, and must come before `present`, after which the
// back buffer's content is undefined.
Pixels Renderer::read() {
    Pixels pixels(_size.x, _size.y);
    SDL_RenderReadPixels(_sdl.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(), _size.x * 4);
    for (Pixel& pixel : pixels.data)
        pixel.a = 255;
    return pixels;
}

void Renderer::forgetTextures() {
    _textures.clear();
    _layers.clear();
}

void Renderer::drawQuad(const Quad& quad) {
    const Texture& texture = textureFor(quad);
    if (!texture.handle)
        return;
    setClip(quad.clip);

    // The vertex colour multiplies the texture, so white stands in when there is no tint.
    const Pixel shade = Pixel::of(quad.tint.value_or(0xFFFFFF), quad.alpha);
    const SDL_Color color{shade.r, shade.g, shade.b, shade.a};
    const Rect& source = quad.source;
    // Texture coordinates are fractions from 0 to 1, not pixels, so the same source fits a texture
    // at any reduction.
    const SDL_Vertex vertices[] = {{toSdl(quad.corners[0]), color, toSdl({source.x, source.y})},
                                   {toSdl(quad.corners[1]), color, toSdl({source.right(), source.y})},
                                   {toSdl(quad.corners[2]), color, toSdl({source.right(), source.bottom()})},
                                   {toSdl(quad.corners[3]), color, toSdl({source.x, source.bottom()})}};
    constexpr int TRIANGLES[] = {0, 1, 2, 0, 2, 3};
    // With texture and shade both opaque, blending would give the source unchanged, so it is
    // switched off.
    SDL_SetTextureBlendMode(texture.handle.get(),
                            texture.opaque && shade.a == 255 ? SDL_BLENDMODE_NONE : premultiplied());
    SDL_RenderGeometry(_sdl.get(), texture.handle.get(), vertices, 4, TRIANGLES, 6);
}

void Renderer::setClip(std::optional<Rect> clip) {
    // Only a repeated rectangle is skipped. A missing clip is always passed on, because
    // `setTarget` calls this after SDL has switched to a target with a clip of its own.
    if (clip && clip == _clip)
        return;
    _clip = clip;
    if (!clip) {
        SDL_RenderSetClipRect(_sdl.get(), nullptr);
        return;
    }
    // The edges are rounded, not the width, so adjoining clips neither overlap nor leave a gap:
    // from 0.4 to 10.6 becomes 0 to 11, and a neighbour starts at 11.
    const int left = roundToInt(clip->x);
    const int top = roundToInt(clip->y);
    const SDL_Rect box{left, top, roundToInt(clip->right()) - left, roundToInt(clip->bottom()) - top};
    // SDL takes an empty rectangle for none at all.
    const SDL_Rect nowhere{-2, -2, 1, 1};
    SDL_RenderSetClipRect(_sdl.get(), SDL_RectEmpty(&box) ? &nowhere : &box);
}

void Renderer::beginLayer() {
    // A layer is created when its depth is first reached and then reused, hence the clearing to
    // transparent below.
    if (_depth == _layers.size())
        _layers.emplace_back(
            SDL_CreateTexture(_sdl.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _size.x, _size.y));
    ++_depth;
    setTarget();
    SDL_SetRenderDrawColor(_sdl.get(), 0, 0, 0, 0);
    SDL_RenderClear(_sdl.get());
}

void Renderer::endMasking() {
    // First the mask goes onto its content, then what is left of that onto the picture below.
    for (const SDL_BlendMode mode : {keepWhereOpaque(), premultiplied()}) {
        // From depth 2, the first pass puts layer 1, the mask, onto layer 0; the second puts layer
        // 0 onto the window.
        SDL_Texture* top = _layers[--_depth].get();
        setTarget();
        SDL_SetTextureBlendMode(top, mode);
        SDL_RenderCopy(_sdl.get(), top, nullptr, nullptr);
    }
}

void Renderer::setTarget() {
    SDL_SetRenderTarget(_sdl.get(), _depth > 0 ? _layers[_depth - 1].get() : nullptr);
    setClip(std::nullopt);
}

Renderer::Texture& Renderer::textureFor(const Quad& quad) {
    // The key holds whether there is a tint, not which: one silhouette serves all colours, as the
    // vertices bring the tint.
    Texture& texture = _textures[{quad.surface.get(), quad.reductions, quad.tint.has_value()}];
    texture.lastDrawn = _draws;
    // An expired entry belongs to an earlier surface at the same address.
    if (!texture.surface.expired())
        return texture;

    std::shared_ptr<const Pixels> pixels = quad.surface->pixels(quad.reductions);
    if (quad.tint)
        pixels = std::make_shared<Pixels>(pixels->silhouette());
    texture.surface = quad.surface;
    texture.bytes = pixels->data.size() * sizeof(Pixel);
    texture.opaque = std::ranges::all_of(pixels->data, [](Pixel pixel) { return pixel.a == 255; });
    texture.handle.reset(
        SDL_CreateTexture(_sdl.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->width, pixels->height));
    SDL_UpdateTexture(texture.handle.get(), nullptr, pixels->data.data(), pixels->width * 4);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    return texture;
}

void Renderer::dropIdleTextures() {
    std::erase_if(_textures, [](const auto& entry) { return entry.second.surface.expired(); });
    std::size_t used = 0;
    for (const auto& [key, texture] : _textures)
        used += texture.bytes;

    while (used > TEXTURE_BUDGET) {
        const auto oldest =
            std::ranges::min_element(_textures, {}, [](const auto& entry) { return entry.second.lastDrawn; });
        // The least recently drawn goes first. Once even that belongs to the current draw, all the
        // rest do too, and they stay although the budget is exceeded.
        if (oldest->second.lastDrawn == _draws)
            return;
        used -= oldest->second.bytes;
        _textures.erase(oldest);
    }
}

} // namespace rt
