/*
 * Creates images and derives new ones from them, as windows (origin, size, mirror flag) onto a
 * shared surface. Cutting, renaming and mirroring copy the handle and change only its own fields,
 * while a glow composes a new surface. Windows always count in surface pixels, so whatever reads
 * through one has to apply the origin and the mirror flag in the same way as the others here.
 */
#include "runtime/display/Image.h"

#include "runtime/base/Numbers.h"
#include "runtime/display/Surface.h"

#include <algorithm>

namespace rt {

namespace {

constexpr int LONGEST_SIDE = 16384;
constexpr int GLOW_PASSES = 3;

/// One of the two sizes in a PNG's header; 0 when it is absurd.
int pngSide(std::string_view bytes, std::size_t offset) {
    // The bytes come most significant first, so 00 00 01 2C gives 300. Without the unsigned cast,
    // a byte from 0x80 up would extend its sign over the higher bits.
    std::uint32_t side = 0;
    for (const char byte : bytes.substr(offset, 4))
        side = side << 8 | static_cast<unsigned char>(byte);
    return side <= LONGEST_SIDE ? static_cast<int>(side) : 0;
}

/// Blurs each row with a box and writes it as a column, so that two calls blur both ways.
std::vector<float> blurAndTranspose(const std::vector<float>& values, int width, int height, int radius) {
    // The result is `height` wide and `width` tall, so the caller has to swap the two sizes for
    // the second call.
    std::vector<float> result(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0.0F; };
        float sum = 0;
        // The sum slides along the row, so the cost does not grow with the radius. It starts at
        // -radius to fill the window before the first write: with radius 1, x = -1 adds value 0
        // and x = 0 adds value 1. Places outside the row count as 0.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                result[x * height + y] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

} // namespace

Image::Image(std::shared_ptr<Surface> surface, std::string name)
    : _surface(std::move(surface)), _name(std::move(name)), _width(_surface->width()), _height(_surface->height()) {}

Image Image::fromPng(std::string bytes, std::string name) {
    constexpr std::size_t WIDTH_AT = 16;
    constexpr std::size_t HEIGHT_AT = 20;
    // Both sizes lie within the first 24 bytes, so shorter input must be turned away before
    // pngSide cuts them out.
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.size() < HEIGHT_AT + 4)
        return {};
    const int width = pngSide(bytes, WIDTH_AT);
    const int height = pngSide(bytes, HEIGHT_AT);
    if (width == 0 || height == 0)
        return {};
    return Image(std::make_shared<Surface>(width, height, std::move(bytes), name), name);
}

Image Image::filled(int width, int height, Color color, double alpha) {
    if (width <= 0 || height <= 0)
        return {};
    return Image(std::make_shared<Surface>(width, height, Pixel::of(color, alpha)));
}

Image Image::named(std::string name) const {
    Image result = *this;
    result._name = std::move(name);
    return result;
}

Image Image::cell(int x, int y, int width, int height) const {
    // A cell that hangs over the edge is cut down: 20 pixels from x = 90 of a 100 wide image leave
    // 10.
    const Rect inside =
        Rect{0, 0, 1.0 * _width, 1.0 * _height}.intersection({1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height});
    if (inside.empty())
        return {};
    Image result = *this;
    // In a mirrored image x counts from the right edge of the window. A cell at 10, 20 wide, in a
    // mirrored 100 wide image begins at surface column 70, and its column 0 reads column 89.
    // Adding to the old origin lets cells be cut from cells.
    result._x += toInt(_flipX ? _width - inside.right() : inside.x);
    result._y += toInt(inside.y);
    result._width = toInt(inside.width);
    result._height = toInt(inside.height);
    return result;
}

Image Image::mirrored() const {
    Image result = *this;
    result._flipX = !_flipX;
    return result;
}

Image Image::withGlow(Color color, int blur, double strength, double alpha) const {
    if (!_surface)
        return {};
    blur = std::max(blur, 0);
    const Pixels picture = pixels();
    Pixels result(_width + 2 * blur, _height + 2 * blur);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            result.at(x + blur, y + blur) = picture.at(x, y);

    std::vector<float> spread(result.data.size());
    // Only the more than half opaque glows, or the shadow painted under a tree would light up like the tree.
    std::ranges::transform(result.data, spread.begin(),
                           [](Pixel pixel) { return std::max(0, pixel.a - 140) / 115.0F; });
    // Three passes of a third each reach no further than the margin of `blur` pixels: 10 gives
    // radius 3 and a reach of 9. Below 3 the radius is 0 and nothing spreads.
    const int radius = blur / GLOW_PASSES;
    for (int pass = 0; pass < GLOW_PASSES; ++pass) {
        spread = blurAndTranspose(spread, result.width, result.height, radius);
        spread = blurAndTranspose(spread, result.height, result.width, radius);
    }

    // The glow goes under the picture. Strength may push it past full, so it is capped before
    // alpha scales it.
    for (std::size_t i = 0; i < spread.size(); ++i)
        result.data[i] = result.data[i].over(Pixel::of(color, std::min(1.0, spread[i] * strength) * alpha));
    return Image(std::make_shared<Surface>(std::move(result)), _name);
}

int Image::alphaAt(double x, double y) const {
    const int column = toInt(x);
    const int row = toInt(y);
    // The empty image measures 0 x 0 and so leaves here, before its null surface is used.
    if (column < 0 || row < 0 || column >= _width || row >= _height)
        return 0;
    return _surface->alphaAt(_x + (_flipX ? _width - 1 - column : column), _y + row);
}

Pixels Image::pixels() const {
    if (!_surface)
        return {};
    if (_surface->fill())
        return {_width, _height, *_surface->fill()};

    const auto whole = _surface->pixels();
    Pixels part(_width, _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            part.at(x, y) = whole->at(_x + (_flipX ? _width - 1 - x : x), _y + y);
    return part;
}

std::string Image::toPng() const {
    return pixels().toPng();
}

// A mirrored window starts at its right edge and runs backwards: 20 pixels from column 70 become x
// = 90 and width -20.
Rect Image::source() const {
    const double width = _width;
    const double height = _height;
    return {_x + (_flipX ? width : 0), 1.0 * _y, _flipX ? -width : width, height};
}

} // namespace rt
