#pragma once

#include "runtime/display/Image.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace rt {

/// A piece of a surface laid on four points of the output.
struct Quad {
    std::shared_ptr<Surface> surface;
    /// How often to halve the surface first, so that a strongly reduced picture does not sparkle.
    int reductions = 0;
    /// In shares of the surface's size; a flipped axis has a negative extent.
    Rect source;
    /// Where the source's top-left, top-right, bottom-right and bottom-left corners go.
    std::array<Point, 4> corners;
    Rect clip;
    double alpha = 1;
    std::optional<Color> tint;

    bool operator==(const Quad&) const = default;
};

/// Masked content is drawn as: `BeginContent`, its quads, `BeginMask`, the mask's quads, `End`. These nest.
enum class Masking { BeginContent, BeginMask, End };

/// One whole picture, flattened. Two equal lists look the same, which is how an unchanged picture is recognised.
using DrawList = std::vector<std::variant<Quad, Masking>>;

} // namespace rt
