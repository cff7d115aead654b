#pragma once

// What the menu's paintings share: the game's emblem and logo, and sky and water seen from the shore.

#include "kit/Kit.h"

namespace art::seascape {

/// The crown of salt crystal, about 150 wide and 125 high, standing on the origin.
void saltCrown();
/// The crown over the game's name, about 440 wide and 230 high, with the origin on the middle of the name's baseline.
void logo();

/// A heap of cloud, `width` to either side, with its flat base on the origin.
void cloud(double width, Colour lit = WHITE, Colour shade = "#b8d4f4");
/// Water whose ripples grow from the top of the box, its horizon, to the bottom.
void water(Box area, Colour far = "#0d8cc6", Colour near = "#2fd0d8");
/// A far island, hazy with distance, standing on the origin.
void farIsland(double width, double height, Colour c);
/// A band of curling waves, moved along by a phase from 0 to 1 that loops.
void waves(Box band, double wavelength, double phase, Colour c);
/// A toy of a ship seen from the side, about 110 wide, afloat on the origin.
void sloop();
/// A corked bottle with a letter in it, lying across the origin, about 100 long.
void messageBottle();

} // namespace art::seascape
