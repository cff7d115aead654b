/*
 * Draws a finished layout into an image by way of coverage maps. The glyphs are stamped into one
 * shared map, which is thickened for bold and thickened again for an outline; only then are
 * colours applied, the outline first and the letters over it. Maps and pixels share one size, and
 * ink that falls outside is dropped, so the layout's ink box has to be large enough.
 */
#include "runtime/base/Numbers.h"
#include "runtime/display/Surface.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextLayout.h"

#include <algorithm>

namespace rt {

namespace {

// As shares of the font's size.
constexpr double OUTLINE_WIDTH = 0.088;
constexpr double DROP_EDGE = 0.07;
// Bold, outline and drop edge together reach 0.018 + 0.088 + 0.07 = 0.176 of the size below a
// glyph. INK_MARGIN in TextLayout.cpp, at 0.2, has to stay above that, or edges are cut off.
constexpr double BOLD_WEIGHT = 0.018;

constexpr double ITALIC_SLANT = 0.18;

/// How much of each pixel is inked, from 0 to 1.
struct Coverage {
    int width;
    int height;
    std::vector<float> values = std::vector<float>(static_cast<std::size_t>(width) * height);

    float at(int x, int y) const { return holds(x, y) ? values[y * width + x] : 0; }
    bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Keeps the larger value instead of adding, so overlapping glyphs do not build up. Negative
    // values change nothing.
    void raise(int x, int y, float value) {
        if (holds(x, y))
            values[y * width + x] = std::max(values[y * width + x], std::min(value, 1.0F));
    }
};

/// Draws a glyph with its origin at a pixel position; `scale` turns master pixels into these.
void stamp(const Glyph& glyph, Point origin, Point scale, double slant, Coverage& coverage) {
    // Magnified, a box smaller than a master pixel would show the master's steps.
    const double boxWidth = std::max(1 / scale.x, 1.0);
    const double boxHeight = std::max(1 / scale.y, 1.0);
    const int top = toInt(origin.y + glyph.top * scale.y) - 1;
    for (int y = top; y <= top + glyph.height * scale.y + 2; ++y) {
        // Rows above the baseline move right, those below it left: 10 rows up, a slant of 0.18
        // gives 1.8 pixels.
        const double start = origin.x + (origin.y - y) * slant;
        const int left = toInt(start + glyph.left * scale.x) - 1;
        for (int x = left; x <= left + glyph.width * scale.x + 2; ++x) {
            // Maps the pixel's centre back into master pixels and centres the box there.
            const double ink = glyph.coverage((x + 0.5 - start) / scale.x - boxWidth / 2,
                                              (y + 0.5 - origin.y) / scale.y - boxHeight / 2, boxWidth, boxHeight);
            coverage.raise(x, y, static_cast<float>(ink));
        }
    }
}

/// The shape grown by `radius` pixels all round, and by `drop` more downward.
Coverage grown(const Coverage& shape, double radius, double drop) {
    struct Tap {
        int dx;
        int dy;
        float reach;
    };
    std::vector<Tap> taps;
    const int extent = toInt(radius) + 1;
    for (int dy = -extent; dy <= extent + drop; ++dy) {
        for (int dx = -extent; dx <= extent; ++dx) {
            // The distance is to a vertical line `drop` long, not to a point. With radius 2 and no
            // drop, the tap at (2, 1) lies 2.24 away and has a reach of -0.24, so full ink gives
            // 0.76 there.
            const double reach = radius - Point{1.0 * dx, dy - std::clamp(1.0 * dy, 0.0, drop)}.length();
            if (reach > -1)
                taps.push_back({dx, dy, static_cast<float>(reach)});
        }
    }

    Coverage result = shape;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const float ink = shape.at(x, y);
            // Only edge pixels are spread: fully surrounded ones are already in the copy, and
            // faint ones would swell into a visible rim.
            if (ink < 0.05F ||
                std::min({shape.at(x - 1, y), shape.at(x + 1, y), shape.at(x, y - 1), shape.at(x, y + 1)}) > 0.99F)
                continue;
            for (const Tap& tap : taps)
                result.raise(x + tap.dx, y + tap.dy, tap.reach + ink);
        }
    }
    return result;
}

void paint(const Coverage& coverage, Color color, Pixels& pixels) {
    const Pixel solid = Pixel::of(color, 1);
    for (std::size_t i = 0; i < pixels.data.size(); ++i)
        if (coverage.values[i] > 0)
            pixels.data[i] = solid.faded(static_cast<int>(coverage.values[i] * 255 + 0.5F)).over(pixels.data[i]);
}

} // namespace

// Rounds down to a whole pixel, also below zero: at scale 2, -3.3 becomes -3.5.
Point inkOrigin(const TextLayout& layout, double scale) {
    return {std::floor(layout.ink.x * scale) / scale, std::floor(layout.ink.y * scale) / scale};
}

Image renderText(const TextLayout& layout, const TextFormat& format, double scale) {
    if (layout.ink.empty())
        return {};

    // The corner is rounded down, so the far edge can need an extra pixel.
    Coverage letters{toInt(layout.ink.width * scale) + 2, toInt(layout.ink.height * scale) + 2};
    const Point corner = inkOrigin(layout, scale);
    for (const auto& [glyph, origin] : layout.glyphs) {
        const Point at = (origin - corner) * scale;
        // A baseline between two rows of pixels would blur every letter.
        stamp(*glyph, {at.x, std::round(at.y)}, layout.glyphScale * scale, format.italic ? ITALIC_SLANT : 0, letters);
    }

    const double size = format.size * scale;
    if (format.bold)
        letters = grown(letters, size * BOLD_WEIGHT, 0);
    Pixels pixels(letters.width, letters.height);
    if (format.outline)
        paint(grown(letters, size * OUTLINE_WIDTH, size * DROP_EDGE), *format.outline, pixels);
    paint(letters, format.color, pixels);
    return Image(std::make_shared<Surface>(std::move(pixels)));
}

} // namespace rt
