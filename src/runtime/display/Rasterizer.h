#pragma once

#include "runtime/display/DrawList.h"
#include "runtime/display/Pixels.h"

namespace rt {

/// Draws a list in memory. It serves the small pictures that an application composes, which must not need a renderer.
Pixels rasterize(const DrawList& list, int width, int height);

} // namespace rt
