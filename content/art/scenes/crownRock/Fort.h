#pragma once

// The scenery that the scenes of Crown Rock share: the queen's old stone, and the gilding that Prigg has put on it.

#include "scenes/stage/Stage.h"

namespace art::scenes::fort {

inline constexpr Colour MARBLE = "#ece4e0", NAVY = "#2c4ca8", VELVET = "#b02040", GILT = "#eab038";
inline constexpr Colour MAHOGANY = "#8a3c28", YEW = "#2c8044", SALT = "#bfeeff";

// Building

/// A floor of tiles in two colours, from the line y = `far`, where they are `size` across, out of the picture.
void paving(const View& view, double far, double size, Colour a, Colour b);
/// Glazed wall tiles, each with a painted sprig.
void glazing(Box box, double size, Colour c);
/// A fluted column between two heights.
void column(double x, double top, double foot, double width, Colour c = MARBLE, Colour trim = GILT);
/// A rail on turned posts, which fills the box.
void balustrade(Box box, Colour c = MARBLE);
/// A row of raised panels.
void panelling(Box box, int count, Colour c, Colour trim = GILT);
/// A cornice with a row of beads.
void moulding(double x, double y, double width, double height, Colour c = GILT);
/// A stone opening with a round top, and whatever `within` draws seen through it.
void vault(Box box, Colour stone, const Draw& within);
/// Standing water that reflects a light of that colour.
void puddle(double x, double y, double width, Colour sky);
void ivy(const Points& through, double spread, Colour c = YEW, Colour bloom = NONE);

// Finery

/// A pair of carved scrolls to either side of (x, y).
void flourish(double x, double y, double width, Colour c = GILT);
void giltFrame(Box box, bool oval, const Draw& picture);
/// The Commodore's likeness, in a frame.
void likeness(Box box, bool oval, Colour ground);
/// A swallow-tailed hanging, the middle of whose pole is at (x, y), with an initial on it.
void banner(double x, double y, double width, double height, Colour c, const std::string& initial = "P");
/// Scallops of fringed cloth along the top of the box.
void swags(Box box, int count, Colour c);
/// A curtain that hangs from x to x + width and is tied back to x. A negative width ties it to the right.
void curtain(double x, double top, double width, double height, Colour c);
/// Buttoned upholstery within the outline, whose bounds are `box`.
void buttoned(const Path& outline, Box box, Colour c);
/// Silk let fall on a surface.
void spiltSilk(double x, double y, double width, Colour c);
void chandelier(double x, double y, double width);
void urn(double x, double y, double height, Colour c = MARBLE);
void bouquet(double x, double y, double height, Colour bloom);

// Garrison

/// An iron-bound box with a flat lid.
void strongbox(const View& view, Box front, double depth, Colour c, Colour bands = IRON);
/// A pyramid of round shot with `rows` layers.
void shotPile(double x, double y, double r, int rows);
/// Pikes standing between two places on the floor.
void pikes(double left, double right, double y, double height, int count);

// Dressing

enum Stock { PANTRY, STORES, TOILETTE, DESK, PLUNDER };
/// Nameless odds and ends, crowded together on a surface at height y.
void jumble(Stock stock, double left, double right, double y, double height);
/// The drawing with one soft shadow behind all of it. A filter.
Draw shadowed(Draw draw, Point fall = {7, 6});

} // namespace art::scenes::fort
