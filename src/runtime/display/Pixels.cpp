/*
 * Holds the pixel arithmetic and converts to and from PNG. Pixels in memory are premultiplied,
 * while those in a PNG are straight, so decoding multiplies each colour by its alpha and encoding
 * divides it out again. Channels are bytes, and divisions round to the nearest value.
 */
#include "runtime/display/Pixels.h"

#include "runtime/base/Numbers.h"
#include "runtime/platform/Sdl.h"

#include <SDL_image.h>

#include <algorithm>

namespace rt {

namespace {

// Adding 127 rounds to nearest: 3 times 128 is 384, and 511 / 255 gives 2. A share of 255 changes
// nothing; shares must stay within 0 to 255 for the result to fit a byte.
std::uint8_t times(int channel, int share) {
    return static_cast<std::uint8_t>((channel * share + 127) / 255);
}

Pixel unmultiplied(Pixel pixel) {
    // With alpha 0 no colour can be recovered, and the division below would be by zero.
    if (pixel.a == 0)
        return {};
    const auto restore = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

} // namespace

Pixel Pixel::of(std::uint32_t color, double alpha) {
    const Pixel opaque{static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
                       static_cast<std::uint8_t>(color), 255};
    return opaque.faded(std::clamp(roundToInt(alpha * 255), 0, 255));
}

// The lower pixel keeps the share that this one leaves open: alpha 128 over an opaque pixel adds
// 127 and gives 255.
Pixel Pixel::over(Pixel below) const {
    const Pixel rest = below.faded(255 - a);
    const auto sum = [](int top, int bottom) { return static_cast<std::uint8_t>(std::min(255, top + bottom)); };
    return {sum(r, rest.r), sum(g, rest.g), sum(b, rest.b), sum(a, rest.a)};
}

Pixel Pixel::faded(int share) const {
    return {times(r, share), times(g, share), times(b, share), times(a, share)};
}

Pixels::Pixels(int width, int height, Pixel fill)
    : width(width), height(height), data(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Pixels> Pixels::fromPng(std::string_view bytes) {
    const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    SdlPtr<SDL_Surface> decoded(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    // The rows are read as Pixel below, so the bytes must lie in the order r, g, b, a.
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!decoded)
        return std::nullopt;

    Pixels pixels(decoded->w, decoded->h);
    for (int y = 0; y < pixels.height; ++y) {
        const Pixel* row = rowOf<Pixel>(*decoded, y);
        // Fading an opaque copy multiplies the colours and leaves exactly the old alpha in the
        // fourth channel.
        std::transform(row, row + pixels.width, &pixels.at(0, y), [](Pixel straight) {
            return straight.a == 255 ? straight : Pixel{straight.r, straight.g, straight.b, 255}.faded(straight.a);
        });
    }
    return pixels;
}

std::string Pixels::toPng() const {
    std::vector<Pixel> straight(data.size());
    std::ranges::transform(data, straight.begin(), unmultiplied);
    // SDL borrows this memory instead of copying it, so `straight` has to outlive the surface.
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));

    // Even noise takes no more than its own size, a byte a row and the headers.
    std::string bytes(data.size() * 5 + 1024, '\0');
    const SdlPtr<SDL_RWops> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (data.empty() || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        return {};
    // The stream is left open by the save, and its position tells how much of the buffer was
    // written.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

Pixels Pixels::halved() const {
    Pixels half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // An odd last row or column is paired with itself: a width of 5 gives 3, and column 2
        // reads column 4 twice. Averaging premultiplied values keeps transparent pixels from
        // lending their colour.
        const int lower = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const Pixel a = at(2 * x, 2 * y), b = at(right, 2 * y), c = at(2 * x, lower), d = at(right, lower);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Pixels Pixels::silhouette() const {
    Pixels white = *this;
    // Premultiplied white has its alpha in each channel.
    for (Pixel& pixel : white.data)
        pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
    return white;
}

} // namespace rt
