#pragma once

#include <utility>

namespace rt {

/// A uniform number in [0, 1) from the application's one seeded source.
double randomReal();

/// A uniform whole number in [0, count); 0 when `count` is not positive.
int randomBelow(int count);

template <class List>
void shuffle(List& list) {
    for (int left = static_cast<int>(list.size()); left > 1; --left)
        std::swap(list[left - 1], list[randomBelow(left)]);
}

} // namespace rt
