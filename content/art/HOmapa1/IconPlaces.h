#pragma once

#include "kit/Geometry.h"

namespace art::scenery {

/// The top-left corners of an island's six scene icons, as "Islands.xml" gives them.
Points iconPlaces(int mapId);

} // namespace art::scenery
