// A wave that rolls in, breaks and sinks into the sand. Its cell is centred on a square of the shore.

#include "kit/Kit.h"

namespace art {
namespace {

constexpr int WIDTH = 340, HEIGHT = 180, FRAMES = 17, PER_ROW = 15;

/// Drawn from above, with the shore along x and the sea towards positive y.
void wave(double age) {
    const double front = lerp(108, 52, std::sin(age * PI / 2)), reach = lerp(42, 60, age);
    auto crest = [&](double t, double behind) {
        return Point{reach * t, front + behind + 9 * t * t + 1.6 * std::sin(t * 9)};
    };
    WITH(faded(std::pow(std::sin(PI * lerp(.03, .97, age)), .8))) {
        fill(lens(crest(-1, 3), crest(1, 3), 16, -9), "#e0fff8", .4);
        fill(lens(crest(-1, 0), crest(1, 0), lerp(8, 4, age), -17), WHITE, .95);
        fill(lens(crest(-.7, 14), crest(.6, 14), 2.4, -8), WHITE, .6);
        for (double t : range(-.9, .95, .06)) {
            fill(ell(crest(t, jit(1.5)), rnd(1.8, 4) * (1.1 - t * t)), WHITE, .95);
            fill(ell(crest(t + jit(.05), rnd(4, 22) * age), rnd(.7, 1.7)), WHITE, .8);
        }
    }
}

LIBRARY("animatedObjects") {
    for (const auto& [name, side] : {std::pair{"wave_0", 1.0}, {"wave_1", -1.0}})
        lib.sheet(name, WIDTH, HEIGHT, FRAMES, PER_ROW, [side](int frame) {
            WITH(mapped({WIDTH / 2.0, HEIGHT / 2.0}, {side, .5}, {-side, .5}))
                wave(frame / (FRAMES - 1.0));
        });
}

} // namespace
} // namespace art
