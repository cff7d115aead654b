#pragma once

#include "runtime/text/TextFormat.h"

#include <vector>

namespace rt {

struct Glyph;

/// A text broken into lines, with every glyph in its place. The origin is the top-left corner of the first line.
struct TextLayout {
    struct Placed {
        const Glyph* glyph;
        /// The start of the glyph on its baseline.
        Point origin;
    };

    /// Lines are aligned within `room`, or within the longest of them, and with `wrap` are broken to fit it.
    TextLayout(std::string_view text, const TextFormat& format, double room, bool wrap);

    std::vector<Placed> glyphs;
    /// From the glyphs' master pixels to the text's own units.
    Point glyphScale;
    /// The box of all glyphs, with room for slant and outline.
    Rect ink;
    /// Where the next character would go, at the top of its line.
    Point end;
    double lineHeight = 0;
    double width = 0;
    double height = 0;
    int lineCount = 0;
};

/// A layout drawn at `scale` pixels to a unit. Its top-left pixel lies at `inkOrigin(layout, scale)`.
Image renderText(const TextLayout& layout, const TextFormat& format, double scale);
Point inkOrigin(const TextLayout& layout, double scale);

} // namespace rt
