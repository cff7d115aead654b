// The island's wildlife, and the flag that marks where the avatar is going.

#include "kit/Props.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr Colour CRAB = "#f05a38", FUR = "#9a5a2c", MUZZLE = "#f8d4a0", WHALE = "#3a6fb8", FOAM = "#eafffa";

void beadyEye(double x, double y, double r) {
    // The pupil sits slightly to the right and below the centre, but within the white: it reaches
    // .1 + .6 = .7 of the radius sideways. Under a mirrored transform it shifts the other way.
    fill(ell(x, y, r, r * 1.2), WHITE, 1, INK, .5);
    fill(ell(x + r * .1, y + r * .15, r * .6, r * .75), INK);
}

void crab(double t) {
    // One loop is t from 0 to 1. The sines here make one or two whole turns in it, so the last
    // frame leads back into the first.
    const double rock = std::sin(t * TAU);
    // It scuttles: the shell rides from side to side over legs that take turns, one set up while the other pushes.
    const double shuffle = std::sin(t * 2 * TAU);
    spot(2, 0, 22, 6, GROUND_SHADOW, .5);
    // The shadow was drawn before this shift, so it stays on the ground while the shell moves and
    // rises.
    WITH(outlined(.7), at(1.6 * shuffle, -.8 * std::abs(shuffle))) {
        for (const double side : {-1, 1}) {
            WITH(mirrored(side)) {
                for (const int pair : {0, 1, 2}) {
                    // The outer and inner legs of a side step together and the middle one half a
                    // turn apart. The right side runs a quarter turn ahead, so the two sides do
                    // not move in step.
                    const double step = std::sin(t * 2 * TAU + (pair % 2) * PI + (side > 0 ? PI / 2 : 0));
                    const double lift = std::max(0.0, step) * 4.5;
                    // The first term cancels the shell's sideways shift. Mirroring multiplies it
                    // by side once more, which leaves -1.6 * shuffle on both sides, so the feet
                    // hold their ground apart from their own step.
                    const double reach = -side * 1.6 * shuffle - 1.2 * step;
                    // The knee takes half the reach and the full lift, the foot the full reach and
                    // .7 of the lift, so the leg bends as it rises.
                    tube(path("M6 -8L{} {}L{} {}", 13 + pair * 2 + reach * .5, -8 - pair * 2 - lift,
                              13 + pair * 4 + reach, 1 - pair - lift * .7),
                         tone(CRAB, -.15), 2.2, .5);
                }
                // The factor side undoes the mirroring of the turn, so both claws swing the same
                // way on the screen.
                WITH(at(8, -12, 1, 10 * rock * side)) {
                    tube("M0 0L7 -5", CRAB, 2.6, .5);
                    form(path("M6 -4Q1 -12 6 -18L9 {}L14 -17Q17 -7 6 -4Z", -10 - 2 * rock), CRAB, 1.5, .6);
                }
                tube("M3 -14L4 -19", CRAB, 1.6, .4);
                beadyEye(4, -21, 2.4);
            }
        }
        // The shell comes last to cover the inner ends of legs, claws and eye stalks.
        form(ell(0, -9.5, 11.5, 7), CRAB, 2.5, .7);
        line("M-3.5 -9Q0 -6 3.5 -9", ink(CRAB), .9);
    }
}

void monkeyHead(double chew) {
    for (const double side : {-1, 1})
        WITH(formed(ell(side * 10.5, 0, 4.4), FUR, 1, .6))
            fill(ell(side * 10.5, 0, 2.5), MUZZLE);
    WITH(formed(ell(0, 0, 10.5, 10), FUR, 2, .7))
        fill(ell(-3.4, -1, 4.6) + ell(3.4, -1, 4.6) + ell(0, 4.5, 7.2, 5), MUZZLE);
    form(lens({0, -8}, {4, -15}, 3.5, .3), FUR, 1, .5);
    beadyEye(-3.2, -1.2, 2);
    beadyEye(3.2, -1.2, 2);
    // A quadratic curve goes halfway to its control point, so the lower lip moves from 6.25 to
    // 7.75 as chew goes from 0 to 1. The mouth never closes entirely.
    fill(path("M-3.5 4.5Q0 {} 3.5 4.5Q0 5.4 -3.5 4.5Z", 8 + 3 * chew), "#8a2430", 1, INK, .5);
}

/// Sits with its hands where it is told, `lift` above the ground.
void monkey(double t, Point left, Point right, double lift, const Draw& holding) {
    const double sway = std::sin(t * TAU);
    spot(2, 0, 19, 7, GROUND_SHADOW, .5);
    // The body is raised after its shadow is drawn. The feet get back .3 of the lift, so in a hop
    // they trail below the body.
    WITH(outlined(.7), at(0, -lift)) {
        tube(curve({{5, -5}, {18, -7}, {23 + sway * 2, -19}, {17 + sway * 4, -26}, {14 + sway * 3, -20}}), FUR, 3, .6);
        WITH(formed(ell(0, -12, 9.5, 11.5), FUR, 2.5, .7))
            fill(ell(0, -10, 5.5, 7.5), MUZZLE);
        for (const double side : {-1, 1}) {
            tube(path("M{} -5L{} -10L{} {}", side * 5, side * 12, side * 10, -2 + lift * .3), FUR, 4.4, .6);
            form(ell(side * 11, -1 + lift * .3, 4, 2.4), MUZZLE, 1, .5);
        }
        WITH(at(0, -30, 1, sway * 7))
            monkeyHead(std::abs(std::sin(t * 2 * TAU)));
        // What is held goes over body and head but under the arms and hands, so that the fingers
        // close over it.
        holding();
        for (const Point hand : {left, right}) {
            // The hand is recognised by its x, so left and right must differ there, or both arms
            // would grow from the left shoulder.
            const double side = hand.x == left.x ? -1 : 1;
            tube(path("M{} -19Q{} {} {} {}", side * 7, side * 16, hand.y * .4 - 6, hand.x, hand.y), FUR, 3.6, .6);
            ball(hand, 2.6, MUZZLE, .5);
        }
    }
}

void eatingMonkey(double t) {
    // The cosine eases the hand from (11, -13) at t = 0 to (7, -20) at t = .5 and back, without a
    // jerk at either end.
    const Point hand = lerp({11, -13}, {7, -20}, .5 - .5 * std::cos(t * TAU));
    monkey(t, {-4, -10 + std::sin(t * 2 * TAU) * 1.5}, hand, 0, [=] {
        form(lens(hand + Point{3, 6}, hand + Point{-6, -7}, 5.5, .3), "#ffe04a", 1, .6);
    });
}

void jugglingMonkey(double t) {
    const double toss = std::abs(std::sin(t * TAU));
    // Two tosses per loop: the nut leaves the left hand at (-15, -27), peaks at (0, -59) when t =
    // .25, lands at (15, -27) and returns. At rest it lies 6 above a hand, just more than its
    // radius of 5.
    const Point nut{-15 * std::cos(t * TAU), -27 - 32 * toss};
    monkey(t, {-15, -21 - 5 * toss}, {15, -21 - 5 * toss}, 4 * toss, [=] {
        ball(nut, 5, OAK, .6);
        fill(dots({nut + Point{-1.5, -1}, nut + Point{1.5, -1}, nut + Point{0, 1.6}}, .7), INK);
    });
}

/// From above, swimming up and to the left.
void whale() {
    WITH(turned(26)) {
        spot(4, 6, 120, 44, "#0a5a9a", .55);
        line("M-84 -14Q-104 0 -84 20M-62 30Q-10 46 56 24M-50 -30Q0 -38 50 -18M70 30Q92 34 112 26", FOAM, 3, .8);
        form("M-30 18Q-14 48 12 46Q4 30 2 18Z", tone(WHALE, -.15), 3);
        form("M72 0Q84 -26 110 -28Q104 -10 96 0Q106 10 108 26Q84 24 72 4Z", WHALE, 4);
        WITH(formed("M-86 2C-86 -34 -20 -30 20 -18Q52 -8 80 -4V6Q50 12 20 22C-20 34 -86 34 -86 2Z", WHALE, 8)) {
            fill("M-90 8Q-40 30 40 16L0 40H-90Z", "#cfe8f8");
            fill(dots({{-20, -14}, {-8, -10}, {-14, -4}, {6, -8}, {18, -4}}, 2), tone(WHALE, .4));
        }
        gleam("M-70 -10Q-56 -21 -32 -21", 3, .5);
        beadyEye(-56, 11, 3);
    }
    // The spout is outside the turned block, so it rises straight up from the tilted whale. The
    // outer jets are the shorter ones: a lean of 1 ends at -54, one of .4 at about -61.
    for (const double lean : {-1.0, -.35, .4, 1.0})
        fill(lens({-38, -30}, {-38 + lean * 20, -66 + std::abs(lean) * 12}, 8, -lean * .25), FOAM, .92);
    fill(dots({{-64, -50}, {-12, -52}, {-50, -72}, {-26, -73}}, 2.6), FOAM);
}

/// A gull from above, flying up and to the left.
void gull() {
    WITH(outlined(.7, "#4a6080"), turned(42)) {
        // The bird is drawn along the x axis, so flipping y gives the second wing. The body
        // follows later and hides the roots of wings, tail and beak.
        for (const double side : {-1, 1})
            WITH(scaled(1, side), formed("M-7 2Q-15 14 -11 22Q-4 34 9 40Q2 28 2 20Q7 12 6 2Z", WHITE, 2, .6))
                fill("M-10 27L6 25L14 44H-6Z", IRON);
        form("M10 -3L25 -7Q28 0 25 7L10 3Z", WHITE, 1, .6);
        form("M-21 -2L-29 0L-21 2Z", ORANGE, .5, .5);
        form("M-22 0Q-20 -6 -12 -4.5Q0 -7 15 -2V2Q0 7 -12 4.5Q-20 6 -22 0Z", WHITE, 2, .6);
        fill(dots({{-18, -2.4}, {-18, 2.4}}, .8), INK);
    }
}

/// Drops in over the first seven frames, then flutters in a loop of fifteen.
void flag(int frame) {
    constexpr int PLANTING = 7, LOOP = 15;
    // Height above the ground for each planting frame: it lands at frame 3, rebounds to 4 and
    // settles. The white ring below appears from that landing on.
    constexpr double DROP[PLANTING] = {26, 19, 9, 0, 4, 1, 0};
    const double unfurled = std::min(1.0, (frame + 1.0) / PLANTING);
    // The phase is 0 at frame 7 and would be a full turn at frame 22, so playing on from 21 to 7
    // shows no jump. It is negative while the flag drops, which keeps the wave continuous.
    const double phase = TAU * (frame - PLANTING) / LOOP;

    spot(0, 0, 13, 6, GROUND_SHADOW, .5);
    if (frame >= 3)
        line(ell(0, 0, 12 + std::sin(phase), 6 + .5 * std::sin(phase)), WHITE, 1.6, .85);
    WITH(outlined(.8), at(0, frame < PLANTING ? -DROP[frame] : 0)) {
        Points top, bottom;
        for (const double t : steps(10)) {
            // The factor t holds the cloth still at the pole and lets the wave grow towards the
            // free end.
            const double wave = 3.2 * t * std::sin(t * 5 - phase);
            top.push_back({t * 30 * unfurled, -50 + wave + 2 * t});
            // Inserting at the front reverses the lower edge, so that top followed by bottom runs
            // once round the cloth.
            bottom.insert(bottom.begin(), {t * 30 * unfurled, -29 + wave - 2 * t});
        }
        const Point middle = lerp(top[5], bottom[5], .5);
        // With 11 points on each edge, top[8] and bottom[2] both belong to t = .8. Their midpoint,
        // put between the two edges, cuts the swallowtail notch.
        top.push_back(lerp(top[8], bottom[2], .5));
        top.insert(top.end(), bottom.begin(), bottom.end());
        WITH(formed(poly(top), RED, 2, .6))
            fitted({middle.x - 8, middle.y - 5, 11, 10}, [] { props::emblem(BONE); });
        tube("M0 0V-52", PINE, 3, .6);
        ball(0, -54, 3, GOLD, .6);
    }
}

LIBRARY("animatedObjects") {
    lib.sheet("animal_crab", 60, 44, 12, 12, [](int frame) { put([=] { crab(frame / 12.0); }, 30, 37); });
    lib.sheet("animal_monkey1", 64, 60, 24, 12, [](int frame) { put([=] { eatingMonkey(frame / 24.0); }, 32, 52); });
    // The cell is higher than the other monkey's to hold the throw: with the hop of 4 and its
    // radius of 5, the nut reaches 59 + 4 + 5 = 68 above the feet, which stand at 72.
    lib.sheet("animal_monkey2", 64, 80, 24, 12, [](int frame) { put([=] { jugglingMonkey(frame / 24.0); }, 32, 72); });
    lib.sprite("animal_whale", whale);
    lib.sprite("animal_bird", gull);
    // The flag takes the plain frame number, as only its last 15 frames loop. The 22 must stay
    // equal to PLANTING + LOOP.
    lib.sheet("flagAnimation", 68, 94, 22, 22, [](int frame) { put([=] { flag(frame); }, 34, 85); });
}

} // namespace
} // namespace art
