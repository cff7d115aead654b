#pragma once

// How something that stands on the island gets both its picture and its row of "objectsList.xml". Its name tells its
// type and footprint; the row's offset is read off the finished picture.

#include "kit/Kit.h"
#include "kit/Nature.h"
#include "kit/Solids.h"

namespace art::town {

/// Things are drawn in units of which a square's side has 48, round the centre of their footprint.
inline constexpr double SQUARE = 48;
inline constexpr double PIXELS_PER_UNIT = 1.5;

/// What is laid under a building.
enum Yard { BARE, DIRT, SANDY, COBBLED, PAVED };

/// Lists the drawing as it is.
void listPlain(Library& lib, const std::string& name, Draw draw);
/// Lists it on its yard, with shadows and a contour.
void listBuilt(Library& lib, const std::string& name, Yard yard, Draw draw);
/// Like listBuilt(), with a sheet of frames as well. All frames must stay within `half` of the anchor and `height`
/// above it, in pixels.
void listAnimated(Library& lib, const std::string& name, Yard yard, int half, int height,
                  std::function<void(double phase)> draw);
/// A row for a picture that is listed some other way.
void listRow(Library& lib, const std::string& name, const std::string& groundType,
             std::function<Point(const Baked&)> offset);

/// Draws solids with their shadows and a contour.
void standing(const Draw& draw);
/// Puts off something soft (smoke, a glow) until the contour has been drawn, and then draws it with its origin there.
void afterwards(Vec where, Draw draw);

} // namespace art::town
