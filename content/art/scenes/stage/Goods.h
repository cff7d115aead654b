#pragma once

// The wares and household things that crowd a scene. Whatever stands, stands on (x, y).

#include "scenes/stage/Furniture.h"

namespace art::scenes {

inline constexpr Colour LINEN = "#f4e8cc", SACKING = "#cfac74", TAR = "#2c1c2c", LAMPLIGHT = "#ffd470";
inline constexpr Colour COPPER = "#c8703c", DARK_OAK = "#5c3420";
inline constexpr Colour CANVAS = "#f4e6c4", DRIFT = "#c0a078", AMETHYST = "#d070f0";

// Cargo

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
/// Sawn ends stacked to fill the box.
void logPile(Box box, double r);
void teaChest(const View& view, Box front, double depth, Colour c, const std::string& mark);
/// Parcels, tins and tubs, piled up to that height on a shelf from x to x + width.
void oddments(double x, double y, double width, double height);
/// Folded lengths of cloth in a pile.
void silks(double x, double y, double width, double height);
/// A roll of carpet or cloth, whose end shows at b.
void carpetRoll(Point a, Point b, double width, Colour c);
/// A dune of gold whose crest runs through the points.
void hoard(const Points& crest, double bottom, double light = 0);
void looseCoins(Box area, int count);
/// Any drawing as clutter, `size` along its longer side, with a shadow.
void lumber(const Draw& draw, double x, double y, double size, double turn = 0);

// Fishing gear

void lobsterPot(double x, double y, double scale);
/// A net dropped in a heap, with its corks.
void netHeap(double x, double y, double width, Colour c = "#58a890");
/// A striped marker on a stick.
void marker(double x, double y, double height, Colour c, double lean = 0);

// Household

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
/// A sheet of scribbles pinned up by its top edge.
void notice(double x, double y, double width, double turn = 0);
/// A cloth thrown over an edge that runs from a to b.
void hungCloth(Point a, Point b, double drop, Colour c, Colour stripe = NONE);
void cushion(double x, double y, double width, Colour c);

} // namespace art::scenes
