#pragma once

// Walls, floors and decks, and what the years do to them.

#include "scenes/stage/Furniture.h"

namespace art::scenes {

/// Covers four corners of the picture (bottom left first, anticlockwise) with a material.
void clad(const Points& corners, const Material& material, double light = 0);
void clad(Box box, const Material& material, double light = 0);
/// Darkens the box from its top edge, as under a ledge.
void shadeBelow(Box box, double opacity = .5);
/// Planks off many ships, some with their paint still on.
Material salvage(Colour c, double size, double length = 400, double paintShare = .3);
Material upright(Material material);
/// The outline of a hole where boards have snapped, each at a length of its own. They run along the patch's u.
Path breach(const Patch& p, int boardCount);
/// Blotches and fine grit over the area. Two filters.
void weather(const Path& area, Colour c, double strength);

/// Worn setts that grow towards the bottom of the area, from `far` to `near` across.
void cobbles(Box area, Colour c, double far, double near);
/// Wedge stones round the upper half of an ellipse.
void archStones(Point centre, double rx, double ry, double thickness, Colour c = STONE);
/// Diamond leading over whatever has been drawn in the box.
void leading(Box box, double pitch, Colour c = IRON);
/// The long shadows that a low light throws over the floor from things as wide as each box, standing at its top.
void longShadows(Point light, const std::vector<Box>& feet, double opacity = .5);

} // namespace art::scenes
