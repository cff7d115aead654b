#pragma once

// Lines, pegs and canvas, and ways to hang a findable thing from them.

#include "scenes/stage/Goods.h"
#include "scenes/stage/Scene.h"

namespace art::scenes {

void twine(const Points& through, double width = 2, Colour c = HEMP);
/// A thin rope that sags between two points.
void cord(Point a, Point b, double sag = 0, double width = 2);
void peg(double x, double y);
void pegs(const Points& places);
void pennants(const Points& through, double size);
/// A hank of rope that hangs from (x, y).
void cordage(double x, double y, double length);
/// Net floats on a rope.
void floats(const Points& through, double gap = 34);
/// A glass fishing float in its netting, centred on (x, y).
void glassFloat(double x, double y, double r, Colour c);
void ladder(Point foot, Point top, double width, Colour c = DRIFT);
/// Patched cloth within the outline, creased away from `pulledFrom`.
void sailcloth(const Path& outline, Point pulledFrom, Colour c = CANVAS, int patches = 3);

/// On a peg at (x, y).
Thing& hang(Scene& scene, const std::string& id, double x, double y, double size);
/// Against a wall, on a cord from a peg at `nail` down to `knot`: for a thing whose top, once turned, is not above its
/// middle, where hang() would put the peg beside it.
Thing& hangBy(Scene& scene, const std::string& id, double x, double y, double size, Point nail, Point knot);
/// At (x, y), on a cord that comes down from `from`.
Thing& dangle(Scene& scene, const std::string& id, double x, double from, double y, double size);

} // namespace art::scenes
