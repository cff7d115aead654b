// The tutorial's arrow and those beside a quest's icon. All point left.

#include "kit/Kit.h"

namespace art {
namespace {

constexpr int FRAMES = 15, PER_ROW = 11;

/// From 0 to 1 and back over one loop.
double swing(int frame) {
    return .5 - .5 * std::cos(TAU * frame / FRAMES);
}

void arrow(const Points& outline, Colour c, double corners) {
    const Path d = rounded(outline, corners);
    WITH(dropped(1, 3, 2, .45), outlined(1)) {
        line(d, BONE, 6);
        form(d, c, 5, 1.4, linear({tone(c, .5), c, tone(c, -.25)}));
    }
}

/// Only the head nods, because the game writes on the shaft.
void labelArrow(Colour c, int frame) {
    const double tip = 6 + 8 * swing(frame), neck = tip + 30;
    arrow({{tip, 43}, {neck, 12}, {neck + 2, 25}, {176, 25}, {168, 43}, {176, 61}, {neck + 2, 61}, {neck, 74}}, c, .06);
    gleam(path("M{} 38l12 -12", tip + 12), 3);
    sparkle(164, 24, 1 + 8 * swing(frame + 7));
}

void tutorialArrow(int frame) {
    const double away = std::sin(PI * frame / FRAMES), squash = 1 - .12 * (1 - away) * (1 - away);
    // Small enough that the stretched barbs and the tip's outline stay inside the cell.
    WITH(at(6 + 24 * away, 47), scaled(.95 * squash, .95 / squash)) {
        arrow({{0, 0}, {46, -38}, {43, -15}, {88, -20}, {88, 20}, {43, 15}, {46, 38}}, "#ff8a1e", .12);
        gleam("M17 -6L34 -20", 4);
        gleam("M50 -8L78 -11", 3.5, .55);
    }
}

LIBRARY("animatedObjects") {
    lib.sheet("quest_arrow_new", 184, 88, FRAMES, PER_ROW, [](int frame) { labelArrow(RED, frame); });
    lib.sheet("quest_arrow_progress", 184, 88, FRAMES, PER_ROW, [](int frame) { labelArrow("#4fb020", frame); });
    lib.sheet("tutorial_arrow", 126, 94, FRAMES, PER_ROW, tutorialArrow);
}

} // namespace
} // namespace art
