#pragma once

// Whoever appears in the yarns. All face right unless they face the viewer.

#include "kit/Figures.h"
#include "scenes/tallTales/Tales.h"

namespace art::scenes::tales {

inline constexpr Colour KRAKEN = "#a858c0";

/// A big round eye; `gaze` is the pupil's place in shares of the radius, and `droop` how far the lid is down.
void eye(Point centre, double r, Point gaze, Colour lid, double droop = .3, Colour iris = "#f0a020");
/// An arm that thins along the points, with its suckers to the right of its way (`side` 1) or to the left (-1).
void tentacle(const Points& through, double width, double side);
/// Head and shoulders, 300 high, rising from the origin.
void kraken();

enum class Gesture { STAND, WAVE, OFFER, CHEER };
/// About 90 high, standing on the origin. See figures::figure() for the heading.
Draw sailor(const figures::Look& look, Gesture gesture, double heading);

/// Elbow and hand.
using Arm = std::array<Point, 2>;

struct Mermaid {
    Colour skin = SKIN, hair = "#f8d060", tail = "#5890e8", bodice = "#f88878";
    Arm nearArm{{{-22, -40}, {2, -28}}}, farArm{{{32, -46}, {50, -62}}};
    bool singing = false;
    /// Drawn between her body and her near arm.
    Draw instrument;
};
/// Seated on the origin, with her head at (3, -92) and her fluke at (80, 70).
void mermaid(const Mermaid& who);

struct Ghost {
    Colour dress = "#90e8d8";
    bool lady = false;
    Arm nearArm{{{-28, -84}, {-12, -72}}}, farArm{{{32, -96}, {48, -116}}};
};
/// Hovering over the origin, with its head at (2, -132).
void ghost(const Ghost& who);

struct Penguin {
    /// How far each flipper is raised, in degrees.
    double nearFlipper = 15, farFlipper = 15;
    Colour scarf, cap;
    bool captain = false, chick = false;
};
/// About 80 high, standing on the origin.
Draw penguin(const Penguin& who = {});

/// Faces left. It is 580 long, and the origin is amidships on its waterline.
void whale();
/// A house about 80 wide and 50 higher than its walls, standing on the origin.
void cottage(Colour walls, Colour roof, double height, bool gableLeft = true);
void sheep(Colour wool = WHITE);
/// Hull, masts and sails, 440 long, round the middle of her rail.
void cloudShip();

} // namespace art::scenes::tales
