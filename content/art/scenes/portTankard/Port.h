#pragma once

// The scenery that the scenes of Port Tankard share: its crooked houses, and the goods that pass through them.

#include "scenes/stage/Stage.h"

namespace art::scenes::port {

inline constexpr Colour LINEN = "#f4e8cc", SACKING = "#cfac74", TAR = "#2c1c2c", LAMPLIGHT = "#ffd470";
inline constexpr Colour COPPER = "#c8703c", DARK_OAK = "#5c3420";

// Building

/// Covers four corners of the picture (bottom left first, anticlockwise) with a material.
void clad(const Points& corners, const Material& material, double light = 0);
void clad(Box box, const Material& material, double light = 0);
/// Darkens the box from its top edge, as under a ledge.
void shadeBelow(Box box, double opacity = .5);
/// Worn setts that grow towards the bottom of the area, from `far` to `near` across.
void cobbles(Box area, Colour c, double far, double near);
/// Wedge stones round the upper half of an ellipse.
void archStones(Point centre, double rx, double ry, double thickness, Colour c = STONE);
/// Diamond leading over whatever has been drawn in the box.
void leading(Box box, double pitch, Colour c = IRON);
void casement(Box box, Colour shutters = NONE, bool lit = false);
void chimney(double x, double y, double width, double height, Colour c = "#b8603c");
void smoke(Point from, Point to, double width, Colour c = WHITE, double opacity = .4);
/// The long shadows that a low light throws over the floor from things as wide as each box, standing at its top.
void longShadows(Point light, const std::vector<Box>& feet, double opacity = .5);

struct House {
    double width = 130;
    int storeys = 3;
    Colour wall = PLASTER, roof = RED, shutters = TEAL;
    /// Turns its gable to the street, and not its eaves.
    bool gabled = true;
    bool lit = false;
    double lean = 0;
};
/// A half-timbered front, about 66 to the storey, the middle of whose doorstep is at (x, y).
void house(double x, double y, double scale, const House& house);
/// Small far houses, shoulder to shoulder along a line.
void terrace(Point from, Point to, double size, bool lit = false);
/// A distant three-master, about 150 long, afloat on the origin.
void farShip(Colour hull, Colour sails);

// Goods. Whatever stands, stands on (x, y).

void bale(Box box, Colour c = SACKING);
void grainSack(double x, double y, double size, double lean = 0, Colour c = SACKING);
/// A cask on its side, seen from its end.
void tun(Point centre, double r, Colour c = WOOD, bool tapped = false);
void cartwheel(Point centre, double r, Colour c = WOOD, double squash = 1);
void ropeHeap(double x, double y, double width);
/// Round fruit piled to fill the box.
void heap(Box box, double r, Colour c);
/// A wicker basket. Its load is drawn for one that is 100 wide, with its rim at y -56.
void hamper(double x, double y, double width, const Draw& load);
/// A cart with its shafts to the left. Its load is drawn for one that is 100 long, on the origin.
void barrow(double x, double y, double length, Colour paint, const Draw& load);
void bookPile(double x, double y, double width, int count);
void bowlStack(double x, double y, double width, int count, Colour c = COPPER);
void bandbox(double x, double y, double width, double height, Colour c);
/// Cloth dropped in a heap.
void rags(double x, double y, double width, Colour c);
void stool(double x, double y, double width, double height, Colour c = WOOD);
void flaskRow(double x, double y, double width, double height);
void plate(Point centre, double r, Colour c = BLUE);
/// A bunch of drying herbs that hangs from (x, y).
void herbs(double x, double y, double length, Colour c = "#7a9a48");
void potPlant(double x, double y, double size, Colour bloom = RED);
/// Sawn ends stacked to fill the box.
void logPile(Box box, double r);
/// A sheet of scribbles pinned up by its top edge.
void notice(double x, double y, double width, double turn = 0);
/// A cloth thrown over an edge that runs from a to b.
void hungCloth(Point a, Point b, double drop, Colour c, Colour stripe = NONE);

// Fittings

void twine(const Points& through, double width = 2, Colour c = HEMP);
void peg(double x, double y);
void pegs(const Points& places);
void pennants(const Points& through, double size);

void blaze(double x, double y, double width, double height);
void coals(Box area, int count, double size, bool glowing);

} // namespace art::scenes::port
