#pragma once

#include "kit/Kit.h"

namespace art {

/// The anchor that a scene awards, bold enough to be read at 25 px. Centred.
inline void redAnchor() {
    constexpr Colour PAINT = "#ff4a34";
    WITH(outlined(3, BONE)) {
        hoop(0, -36, 9, PAINT, 8);
        tube("M-20 -15L20 -14.5", PAINT, 11);
        tube("M0 -25L.5 38", PAINT, 13);
        tube("M-31 14Q-24 40 0 40Q24 40 31 14", PAINT, 12);
        for (const double side : {-1, 1})
            form(poly({{side * 35, -2}, {side * 44, 24}, {side * 18, 19}}), PAINT, 2);
    }
}

} // namespace art
