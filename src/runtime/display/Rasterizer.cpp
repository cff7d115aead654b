/*
 * Carries out a draw list on the CPU, blending each quad into the topmost of a stack of layers.
 * The markers for content and mask each push an empty layer, and the end marker folds both into
 * the one beneath, so masks can nest. All layers have the size of the output, which lets them be
 * merged index by index.
 */
#include "runtime/display/Rasterizer.h"

#include "runtime/base/Numbers.h"
#include "runtime/display/Surface.h"

#include <algorithm>

namespace rt {

namespace {

/// Bilinear, at a position given in shares of the picture's size.
Pixel sample(const Pixels& pixels, Point share) {
    // Pixel centres lie at halves: share 0.5 of a width of 4 is position 1.5, an even mix of
    // columns 1 and 2. Clamping repeats the edge pixels instead of reading past them.
    const double x = std::clamp(share.x * pixels.width - 0.5, 0.0, pixels.width - 1.0);
    const double y = std::clamp(share.y * pixels.height - 0.5, 0.0, pixels.height - 1.0);
    const int left = static_cast<int>(x), right = std::min(left + 1, pixels.width - 1);
    const int top = static_cast<int>(y), bottom = std::min(top + 1, pixels.height - 1);
    const Pixel a = pixels.at(left, top), b = pixels.at(right, top);
    const Pixel c = pixels.at(left, bottom), d = pixels.at(right, bottom);
    const auto mix = [&](std::uint8_t Pixel::*channel) {
        const double upper = a.*channel + (b.*channel - a.*channel) * (x - left);
        const double lower = c.*channel + (d.*channel - c.*channel) * (x - left);
        return static_cast<std::uint8_t>(upper + (lower - upper) * (y - top) + 0.5);
    };
    return {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
}

void drawQuad(const Quad& quad, Pixels& output) {
    constexpr Rect UNIT{0, 0, 1, 1};
    const Point origin = quad.corners[0];
    const Point across = quad.corners[1] - origin;
    const Point down = quad.corners[3] - origin;
    // Three corners fix the mapping from the unit square; the fourth is taken to complete a
    // parallelogram. A quad without area has no inverse and draws nothing.
    const Matrix fromUnit{{across.x, down.x, origin.x, across.y, down.y, origin.y, 0, 0, 1}};
    const std::optional<Matrix> toUnit = fromUnit.inverted();
    if (!toUnit)
        return;

    const auto pixels = quad.surface->pixels(quad.reductions);
    const Rect box = fromUnit.map(UNIT).intersection(quad.clip);
    const int opacity = roundToInt(quad.alpha * 255);
    // Writing to the output is not bounds-checked, so the quad's clip must lie within it. Rounding
    // both ends alike makes adjoining boxes meet without overlap: 10.4 to 20.6 covers pixels 10 to
    // 20.
    for (int y = roundToInt(box.y); y < roundToInt(box.bottom()); ++y) {
        for (int x = roundToInt(box.x); x < roundToInt(box.right()); ++x) {
            const Point unit = toUnit->map(Point{x + 0.5, y + 0.5});
            // The box of a turned quad also holds pixels outside the quad itself.
            if (!UNIT.contains(unit))
                continue;
            Pixel pixel = sample(
                *pixels, {quad.source.x + unit.x * quad.source.width, quad.source.y + unit.y * quad.source.height});
            // A tint replaces the colour and keeps the alpha.
            if (quad.tint)
                pixel = Pixel::of(*quad.tint, pixel.a / 255.0);
            output.at(x, y) = pixel.faded(opacity).over(output.at(x, y));
        }
    }
}

/// Lays the content, seen through the mask on top of it, on the layer below both.
void mergeMasked(std::vector<Pixels>& layers) {
    // The markers must have pushed content first and then the mask; only the mask's alpha counts.
    const Pixels& mask = layers.end()[-1];
    const Pixels& content = layers.end()[-2];
    Pixels& below = layers.end()[-3];
    for (std::size_t i = 0; i < below.data.size(); ++i)
        below.data[i] = content.data[i].faded(mask.data[i].a).over(below.data[i]);
    // This ends the references above, so it has to come last.
    layers.resize(layers.size() - 2);
}

} // namespace

Pixels rasterize(const DrawList& list, int width, int height) {
    std::vector<Pixels> layers;
    layers.emplace_back(width, height);
    for (const auto& command : list) {
        if (const Quad* quad = std::get_if<Quad>(&command))
            drawQuad(*quad, layers.back());
        else if (std::get<Masking>(command) == Masking::End)
            mergeMasked(layers);
        else
            layers.emplace_back(width, height);
    }
    return std::move(layers.front());
}

} // namespace rt
