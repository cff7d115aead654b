#pragma once

// The chance in a picture. Each picture starts from a seed made of its name, so it is the same in every bake.

#include <initializer_list>
#include <string_view>
#include <utility>

namespace art {

/// Starts the sequence again, so that what follows does not depend on what was drawn before.
void reseed(std::string_view seed);
/// From 0 up to 1.
double rnd();
double rnd(double from, double to);
/// From -amount to amount.
double jit(double amount);
/// One of 0 to n - 1.
int roll(int n);
bool chance(double probability);

template <class T>
T pick(std::initializer_list<T> choices) {
    return choices.begin()[roll(static_cast<int>(choices.size()))];
}

template <class Sequence>
void shuffle(Sequence& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
        std::swap(items[i], items[roll(i + 1)]);
}

} // namespace art
