/*
 * Turns one score file into one Ogg file: read, play, fade, level, encode. Failures are thrown and
 * printed by `main` behind the score's path, so messages need not name the score.
 */
#include "Recording.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr double FADE_IN_SECONDS = 0.002;

void compose(const std::string& soundFont, const std::string& scorePath, const std::filesystem::path& output) {
    std::ifstream text(scorePath);
    if (!text)
        throw std::runtime_error("cannot read it");
    const auto score = composer::Score::read(text);
    auto recording = composer::Recording::of(score, soundFont);
    // The fade-out covers the whole tail. Levelling follows, so that it measures the faded sound.
    recording.fade(FADE_IN_SECONDS, score.tail);
    recording.level();

    std::filesystem::create_directories(output.parent_path());
    // Flushing before the test brings a failed write, such as on a full disk, to light.
    if (!(std::ofstream(output, std::ios::binary) << recording.toOgg() << std::flush))
        throw std::runtime_error("cannot write " + output.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: saltcrown-compose SOUND_FONT SCORE OUTPUT.ogg\n");
        return EXIT_FAILURE;
    }
    try {
        compose(argv[1], argv[2], argv[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", argv[2], failure.what());
        return EXIT_FAILURE;
    }
}
