#pragma once

// The menu shows the game's own buildings, ships and buttons by drawing other libraries' pictures again. They are named
// "library/picture"; a name without a library is one of "objects".

#include "kit/Kit.h"

namespace art {

/// Draws it as large as fits in the box.
void borrowed(const std::string& name, Box box, Point align = {.5, .5});
/// Draws it at that scale with the middle of its lower edge at (x, y); a negative scale mirrors it.
void borrowed(const std::string& name, double x, double y, double scale);

} // namespace art
