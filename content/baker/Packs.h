#pragma once

// Writes a gallery into the application folder: lib/NAME.pack for each library and pictures/NAME.png for loose
// pictures.

#include "baker/Gallery.h"

namespace baker {

/// Leaves files that are up to date untouched. Returns the gallery's files, relative to the application folder.
std::set<fs::path> writePacks(const Gallery& gallery, const fs::path& application);
/// Adds the libraries that the game loads whether or not they hold pictures, and removes what is no longer drawn.
void completePacks(std::set<fs::path> written, const Cache& cache, const fs::path& application);

} // namespace baker
