#pragma once

// The scenery that the scenes of Smugglers' Hollow share: its rock, its lights and its loot. The goods themselves come
// from Port Tankard, as they would.

#include "scenes/portTankard/Port.h"

namespace art::scenes::hollow {

using port::archStones, port::bale, port::blaze, port::cartwheel, port::clad, port::cobbles, port::flaskRow;
using port::DARK_OAK, port::LAMPLIGHT, port::LINEN, port::SACKING, port::TAR;
using port::grainSack, port::hungCloth, port::notice, port::peg, port::ropeHeap, port::shadeBelow;
using port::stool, port::tun, port::twine;

inline constexpr Colour MOONLIGHT = "#cfe4ff", AMETHYST = "#d070f0", AQUA = "#58ecec", ROSE_QUARTZ = "#ff8cc0";

// Rock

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

// Lights and loot. Whatever stands, stands on (x, y).

void candles(double x, double y, int count, double height);
/// A round caged lamp that hangs from (x, y).
void lamp(double x, double y, double size);
/// Its bracket is at (x, y).
void torch(double x, double y);
/// A dune of gold whose crest runs through the points.
void hoard(const Points& crest, double bottom, double light = 0);
void looseCoins(Box area, int count);
void teaChest(const View& view, Box front, double depth, Colour c, const std::string& mark);
/// Folded lengths of cloth in a pile.
void silks(double x, double y, double width, double height);
/// A roll of carpet or cloth, whose end shows at b.
void carpetRoll(Point a, Point b, double width, Colour c);
/// Parcels, tins and tubs, piled up to that height on a shelf from x to x + width.
void oddments(double x, double y, double width, double height);
/// A swallow-tailed banner on a rod, the middle of which is at (x, y).
void banner(double x, double y, double width, double length, Colour c);
void cushion(double x, double y, double width, Colour c);

// Hiding

/// On a peg at (x, y).
Thing& hang(Scene& scene, const std::string& id, double x, double y, double size);
/// At (x, y), on a cord that comes down from `from`.
Thing& dangle(Scene& scene, const std::string& id, double x, double from, double y, double size);

} // namespace art::scenes::hollow
