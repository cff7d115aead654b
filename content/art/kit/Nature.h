#pragma once

// Plants, rocks and shores. Whatever stands, stands on the origin; sizes are in pixels before any at().

#include "kit/Canvas.h"

namespace art {

/// A few blades of grass, as an outline, so that a meadow can be filled in one go.
Path blades(double x, double y, double size = 7);
void tuft(double x, double y, Colour c = LEAF, double size = 7);
void flower(double x, double y, double r, Colour c);
/// A notched leaf arching out of the origin, lighter on its upper half.
void frond(double angle, double length, Colour c, double droop = .55, double width = .17, int cuts = 8);
/// A smooth pointed leaf, upright, 38 long.
void leaf(Colour c, double plumpness = 1);

/// Returns the top of the trunk.
Point palmTrunk(double height, double lean, double girth = 8.5);
void palmCrown(Colour c = "#74c82c", bool coconuts = true);
void palm(double height = 110, double lean = 18);
void fern(Colour c = "#55b633");
void broadleaf(Colour c = "#35a85a");
/// A ball of leaves round a centre; several, from back to front, make the crown of a tree.
void foliage(Point centre, double r, Colour c, double leafSize = 13);
void bush(Colour c = LEAF, Colour bloom = NONE, double r = 24);
void stump();

/// One faceted lump, `w` to either side and `h` high.
void boulder(double w, double h, Colour c = ROCK, bool moss = false);
/// A cluster, which reads as rock where a single lump reads as a sweet.
void rock(double w = 26, double h = 34, bool moss = false, Colour c = ROCK);
/// One six-sided prism, and a spray of them.
void crystal(double w, double h, Colour c = "#a8ecff");
void crystals(double size, Colour c = "#a8ecff");
void gull();

/// Pushes a clockwise outline outwards, half as far vertically, with an irregular wave.
Points swell(const Points& outline, double distance, double wave = 0);
/// Open water over the area, growing shallow towards a clockwise coast (as from spline()). Uses one blur.
void sea(Box area, const Points& coast);
/// Surf, wet sand and dry sand inside a clockwise coast.
void beach(const Points& coast);
/// Turf with a lip, tufts and flowers inside a clockwise edge, as far as it lies in the area.
void lawn(Box area, const Points& edge);

} // namespace art
