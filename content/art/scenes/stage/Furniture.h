#pragma once

// Rooms and what stands in them, in one-point perspective. Everything is given by its front face in the picture's own
// coordinates and recedes `depth` towards the vanishing point, so that what it carries is easy to place.

#include "kit/Solids.h"

namespace art::scenes {

struct View {
    /// Where a point of the front plane appears when it is `depth` further away (or nearer, if negative).
    Point behind(Point p, double depth) const;
    /// Within this the kit's solids and materials can be used on the patches below and on vec().
    Scope seen() const;
    static Vec vec(double x, double y, double depth = 0) { return {x, -depth, -y}; }
    static Patch face(Box box, double depth = 0);

    /// A box with whichever of its faces show; the top and bottom are of `lid` if that is given.
    void cuboid(Box front, double depth, const Material& material, const Material& lid = {}) const;
    /// Its back wall is `back`; the other four sides come forward out of the picture. Corners are shaded.
    void room(Box back, const Material& walls, const Material& floor, const Material& ceiling = {}) const;
    /// `front` reaches from the top's front edge down to the feet.
    void table(Box front, double depth, Colour c = WOOD) const;
    /// A board on brackets, whose upper front edge starts at (x, y).
    void shelf(double x, double y, double width, double depth = 40, Colour c = WOOD) const;
    /// Open shelving with `rows` compartments of equal height.
    void cabinet(Box front, double depth, int rows, Colour c = OAK) const;
    void drawers(Box front, double depth, int rows, Colour c = WOOD) const;
    void crate(Box front, double depth, Colour c = "#c8904c") const;
    /// A soft shadow on the floor under a footprint whose front edge is the bottom of `front`.
    void shadowUnder(Box front, double depth, double opacity = .5) const;
    /// A bordered carpet whose front edge starts at (x, y).
    void rug(double x, double y, double width, double depth, Colour c, Colour border) const;

    Point vanishing{640, 280};
};

/// A squared timber with grain, from a to b.
void timber(Point a, Point b, double width, Colour c = OAK);
/// A round pole, mast or log with grain.
void spar(Point a, Point b, double width, Colour c = WOOD);
/// A few turns of rope round a pole that runs at that angle.
void lashing(Point centre, double width, double angle = 90, int turns = 4);
/// An upright barrel standing on (x, y). The middle of its lid is at y - height.
void cask(double x, double y, double width, double height, Colour c = WOOD);
/// Cloth that hangs in folds between two edges, each given from top to bottom with as many points.
void drape(const Points& left, const Points& right, Colour c, int folds = 6);
/// A sagging net between four corners, clockwise from the top left.
void netting(const Points& corners, double mesh = 16, Colour c = HEMP, double sag = 20);
void chain(Point a, Point b, double link = 9, Colour c = IRON, double sag = 0);
/// A frame round an opening, with whatever `outside` draws seen through it.
void window(const Path& opening, const Draw& outside, Colour frame = OAK, double width = 12);
/// A rectangle with a round top.
Path archway(Box box);

} // namespace art::scenes
