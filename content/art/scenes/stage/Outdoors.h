#pragma once

// Sky, sea and land as seen from the ground, at the size of a whole picture.

#include "kit/Kit.h"

namespace art::scenes {

/// A heaped cloud with a flat base, whose middle is at (x, y).
void cloud(double x, double y, double width, Colour lit = WHITE, Colour shade = "#b4d4f0");
/// Long thin clouds scattered over the area.
void wisps(Box area, int count, Colour c = WHITE, double opacity = .4);
void stars(Box area, int count);
/// The sun or the moon, with its halo.
void orb(double x, double y, double r, Colour c = SUN, Colour halo = SUN);
/// Water from the horizon at the top of the area, with waves that grow as they near.
void ocean(Box area, Colour far = "#0d7cc0", Colour near = "#3fdcd4", Colour crest = WHITE);
/// The path of a low sun or moon on the water.
void glitter(Box area, Colour c = SUN);
/// Hazy peaks standing on the bottom of the box.
void farLand(Box box, Colour c, Colour haze);
/// Foam along a water's edge.
void surf(const Points& edge, double width = 9, Colour c = WHITE);
/// Sand or earth within the outline, with drifts and grit that grow towards the bottom.
void ground(const Path& outline, Colour c = SAND);
/// A cliff, cave wall or reef of faceted blocks about `size` across, within the outline.
void crag(const Points& outline, Colour c = ROCK, double size = 60);
/// A tall palm from its foot to its crown, whose fronds are `reach` long.
void tallPalm(Point foot, Point top, double girth, double reach, Colour leaves = "#58b830");
/// A long feathered leaf arching out of the origin.
void palmLeaf(double angle, double length, Colour c, double droop = .4);
/// A mass of leaves over the area, dark at the back and bright in front.
void thicket(Box area, Colour c = LEAF, double leafSize = 40);
/// Wavy ribbons rising from (x, y).
void seaweed(double x, double y, double height, Colour c = "#3f9a48", int strands = 5);

} // namespace art::scenes
