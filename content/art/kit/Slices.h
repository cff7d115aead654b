#pragma once

#include "kit/Kit.h"

namespace art {

namespace ui {

/// One of the pictures into which a frame is cut from top to bottom.
struct Slice {
    std::string name;
    int height = 0;
};

/// Draws a whole frame once for each slice, with the same grain, so that the game can stretch the middle one.
inline void addSlices(Library& lib, int width, const std::vector<Slice>& slices, const std::function<void(Box)>& draw) {
    Box whole{0, 0, static_cast<double>(width), 0};
    for (const Slice& slice : slices)
        whole.h += slice.height;
    int top = 0;
    for (const Slice& slice : slices) {
        lib.picture(slice.name, width, slice.height, [=] { put([=] { draw(whole); }, 0, -top); })
            .seeded(slices[0].name);
        top += slice.height;
    }
}

} // namespace ui

} // namespace art
