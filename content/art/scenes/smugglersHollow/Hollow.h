#pragma once

// The scenery that the scenes of Smugglers' Hollow share: its rock, and what hangs on it.

#include "scenes/stage/Stage.h"

namespace art::scenes::hollow {

inline constexpr Colour MOONLIGHT = "#cfe4ff", AQUA = "#58ecec", ROSE_QUARTZ = "#ff8cc0";

/// A six-sided pillar, the middle of whose level top is at `top`.
void basalt(Point top, double width, double bottom, Colour c);
/// Hangs from `root`, or stands on it if the length is negative.
void dripstone(Point root, double width, double length, Colour c);
/// Dripstones of up to that length, side by side along a curve.
void fringe(const Points& through, double length, Colour c);
/// A shelf of flowstone whose level top fills the box.
void ledge(Box top, double drop, Colour c);
/// Rounded, bedded rock within the outline.
void strata(const Points& outline, Colour c, double thickness);
/// A seam of glittering ore.
void vein(const Points& through, double width, Colour c);
/// A fan of crystals that grows out of `root`, with its halo.
void druse(Point root, double size, Colour c, double lean = 0);
/// Small crystals strewn over the area.
void shards(Box area, int count, double size, Colour c);
void moss(Box area, int count, Colour c);
void puddle(Box area, Colour c);
void rubble(Box heap, Colour c, double size);
void toadstools(double x, double y, double size, Colour c);
/// Strands of ivy or weed that hang from the top of the box.
void creeper(Box area, int strands, Colour c);
/// A swallow-tailed banner on a rod, the middle of which is at (x, y).
void banner(double x, double y, double width, double length, Colour c);

} // namespace art::scenes::hollow
