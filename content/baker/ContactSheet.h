#pragma once

#include "baker/Gallery.h"

namespace baker {

struct SheetStyle {
    int width = 1600;
    double zoom = 1;
    std::string background = "#6f8f9c";
};

/// Every picture and frame of the gallery in rows, each on a lighter patch of its own size and over its name.
Image contactSheet(const Gallery& gallery, const SheetStyle& style);

} // namespace baker
