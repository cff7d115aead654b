#pragma once

#include "baker/Image.h"
#include "kit/Library.h"

namespace baker {

/// One PNG in the making: a picture, a whole sheet, a frame of a clip or a tile, drawn but not yet rendered.
struct Plate {
    struct Rendered {
        Image image;
        /// Where the image lies in the coordinates it was drawn in.
        Rect area;
    };

    /// Equal keys give equal pixels.
    std::string key() const;
    Rendered render() const;

    /// SVG documents, laid out `perRow` to a row.
    std::vector<std::string> cells;
    int perRow = 1;
    /// The part of the drawing that a cell keeps, and the margin rendered round it.
    Rect area;
    int bleed = 0;
    bool trimmed = false;
    /// Trimming leaves the same width on both sides of the middle.
    bool symmetric = false;
};

/// Runs the picture's drawing code and hands over its plates in order: frames of a clip, tiles row by row.
void drawPlates(const art::Picture& picture, const std::function<void(Plate)>& take);

} // namespace baker
