#pragma once

// What the characters' faces are built from. Heads are turned a little to the right, towards their words, with the
// nose on the origin, the eyes at about y -26 and the chin at about y 65.

#include "kit/Kit.h"

namespace art::portraits {

struct Sitter {
    void (*body)();
    void (*head)();
    /// Whatever lies over both: a raised hand, a braid. May be null.
    void (*front)();
    /// The light behind the framed portrait.
    Colour backdrop;
    double tilt;
};

extern const Sitter OAKUM_SITTER, TILDA_SITTER, BISCUIT_SITTER, QUILL_SITTER, PRIGG_SITTER, PIP_SITTER, BRINE_SITTER;

struct Eyes {
    Colour skin, iris;
    Point left{-24, -24}, right{30, -24};
    double size = 1;
    /// How far the upper lids have come down and the cheeks have pushed up, from 0 to 1.
    double lid = 0, smile = 0;
    bool lashes = false;
};

void eyes(const Eyes& look);
/// The near ear, on the left.
void ear(double x, double y, Colour skin, double size = 1);
/// The face as a scope, with rosy cheeks at that height and the shadow of hat or hair above `browLine`.
Scope face(const Path& outline, Colour skin, double cheekY, double browLine);
/// `outline` runs down the bridge and round the tip; `edge` is the part of it that is inked.
void nose(const Path& outline, const Path& edge, Colour skin, Point shine);
/// An open mouth with its upper teeth down to `teethY` and a tongue.
void mouth(const Path& outline, double teethY, Point tongue);
void neck(double halfWidth, double bottom, Colour skin);
void crease(const Path& d, Colour skin, double width = 1.8);
/// A mass of hair, outlined as one, with strands that flow away from `root`.
void hair(const Path& mass, Colour c, Point root, double bend = 6);
/// A fist closed round something upright on the origin, with the wrist towards the lower left.
void fist(Colour skin);
/// Soft folds in cloth, each a pair of points.
void folds(Colour cloth, const Points& ends, double width = 5);

} // namespace art::portraits
