/*
 * Reads the text notation line by line and turns it into timed notes. Voices and sections are only
 * stored as they are read; a "play" line is what makes notes of a section, placed at the current
 * end of the score. Settings, voices and sections therefore have to stand above the "play" line
 * that uses them. Any error ends the reading and is reported together with the text of its line.
 */
#include "Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace composer {

namespace {

using Words = std::vector<std::string>;
/// Each voice's words, and the chords.
using Section = std::map<std::string, Words>;

// The keys of the General MIDI drum kit. A name that is not here makes the lookup throw.
const std::map<std::string, int> DRUM_KEYS{
    {"kick", 36},  {"rim", 37},        {"snare", 38},    {"lowtom", 41}, {"hat", 42},     {"tom", 45},
    {"crash", 49}, {"tambourine", 54}, {"cowbell", 56},  {"bongo", 60},  {"slap", 62},    {"conga", 63},
    {"tumba", 64}, {"agogo", 67},      {"cabasa", 69},   {"maraca", 70}, {"guiro", 73},   {"claves", 75},
    {"block", 76}, {"lowblock", 77},   {"triangle", 81}, {"shaker", 82}, {"belltree", 84}};

// With accent and spread the velocities run from 57 to 115. They stay within MIDI's range and
// never reach 0, which would mean a key coming up.
constexpr int PLAIN_VELOCITY = 86;
constexpr int ACCENT = 24;
/// Nobody plays two notes alike.
constexpr int VELOCITY_SPREAD = 5;
// The part of its time that a note is held, so that a key is up again before it is struck anew.
// One step of 0.25 s sounds for 0.235 s.
constexpr double HELD_SHARE = 0.94;

// Empty words are dropped, so several spaces in a row count as one.
Words split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);)
        if (!word.empty())
            words.push_back(word);
    return words;
}

// Gives at least one bar, which is empty when there are no words. "a | b c" becomes {a} and {b,
// c}.
std::vector<Words> barsOf(const Words& words) {
    std::vector<Words> bars(1);
    for (const std::string& word : words) {
        if (word == "|")
            bars.emplace_back();
        else
            bars.back().push_back(word);
    }
    return bars;
}

/// Semitones above C; takes the letter and its sharp or flat off the text.
int takePitchClass(std::string& text) {
    // The place in the string is the number of semitones: c is 0, e is 4, f is 5 and b is 11.
    const std::size_t natural = std::string_view("c d ef g a b").find(static_cast<char>(std::tolower(text[0])));
    if (natural == std::string_view::npos)
        throw std::runtime_error(fmt::format("\"{}\" is no note", text));
    // For a single letter this reads the string's terminator, which counts as no accidental. "bb3"
    // gives 10 and leaves "3"; c flat gives -1 and b sharp 12.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(natural) + accidental;
}

int keyOfPitch(std::string pitch) {
    const int pitchClass = takePitchClass(pitch);
    // Octaves are counted so that c4 is key 60.
    return pitchClass + 12 * (std::stoi(pitch) + 1);
}

int keyOfChordTone(int degree, std::string chord, int lowestRoot) {
    // The lowest key of the chord's pitch class that is not below `lowestRoot`. For C above 50
    // that is 50 + (0 - 2 + 24) % 12 = 60. Adding 24 keeps the remainder from going negative.
    const int root = lowestRoot + (takePitchClass(chord) - lowestRoot % 12 + 24) % 12;
    // The root has been taken off the text above, so a lone "m" is left for a minor chord.
    // Anything else gets a major third.
    const int third = chord == "m" ? 3 : 4;
    // Degrees count scale steps from the root: 8 is the octave, 10 and 12 are the third and fifth
    // above it. Other degrees throw.
    const std::map<int, int> semitones{{1, 0}, {3, third}, {5, 7}, {8, 12}, {10, 12 + third}, {12, 19}};
    return root + semitones.at(degree);
}

// Holds what carries over from line to line. It serves for one score, as `read` moves the result
// out.
class Reader {
public:
    Score read(std::istream& text) {
        for (std::string line; std::getline(text, line);) {
            try {
                // Text after a semicolon is a remark, and lines with nothing else are skipped.
                if (const Words words = split(line.substr(0, line.find(';')), ' '); !words.empty())
                    readLine(words);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: {}", line, error.what()));
            }
        }
        return std::move(_score);
    }

private:
    void readLine(const Words& words) {
        const std::string& head = words[0];
        // A new "step" or "bar" affects the sections played after it, even those written before
        // it.
        const std::map<std::string, double*> numbers{
            {"step", &_step}, {"bar", &_stepsInBar}, {"tail", &_score.tail}, {"reverb", &_score.reverb}};
        if (numbers.contains(head))
            *numbers.at(head) = std::stod(words.at(1));
        else if (head == "voice")
            addVoice(words);
        else if (head == "section")
            startSection(words);
        else if (head == "play")
            std::for_each(words.begin() + 1, words.end(), [&](const std::string& name) { play(_sections.at(name)); });
        else if (head.ends_with(':') && _section)
            continueLine(head.substr(0, head.size() - 1), {words.begin() + 1, words.end()});
        else
            throw std::runtime_error("unknown line");
    }

    void addVoice(const Words& words) {
        // The words are name, program or "drums", volume, pan and, if wanted, the lowest root as a
        // pitch such as c3.
        _score.voices.push_back({words.at(1), words.at(2) == "drums" ? Voice::DRUMS : std::stoi(words[2]),
                                 std::stoi(words.at(3)), std::stod(words.at(4))});
        if (words.size() > 5)
            _score.voices.back().lowestRoot = keyOfPitch(words[5]);
    }

    void startSection(const Words& words) {
        // A second name starts the section as a copy of that one. The pointer stays valid as more
        // sections are added, because a map does not move its elements.
        _section = &(_sections[words.at(1)] = words.size() > 2 ? _sections.at(words[2]) : Section());
        // Forgetting the last line makes a voice's first line here replace the copied one instead
        // of extending it.
        _lastLine.clear();
    }

    void continueLine(const std::string& name, const Words& words) {
        if (name != "chords" && std::ranges::count(_score.voices, name, &Voice::name) == 0)
            throw std::runtime_error("unknown voice");
        Words& line = (*_section)[name];
        // Consecutive lines for the same voice are joined as further bars. A line that follows
        // another voice's starts afresh and drops what the voice had.
        if (std::exchange(_lastLine, name) == name)
            line.emplace_back("|");
        else
            line.clear();
        line.insert(line.end(), words.begin(), words.end());
    }

    void play(const Section& section) {
        // The chords decide how many bars are played, so a section must have them.
        const std::vector<Words> chords = barsOf(section.at("chords"));
        for (int voice = 0; voice < std::ssize(_score.voices); ++voice) {
            const auto found = section.find(_score.voices[voice].name);
            if (found == section.end() || found->second.at(0) == "rest")
                continue;
            const Words& line = found->second;
            // "same bass 12" plays the bass line's words with this voice, 12 semitones higher.
            const bool doubles = line[0] == "same";
            const std::vector<Words> bars = barsOf(doubles ? section.at(line.at(1)) : line);
            // Shorter lines repeat: two bars under four bars of chords play as 1, 2, 1, 2.
            for (std::size_t bar = 0; bar < chords.size(); ++bar)
                playBar(voice, bars[bar % bars.size()], chords[bar], bar, doubles ? std::stoi(line.at(2)) : 0);
        }
        // Moved on after all voices are done, so that they start together.
        _score.length += chords.size() * _stepsInBar * _step;
    }

    void playBar(int voice, const Words& words, const Words& chords, std::size_t bar, int transposition) {
        double step = 0;
        for (const std::string& word : words) {
            // A leading ">" plays louder and a "." softer. In ">1+5:2" degrees 1 and 5 sound
            // together, accented, for two steps.
            const int accent = word[0] == '>' ? ACCENT : word[0] == '.' ? -ACCENT : 0;
            const Words parts = split(word.substr(accent == 0 ? 0 : 1), ':');
            const double steps = parts.size() > 1 ? std::stod(parts[1]) : 1;
            // The chords share the bar evenly: with two chords in 8 steps, step 4 gives index 1,
            // the second chord. A word that starts past the end of the bar throws here.
            const std::string& chord = chords.at(static_cast<std::size_t>(step / _stepsInBar * chords.size()));
            const double start = _score.length + (bar * _stepsInBar + step) * _step;
            for (const std::string& name : split(parts[0], '+'))
                if (name != "r")
                    _score.notes.push_back({voice, keyOf(name, chord, _score.voices[voice]) + transposition,
                                            velocity(accent), start, steps * _step * HELD_SHARE});
            // Rests move on as well, though they add no note.
            step += steps;
        }
        // The bar must be filled exactly. Halves and quarters of a step add up without rounding.
        if (step != _stepsInBar)
            throw std::runtime_error(
                fmt::format("bar {} of {} has {} steps", bar + 1, _score.voices[voice].name, step));
    }

    static int keyOf(const std::string& name, const std::string& chord, const Voice& voice) {
        if (voice.program == Voice::DRUMS)
            return DRUM_KEYS.at(name);
        // A leading digit means a degree of the chord, which moves with the harmony; a letter
        // means a fixed pitch.
        return std::isdigit(name[0]) ? keyOfChordTone(std::stoi(name), chord, voice.lowestRoot) : keyOfPitch(name);
    }

    int velocity(int accent) {
        // The remainder runs from 0 to 10, which makes the spread -5 to 5.
        return PLAIN_VELOCITY + accent + static_cast<int>(_random() % (2 * VELOCITY_SPREAD + 1)) - VELOCITY_SPREAD;
    }

    Score _score;
    double _step = 0.25;
    double _stepsInBar = 8;
    std::map<std::string, Section> _sections;
    Section* _section = nullptr;
    std::string _lastLine;
    // Has the default seed, so the same text gives the same velocities each time.
    std::mt19937 _random;
};

} // namespace

Score Score::read(std::istream& text) {
    return Reader().read(text);
}

} // namespace composer
