#pragma once

// What every file of the game starts from. It is precompiled, so keep the game's own headers out of it.

#include "runtime/Runtime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

using namespace rt;

// Named outright, or `log` would be ambiguous with the logarithm.
namespace log = rt::log;

} // namespace game
