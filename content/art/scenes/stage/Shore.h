#pragma once

// What lies along a shore, passes off it and grows under it.

#include "kit/Kit.h"

namespace art::scenes {

/// A low heap that half buries what stands at (x, y).
void drift(double x, double y, double width, Colour c = SAND);
/// Rings on water round what stands in it.
void ripples(double x, double y, double width, Colour c = WHITE);
void duneGrass(double x, double y, double height, Colour c = "#8cb840");
void farBirds(Box area, int count, Colour c = WHITE);
/// A distant three-master, about 150 long, afloat on the origin.
void farShip(Colour hull, Colour sails);

/// Strands of weed hanging from an edge.
void hangingWeed(const Points& edge, double length, Colour c = "#4a9040");
void branchCoral(double x, double y, double height, Colour c);
void anemone(double x, double y, double r, Colour c);
void tubeSponge(double x, double y, double height, Colour c);
/// A mound of rock, coral and weed, `size` to either side of (x, y).
void reefClump(double x, double y, double size, Colour stone);

/// A coral as fine as lace.
void seaFan(double x, double y, double height, Colour c, double lean = 0);
void brainCoral(double x, double y, double r, Colour c);
/// A leafy stem that sways up from (x, y).
void kelp(double x, double y, double height, Colour c = "#78b040");
/// Corals, sponges and weed, shoulder to shoulder along a curve, up to that height.
void coralBed(const Points& through, double height);
/// A tangle of stranded weed.
void wrack(double x, double y, double width);
void bubble(Point centre, double r);
void bubbles(Point from, double height);
void shoal(Box area, int count, Colour c, double size);

} // namespace art::scenes
