/*
 * Holds pixels and lets Cairo work on them in place: drawing, cropping and PNG encoding go through
 * a temporary surface laid over the image's own memory. SVG text is rendered by librsvg at twice
 * the size and then halved by a filter written here. Library failures are turned into exceptions,
 * and the surfaces, contexts and handles are released by their owning pointers on each way out.
 */
#include "baker/Image.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace baker {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Fainter pixels than this are the invisible fringe of a shadow.
constexpr int FAINTEST_ALPHA = 3;

/// Halves a row or a column; the weights add up to 128. The negative lobes are a little deeper than Lanczos's, which
/// sharpens slightly.
constexpr std::array<int, 8> HALVING = {-3, -8, 14, 61, 61, 14, -8, -3};

/// Blue, green, red and alpha.
using Channels = std::array<int, 4>;

// Both passes of the filter scale by 128, so the sums are 128 * 128 = 2^14 too large; adding 2^13
// first rounds to the nearest. The negative weights can push a sum below 0 or above 255, hence the
// clamp. Colours are capped at alpha, as premultiplied pixels require: with alpha 100, a red of
// 104 becomes 100.
std::uint32_t premultipliedPixel(const Channels& sums) {
    const auto level = [](int sum, int most) { return std::clamp((sum + (1 << 13)) >> 14, 0, most); };
    const int alpha = level(sums[3], 255);
    return static_cast<std::uint32_t>(alpha) << 24 | level(sums[2], alpha) << 16 | level(sums[1], alpha) << 8 |
           level(sums[0], alpha);
}

// Takes over the error: the message is copied before the error is freed.
[[noreturn]] void raise(GError* error) {
    const std::string message = error ? error->message : "the renderer failed";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

} // namespace

// Cairo has no read-only surfaces, so a surface over a constant image is only ever used as a source.
auto Image::surface() const {
    // The surface borrows the pixels without copying them, so it must not outlive the image. A row
    // is 4 * _width bytes, with no padding.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(_pixels.data()));
    return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, _width, _height, 4 * _width),
                   cairo_surface_destroy);
}

// The index of the first pixel past the last row is also the number of pixels.
Image::Image(int width, int height, std::uint32_t argb)
    : _width(width), _height(height), _pixels(index(0, height), argb) {}

Image Image::fromSvg(const std::string& svg, int width, int height) {
    using Stream = std::unique_ptr<GInputStream, decltype(&g_object_unref)>;
    using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
    GError* error = nullptr;
    // The stream reads the caller's string in place; `svg` outlives it.
    const Stream stream(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr), g_object_unref);
    // The flag lifts the XML parser's size limits, which a large drawing could exceed.
    const Handle handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    if (!handle)
        raise(error);

    Image large(2 * width, 2 * height);
    const Surface target = large.surface();
    const Context context(cairo_create(target.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, 2. * width, 2. * height};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        raise(error);
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(target.get());
    return large.halved();
}

Image Image::fromPng(const std::string& png) {
    std::string_view rest = png;
    const auto read = [](void* closure, unsigned char* out, unsigned length) {
        auto& bytes = *static_cast<std::string_view*>(closure);
        // A request for more bytes than are left copies too few and is reported as a read error,
        // so a truncated file fails to decode.
        if (bytes.copy(reinterpret_cast<char*>(out), length) != length)
            return CAIRO_STATUS_READ_ERROR;
        bytes.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    const Surface decoded(cairo_image_surface_create_from_png_stream(read, &rest), cairo_surface_destroy);
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("a cached picture is damaged");
    // Painting into a fresh image converts whatever pixel format the decoder chose into ARGB
    // words. The context holds its own reference to the surface, so the temporary pointer may go.
    Image image(cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get()));
    const Context context(cairo_create(image.surface().get()), cairo_destroy);
    cairo_set_source_surface(context.get(), decoded.get(), 0, 0);
    cairo_paint(context.get());
    return image;
}

Rect Image::visibleBounds() const {
    // Starts inside out, so the first visible pixel sets every side. Right and bottom lie one past
    // the last pixel: visible columns 3 to 5 give left 3, right 6 and width 3.
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (alphaAt(x, y) < FAINTEST_ALPHA)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? Rect{left, top, right - left, bottom - top} : Rect{};
}

// Shifts the area's corner to 0, 0; whatever part of the area lies outside this image stays
// transparent.
Image Image::cropped(Rect area) const {
    Image part(area.width, area.height);
    part.draw(*this, -area.x, -area.y);
    return part;
}

void Image::draw(const Image& other, int x, int y, double scale) {
    const Surface source = other.surface();
    const Context context(cairo_create(surface().get()), cairo_destroy);
    // Moving before scaling keeps x and y in target pixels: at x = 10 and scale 2, source column 3
    // starts at 10 + 3 * 2 = 16.
    cairo_translate(context.get(), x, y);
    cairo_scale(context.get(), scale, scale);
    cairo_set_source_surface(context.get(), source.get(), 0, 0);
    cairo_paint(context.get());
}

std::string Image::png() const {
    std::string bytes;
    const auto write = [](void* closure, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface().get(), write, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode the picture");
    return bytes;
}

// Filters down the columns first and then along the rows, keeping whole unrounded sums in between,
// so rounding happens once per pixel. An odd last row or column gets no pixel of its own.
Image Image::halved() const {
    // Output pixel x reads columns 2x - 3 to 2x + 4. For x = 5 these are 7 to 14, and the two
    // weights of 61 fall on 10 and 11, the pair it replaces.
    constexpr int TAPS = HALVING.size(), BEFORE = TAPS / 2 - 1;
    Image half(_width / 2, _height / 2);
    std::vector<Channels> row(_width);
    for (int y = 0; y < half._height; ++y) {
        std::ranges::fill(row, Channels{});
        for (int tap = 0; tap < TAPS; ++tap) {
            // Beyond the edges the outermost row is repeated, so the weights still add up to 128.
            const std::uint32_t* source = &_pixels[index(0, std::clamp(2 * y + tap - BEFORE, 0, _height - 1))];
            for (int x = 0; x < _width; ++x)
                for (int c = 0; c < 4; ++c)
                    row[x][c] += HALVING[tap] * static_cast<int>(source[x] >> 8 * c & 255);
        }
        for (int x = 0; x < half._width; ++x) {
            Channels sums{};
            for (int tap = 0; tap < TAPS; ++tap)
                for (int c = 0; c < 4; ++c)
                    sums[c] += HALVING[tap] * row[std::clamp(2 * x + tap - BEFORE, 0, _width - 1)][c];
            half._pixels[half.index(x, y)] = premultipliedPixel(sums);
        }
    }
    return half;
}

} // namespace baker
