#pragma once

// Shaded shapes: one outline becomes a solid lit from the upper left, with a core shadow, a rim light and a coloured
// edge. None of them needs a filter.

#include "kit/Canvas.h"

namespace art {

/// A rounded solid. `depth` is how far the shading reaches in; `paint` replaces the gentle gradient of `c`.
void form(const Path& d, Colour c, double depth = 4, double edge = 1.2, const Paint& paint = {});
/// The same as a scope: what the block draws is clipped to the solid and shaded with it.
Scope formed(const Path& d, Colour c, double depth = 4, double edge = 1.2, const Paint& paint = {});
/// Polished metal or glass.
void shiny(const Path& d, Colour c, double edge = 1.2);
void ball(double x, double y, double r, Colour c, double edge = 1);
void ball(Point centre, double r, Colour c, double edge = 1);
/// A round bar along the path.
void tube(const Path& d, Colour c, double width, double edge = 1, Cap cap = ROUND);
void hoop(double x, double y, double r, Colour c = BRASS, double width = 4);
/// Twisted rope on a smooth curve through the points.
void rope(const Points& through, double width, Colour c = HEMP);
/// A white highlight stroke.
void gleam(const Path& d, double width = 3, double opacity = .7);
void sparkle(double x, double y, double r);

} // namespace art
