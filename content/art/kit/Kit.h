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
#include <tuple>

namespace art {

using std::abs, std::clamp, std::max, std::min, std::to_string;

/// A table to loop over: for (const auto& [x, y, c] : Rows<double, double, Colour>{{0, 4, RED}, {9, 2, BLUE}}).
template <class... Columns>
using Rows = std::initializer_list<std::tuple<Columns...>>;

} // namespace art
