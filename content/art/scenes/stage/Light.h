#pragma once

// Pieces for a scene's light map and glows. None needs a filter.

#include "kit/Kit.h"

namespace art::scenes {

/// The first stroke of a light map: `middle` where the light is, falling off to `edge` in the corners.
void ambience(Colour middle, Colour edge, Point centre = {640, 330}, double reach = 820);
/// A pool of light in the light map, or a halo among the glows.
void pool(double x, double y, double radius, Colour c = "#ffeac0", double strength = .95);
/// A soft-edged shaft that fades from `from` to `to`, with its width at each end.
void shaft(Point from, Point to, double startWidth, double endWidth, Colour c = SUN, double strength = .3);
/// Specks of dust, spray or fireflies.
void motes(Box area, int count, Colour c = SUN, double size = 1.4);

} // namespace art::scenes
