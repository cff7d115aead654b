#pragma once

#include "Score.h"

#include <array>

namespace composer {

/// Stereo sound in memory.
struct Recording {
    static constexpr int RATE = 44100;

    /// Plays a score on FluidSynth. Throws `std::runtime_error` when the sound font cannot be read.
    static Recording of(const Score& score, const std::string& soundFont);

    /// Fades both ends, so that neither clicks.
    void fade(double secondsIn, double secondsOut);
    /// Brings it to the loudness of the game's other sounds, as far as its peaks allow.
    void level();
    /// The same recording always gives the same bytes.
    std::string toOgg() const;

    int frames() const { return static_cast<int>(channels[0].size()); }

    std::array<std::vector<float>, 2> channels;
};

} // namespace composer
