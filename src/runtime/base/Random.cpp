#include "runtime/base/Random.h"

#include "runtime/Application.h"
#include "runtime/base/Numbers.h"

namespace rt {

double randomReal() {
    // The standard distributions differ between libraries, and a seed must give the same game everywhere.
    return static_cast<double>(app().nextRandom() >> 11) * 0x1p-53;
}

int randomBelow(int count) {
    return count > 0 ? toInt(randomReal() * count) : 0;
}

} // namespace rt
