#pragma once

#include "runtime/display/Image.h"

#include <optional>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };

/// How a text looks. An unknown font gives the application's first.
struct TextFormat {
    std::string font;
    double size = 12;
    Color color = 0x000000;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool italic = false;
    double letterSpacing = 0;
    /// Added between lines; may be negative.
    double leading = 0;
    /// An outline with a drop edge, in proportion to the size. It does not count in the text's measures.
    std::optional<Color> outline;

    bool operator==(const TextFormat&) const = default;
};

} // namespace rt
