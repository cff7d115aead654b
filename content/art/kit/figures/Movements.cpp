#include "kit/figures/Frame.h"

#include <algorithm>
#include <cmath>

namespace art::figures {
namespace {

/// 0 before `from`, 1 after `to`, and smooth between.
double ramp(double t, double from, double to) {
    const double share = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

/// Up by `rise` after `from`, and down again by `to`.
double hold(double t, double from, double to, double rise) {
    return ramp(t, from, from + rise) - ramp(t, to - rise, to);
}

Vec between(Vec a, Vec b, double t) {
    return a + (b - a) * t;
}

void spyglass() {
    tube("M0 22V-14", BRASS, 11, 2);
    tube("M0 -10V-44", OAK, 16, 2, BUTT);
    tube("M0 -42V-54", GOLD, 20, 2, BUTT);
}

} // namespace

Pose standing(double t) {
    const double breath = std::sin(t * TAU);
    Pose pose;
    pose.hips.up += .5 * breath;
    pose.nod = 1.5 * breath;
    for (Vec& hand : pose.hands)
        hand.up += .9 * breath;
    return pose;
}

Pose walking(double t, double stride) {
    const double haste = stride / 12;
    Pose pose;
    for (const int side : {0, 1}) {
        // A foot goes back along the ground for half the cycle, and forward through the air for the rest.
        const double phase = (t + side * .5) * TAU;
        const double reach = std::cos(phase);
        const double lift = std::max(0.0, -std::sin(phase));
        const double out = side ? 1 : -1;
        pose.feet[side] = {stride * reach, out * 5, lift * (6 + 3 * haste) * haste};
        // Each hand swings against its own foot: forward and up across the body, back and out behind it, so that the
        // swing also shows on a figure seen from the front.
        const double swing = -reach;
        const double ahead = std::max(0.0, swing);
        pose.hands[side] = {3 + stride * 1.1 * swing, out * (14.5 - 3 * ahead), 27 + haste * (2 + 6 * ahead * ahead)};
    }
    // The weight rides over the foot on the ground, highest as it passes under the body.
    pose.hips = {0, -1.4 * haste * std::sin(t * TAU), 25.5 - 2.2 * haste * std::cos(2 * t * TAU) - haste};
    pose.lean = 8 * haste;
    pose.twist = -11 * haste * std::cos(t * TAU);
    pose.nod = 2 * std::cos(2 * t * TAU);
    return pose;
}

Pose walking(double t, const Gait& gait) {
    Pose pose = walking(t, gait.stride);
    // The right foot is on the ground for the second half of the cycle.
    const double onRight = std::max(0.0, -std::sin(t * TAU));
    pose.hips.up += gait.spring * (.5 - .5 * std::cos(2 * t * TAU)) - (gait.limp ? 2.2 * onRight : 0);
    pose.hips.right += gait.waddle * -std::sin(t * TAU);
    pose.lean += gait.stoop;
    // Someone bent over still looks where he goes.
    pose.nod -= gait.stoop * .4;
    pose.hips.up -= std::max(0.0, gait.stoop) * .06;
    pose.glance += gait.waddle * 2 * std::sin(t * TAU);
    return pose;
}

Pose swinging(double t, const Swing& swing) {
    constexpr double WOUND_UP = .42;
    const double falling = std::clamp((t - WOUND_UP) / (BLOW_LANDS - WOUND_UP), 0.0, 1.0);
    // 0 at the top of the wind-up and 1 at the blow; the tool bites for a moment before it is drawn back.
    const double through = t < WOUND_UP ? .7 * (1 - ramp(t, 0, WOUND_UP)) : falling * falling - .3 * ramp(t, .72, 1.05);
    const auto along = [&](double angle) {
        const Point way = polar(1, angle);
        return Vec{way.y, 0, 0} + towards(90, 90 - swing.slant) * way.x;
    };
    const double angle = lerp(swing.from, swing.to, through);

    Pose pose;
    // He stands with the foot away from the tool forward, and his weight goes onto it with the blow.
    pose.hips = {lerp(-4, 6, through), lerp(1.5, -2, through), lerp(25.5, 21.5, through)};
    pose.lean = lerp(-10, 24, through);
    pose.twist = lerp(42, -18, through);
    pose.feet[0] = {9, -8, 0};
    pose.feet[1] = {-6, 9, ramp(through, .5, 1) * 1.5};
    pose.tool = swing.tool;
    pose.toolUp = along(angle);
    pose.toolEdge = along(angle + 90);
    // The arms straighten into the blow, so that the tool reaches out to what it strikes.
    const Vec grip = pose.hips + Vec{2, lerp(12, swing.twoHanded ? 3 : 9, through), 18} +
                     along(lerp(5, 112, through)) * lerp(16, 21, through);
    pose.hands[1] = grip;
    pose.hands[0] = swing.twoHanded ? grip - pose.toolUp * 5 : Vec{lerp(12, -3, through), -15, 33};
    pose.mouthOpen = through > .85;
    return pose;
}

Pose gathering(double t) {
    const double down = hold(t, 0, .98, .25);
    Pose pose;
    pose.hips = between(pose.hips, {-5, 0, 17}, down);
    pose.lean = 42 * down;
    pose.nod = 10 * down;
    // The hands take turns, wide enough apart to show past the body from behind, and the shoulders follow them.
    const double turn = std::sin(t * 3 * TAU);
    pose.twist = 7 * turn * down;
    for (const int side : {0, 1}) {
        const double out = side ? 1 : -1;
        pose.hands[side] = between(pose.hands[side], {18, out * 12, 16 + 6 * turn * out}, down);
        pose.feet[side] = between(pose.feet[side], {2, out * 8, 0}, down);
    }
    return pose;
}

Pose spying(double t) {
    const double raised = hold(t, 0, 1, .2);
    const double sweep = 38 * std::sin(ramp(t, .2, .8) * TAU);
    Pose pose;
    pose.twist = pose.glance = sweep;
    pose.hands[0] = between(pose.hands[0], {1, -12, 31}, raised);
    pose.hands[1] = between(pose.hands[1], towards(sweep + 14) * 24 + Vec{0, 0, 62}, raised);
    pose.tool = raised > .1 ? spyglass : Draw();
    pose.toolUp = towards(sweep, lerp(-70, 10, raised));
    pose.toolEdge = towards(sweep, lerp(20, 100, raised));
    return pose;
}

Pose stretching(double t) {
    const double up = hold(t, 0, 1, .3);
    const double sway = 4 * up * std::sin(t * 2 * TAU);
    Pose pose;
    pose.hips.up += 1.5 * up;
    pose.lean = -10 * up;
    pose.nod = -10 * up;
    for (const int side : {0, 1}) {
        const double out = (side ? 1 : -1) * (15 + 8 * up + 8 * std::sin(up * PI));
        pose.hands[side] = {2 - 5 * up, out + sway, lerp(28, 64, up)};
    }
    pose.eyesShut = pose.mouthOpen = up > .6;
    return pose;
}

Pose waking(double t) {
    const double stirred = ramp(t, .03, .15);
    const double risen = ramp(t, .42, .62);
    const double hop = 9 * std::sin(ramp(t, .52, .74) * PI);
    const Pose stretch = stretching(std::clamp((t - .08) / .38, 0.0, 1.0));

    Pose pose = stretch;
    pose.hips = between({-8, 0, 6}, Pose().hips, risen) + Vec{0, 0, hop};
    pose.lean += 14 * (1 - stirred) + 30 * std::sin(risen * PI);
    pose.nod += 30 * (1 - stirred);
    pose.glance = 32 * std::sin(ramp(t, .74, 1) * TAU);
    for (const int side : {0, 1}) {
        pose.feet[side] = between({13, side ? 10.0 : -10.0, 0}, Pose().feet[side], risen) + Vec{0, 0, hop};
        pose.hands[side] = stretch.hands[side] + pose.hips - Pose().hips;
    }
    pose.eyesShut = t < .4;
    return pose;
}

} // namespace art::figures
