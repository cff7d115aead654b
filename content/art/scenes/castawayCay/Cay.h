#pragma once

// The scenery that the scenes of Castaway Cay share: all of it has been washed ashore, or soon will be.

#include "scenes/stage/Stage.h"

namespace art::scenes::cay {

inline constexpr Colour CANVAS = "#f4e6c4", DRIFT = "#c0a078";

/// Planks off many ships, some with their paint still on.
Material salvage(Colour c, double size, double length = 400, double paintShare = .3);
Material upright(Material material);
/// Covers four corners of the picture (bottom left first, anticlockwise) with a material.
void cover(const Points& corners, const Material& material, double light = 0);
/// Patched cloth within the outline, creased away from `pulledFrom`.
void sailcloth(const Path& outline, Point pulledFrom, Colour c = CANVAS, int patches = 3);
/// A thin rope that sags between two points.
void cord(Point a, Point b, double sag = 0, double width = 2);
void nail(double x, double y);
void ladder(Point foot, Point top, double width, Colour c = DRIFT);
/// Net floats on a rope.
void floats(const Points& through, double gap = 34);
/// A low heap that half buries what stands at (x, y).
void drift(double x, double y, double width, Colour c = SAND);
/// Rings on water round what stands in it.
void ripples(double x, double y, double width, Colour c = WHITE);
void duneGrass(double x, double y, double height, Colour c = "#8cb840");
/// Flames rising from (x, y).
void fire(double x, double y, double height);
/// A broken ship, about 200 long, in one colour, aground on the origin.
void farWreck(Colour c);
void farBirds(Box area, int count, Colour c = WHITE);
/// Strands of weed hanging from an edge.
void hangingWeed(const Points& edge, double length, Colour c = "#4a9040");
void branchCoral(double x, double y, double height, Colour c);
void anemone(double x, double y, double r, Colour c);
void tubeSponge(double x, double y, double height, Colour c);
/// A mound of rock, coral and weed, `size` to either side of (x, y).
void reefClump(double x, double y, double size, Colour stone);
/// A glass fishing float in its netting, centred on (x, y).
void glassFloat(double x, double y, double r, Colour c);
/// Sacks, baskets and rope, which no scene of this island asks for, with a shadow.
void lumber(const Draw& draw, double x, double y, double size, double turn = 0);
/// The outline of a hole where boards have snapped, each at a length of its own. They run along the patch's u.
Path breach(const Patch& p, int boardCount);
/// Blotches and fine grit over the area. Two filters.
void weather(const Path& area, Colour c, double strength);

} // namespace art::scenes::cay
