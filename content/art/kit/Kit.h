#pragma once

// The core of the drawing kit, which every art file starts with. It is precompiled.

#include "kit/Canvas.h"
#include "kit/Colour.h"
#include "kit/Geometry.h"
#include "kit/Lettering.h"
#include "kit/Library.h"
#include "kit/Random.h"
#include "kit/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace art {

using std::abs, std::clamp, std::max, std::min, std::to_string;

} // namespace art
