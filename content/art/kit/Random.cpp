#include "kit/Drawing.h"

namespace art {

void reseed(std::string_view seed) {
    std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
    for (const unsigned char c : seed)
        hash = (hash ^ c) * 0x100000001b3;
    randomState() = hash;
}

std::uint64_t& randomState() {
    thread_local std::uint64_t state = 0;
    return state;
}

// SplitMix64. The standard distributions may differ between libraries, and pictures must not.
double rnd() {
    std::uint64_t z = randomState() += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return static_cast<double>((z ^ z >> 31) >> 11) * 0x1p-53;
}

double rnd(double from, double to) {
    return lerp(from, to, rnd());
}

double jit(double amount) {
    return rnd(-amount, amount);
}

int roll(int n) {
    return static_cast<int>(rnd() * n);
}

bool chance(double probability) {
    return rnd() < probability;
}

} // namespace art
