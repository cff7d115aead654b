#pragma once

#include <random>
#include <string>

namespace drive {

struct Mutation {
    std::string description;
    std::string bytes;
};

/// One kind of damage, drawn at random: cut short, emptied, bits flipped, a stretch lost, numbers made absurd, or (for
/// XML) still well-formed but with elements or attributes missing, doubled or exchanged.
Mutation mutate(const std::string& bytes, std::mt19937_64& random);

} // namespace drive
