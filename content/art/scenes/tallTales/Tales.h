#pragma once

// The scenery and the small things that the six yarns and their story book share.

#include "scenes/stage/Stage.h"

namespace art::scenes::tales {

inline constexpr Box PICTURE{0, 0, HALF, HEIGHT};
inline constexpr Colour ROSE = "#f0709c", CREAM = "#fff0d4", NAVY = "#34407c", SNOW = "#f4faff";

/// One crest of story-book water from `from` to `to`, filled for `depth` below it.
void waveRow(double from, double to, double y, double size, Colour c, double depth = 90);
/// A bank of cloud whose top follows the points, in puffs of about that radius.
void billows(const Points& top, double r, Colour lit, Colour shade, double depth = 120);
/// Little flags on a line through the points.
void bunting(const Points& through, double size = 18);
/// A square sail that hangs from its yard along the top of the box; `pattern` is painted on the cloth.
void squareSail(Box box, Colour c = CREAM, const Draw& pattern = {});
/// Ratlines from a masthead down to the rail.
void shrouds(Point top, Point left, Point right, Colour c = "#584038");
/// A rail on turned posts, whose feet run from a to b.
void balustrade(Point a, Point b, double height, Colour c);
/// Strakes that follow the top and bottom edges of a hull, each given from end to end with as many points.
void planking(const Points& top, const Points& bottom, int strakes, const std::function<Colour(int strake)>& colour);
void pane(Box box, Colour glass = "#ffd868", Colour frame = OAK);
/// A ribbed shell that opens upwards from the origin.
void scallop(double r, Colour c);
/// A round table's cloth: the top, centred on the point, and a skirt that falls `drop` from it.
void roundTable(Point centre, double rx, double ry, double drop, Colour cloth, Colour trim);

/// The gilt edge of a plate in the story book, which also parts the two halves. Paint it last.
void plateEdge();

// Small things, to be put in a scene at any size.

Draw pennant(Colour c);
Draw paperLantern(Colour c);
Draw topHat(Colour c, Colour band);
Draw bow(Colour c);
Draw cake(Colour icing, int candles);
Draw cupcake(Colour icing);
Draw reefFish(Colour c, Colour bands);
/// One quaver, or two on a beam.
Draw quavers(int count, Colour c);
Draw puff(Colour lit, Colour shade);
Draw goldStar(int points = 5);
Draw balloon(Colour a, Colour b);
/// The drawing of a prop of the shared pool.
Draw drawingOf(const std::string& id);
void crescentMoon();
void flyingGull();
void sloop();
/// Stands on the middle of its waterline, 140 long.
void dinghy(Colour c);

} // namespace art::scenes::tales
