#pragma once

// What the island maps and the sea chart are made of: ground, the home island's own buildings and trees in miniature,
// and a few landmarks of their own. Whatever stands, stands on the origin.

#include "kit/Kit.h"

namespace art::scenery {

/// Any sprite of the library "objects", such as "t_1" or "bp1_3x3". A negative scale mirrors it.
Draw model(const std::string& name, double scale);

/// Things that stand about, drawn from back to front.
class Crowd {
public:
    /// `room` is how far others keep away.
    void add(Point foot, Draw draw, double room = 0);
    /// Keeps later scattering off an area, or off a line.
    void reserve(Box area);
    void reserve(const Points& line);
    /// Adds random picks inside the outline until no more fit with that much room each.
    void scatter(const Points& outline, double room, const std::vector<Draw>& choices, int most = 1000);
    void draw();

private:
    struct Figure {
        Point foot;
        Draw draw;
        double room;
    };

    bool isFree(Point foot, double room) const;

    std::vector<Figure> _figures;
    std::vector<Box> _reserved;
};

// Ground. Outlines run clockwise; `detail` scales surf, tufts and pebbles.

/// A smooth closed outline through the corners.
Points shoreline(const Points& corners, double detail = .6);
/// The outline moved inwards.
Points inland(const Points& outline, double distance);
void openSea(Box area, const std::vector<Points>& coasts, double detail = .6);
void sands(const Points& coast, double detail = .6);
void meadow(const Points& edge, double detail = .6);
/// A rock face that falls from the outline; lay a meadow on top.
void cliff(const Points& edge, double height, Colour c = ROCK);
void footpath(const Points& through, double width = 15, Colour c = "#ecc880");
void river(const Points& through, double width);
/// A whole small island with a beach and a lawn.
void islet(const Points& coast, double detail = .6);
/// Rings of foam round something that stands in the sea.
void foam(double radius);

// Landmarks, about 120 high.

/// A cheap round tree, for forests.
void canopy(Colour c, double radius = 24);
void peak(double w, double h, Colour c = ROCK, bool moss = true);
void lighthouse();
void rockArch();
void sunkenShip();
void jetty(double length);
void ropeBridge();
void stepTemple();
void treeHouse();
void crypt();
void battery();
void rampart(double length, bool alongX);
void hedgeGarden();
void kraken();
void whale(bool town);
void cloud(double w, double h, Colour shade = "#a8c0e8");
void iceberg();
void openBook();
void serpent();

} // namespace art::scenery
