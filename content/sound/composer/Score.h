#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace composer {

struct Voice {
    static constexpr int DRUMS = -1;

    std::string name;
    int program = 0;
    int volume = 100;
    double pan = 0;
    /// The lowest key that a chord's root is put on.
    int lowestRoot = 48;
};

struct Note {
    /// An index into the score's voices.
    int voice;
    int key;
    int velocity;
    /// In seconds.
    double start;
    double length;
};

/// A piece of music or an effect, as plain notes. README.md describes the notation that it is read from.
struct Score {
    /// Throws `std::runtime_error`, saying what is wrong.
    static Score read(std::istream& text);

    std::vector<Voice> voices;
    std::vector<Note> notes;
    /// In seconds, without the tail.
    double length = 0;
    double tail = 0;
    double reverb = 0;
};

} // namespace composer
