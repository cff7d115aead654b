/*
 * Paints a head on the axes of the skull, a ball of radius R. head() queues the skull with its
 * face, then hair, nose and ears by nearness, so that parts on the far side end up behind the
 * ball; the hat goes on last, over them all. Flat features pass through decal(), which drops those
 * that are turned away, while beard, scalp and close-fitting caps pass through patch(), which cuts
 * them to the visible part of the ball.
 */
#include "kit/Props.h"
#include "kit/figures/Frame.h"

#include <cmath>

namespace art::figures {
namespace {

constexpr double R = HEAD_RADIUS;

/// Draws flat on the skull, centred on a direction, if that side faces the viewer.
void decal(const Frame& skull, double around, double above, const Draw& draw) {
    // The nearness of a unit direction is 1 straight at the viewer and 0 at the edge of the ball,
    // so features vanish about 7 degrees before the edge.
    const Seen normal = skull.direction(towards(around, above));
    if (normal.near < .12)
        return;
    // The drawing's x runs to the figure's left, which is the picture's right when the figure
    // faces the viewer, so flat art is not mirrored.
    const Point across = skull.direction(towards(around - 90)).at;
    // Half the true foreshortening: an eye seen from the side must still read as an eye.
    WITH(mapped(skull(towards(around, above) * R).at, lerp(across, {1, 0}, .35),
                skull.direction(towards(around, above - 90)).at))
        draw();
}

void patch(const Frame& skull, Vec axis, double spread, double radius, Colour c) {
    // The outline is empty when the patch lies wholly on the far side.
    if (const Path outline = skull.cap(axis, spread, radius); !outline.empty())
        form(outline, c, 2.5, EDGE);
}

void eye(const Look& look, const Pose& pose, int side) {
    // The end of the brow next to the nose is .8 higher than the outer one; `side` mirrors this
    // for the other eye.
    line(path("M-3 {}Q0 -7.2 3 {}", -5.2 + side * .4, -5.2 - side * .4), tone(look.hair, -.35), 1.5);
    if (look.eyePatch && side < 0) {
        line("M-9 -5L8 4", SHADE, 1.1);
        fill("M-3.8 -3.2H3.8Q4.2 4.2 0 4.4Q-4.2 4.2 -3.8 -3.2Z", "#33284a");
    } else if (pose.eyesShut) {
        line("M-2.8 .4Q0 2.8 2.8 .4", INK, 1.2);
    } else {
        // A dark bead with a glint: at this size a white eyeball with a pupil reads as a pair of spectacles.
        fill(ell(0, .2, 2.3, 3.1), "#3a2030");
        fill(ell(-.7, -.8, .9), WHITE);
    }
}

void mouth(const Pose& pose) {
    if (pose.mouthOpen)
        fill(ell(0, .5, 2.8, 3), "#8a2430", 1, INK, .5);
    else
        fill("M-4 -1Q0 .4 4 -1Q2.6 2.8 0 2.8Q-2.6 2.8 -4 -1Z", WHITE, 1, "#8a2430", .8);
}

void face(const Look& look, const Pose& pose, const Frame& skull) {
    WITH(formed(ell(skull.origin.at, R), look.skin, 3, EDGE)) {
        for (const int side : {-1, 1}) {
            decal(skull, side * 42, -20, [] { spot(0, 0, 5, 3.6, "#f0605a", .55); });
            decal(skull, side * 23, 2, [&] { eye(look, pose, side); });
        }
    }
    // The order matters from here: the beard covers the jaw, the mouth goes on top of it and the
    // moustache over both. A moustache comes with every kind of beard but NONE.
    if (look.beard >= Beard::SHORT)
        patch(skull, towards(0, -66), 48, R + 1.2, look.hair);
    decal(skull, 0, -34, [&] { mouth(pose); });
    if (look.beard != Beard::NONE)
        decal(skull, 0, -23, [&] {
            form("M0 -2Q5 -3.4 7 0Q9 0 10 -2Q9 4 4 2.6Q1.4 2 0 .8Q-1.4 2 -4 2.6Q-9 4 -10 -2Q-9 0 -7 0Q-5 -3.4 0 -2Z",
                 look.hair, 1, .6);
        });
}

void hairdo(const Look& look, const Frame& skull, Layers& layers) {
    const auto lock = [&](Vec from, Vec to, double width, Colour ribbon) {
        // The ends are worked out now and copied into the closure, which runs after hairdo() has
        // returned. The tip decides the depth, so a lock hanging down the back is hidden from the
        // front and covers the head from behind.
        const Seen root = skull(from), tip = skull(to);
        layers.add(tip.near, [=, &look] {
            form(lens(root.at, tip.at, width), look.hair, 1.5, EDGE);
            ball(lerp(root.at, tip.at, .25), 2.2, ribbon, .5);
        });
    };
    if (look.style == Hair::QUEUE)
        lock({-14, 0, -2}, {-19, 0, -21}, 7, RED);
    if (look.style == Hair::PLAITS)
        for (const double side : {-1, 1})
            lock({-4, side * 14, -1}, {-2, side * 18, -22}, 6.5, GOLD);
    if (const Seen bun = skull(towards(180, 38) * (R + 3)); look.style == Hair::BUN)
        layers.add(bun.near, [=, &look] { ball(bun.at, 6.5, look.hair, EDGE); });
    if (look.beard == Beard::LONG) {
        const Seen chin = skull({9, 0, -11}), tip = skull({14, 0, -27});
        // Just behind the skull, so that the face covers the root of the beard and only the part
        // below the chin shows.
        layers.add(skull.origin.near - .01, [=, &look] { form(taper({chin.at, tip.at}, 17, 3), look.hair, 2, EDGE); });
    }
}

/// A solid of level circles, each given as height and radius.
void turnedSolid(const Frame& frame, std::initializer_list<Point> profile, Colour c) {
    Points points;
    for (const Point step : profile)
        for (const Point point : frame.circle(step.x, step.y))
            points.push_back(point);
    // One hull round all the circles fills any hollow in the profile, so only bulging shapes come
    // out true.
    form(poly(hull(points)), c, 3, EDGE);
}

/// One turned-up side of a cocked hat, between two of its corners.
void brim(const Frame& hat, double middle, double span, const Look& look) {
    Points lower, upper;
    for (const double t : steps(10)) {
        // 0 at the two corners and 1 in the middle. The side thus runs from a radius of about 24
        // at a corner in to 15.5, while its upper edge climbs from 2 to 12.
        const double bulge = std::sin(t * PI);
        const Vec way = towards(middle + (t - .5) * span);
        // Added at the front, so that the lower edge runs backwards and closes the shape when it
        // follows the upper one. The 1e-9 keeps the root defined should rounding take the sine
        // below zero.
        lower.insert(lower.begin(), hat(way * lerp(23, 13.5, std::sqrt(bulge + 1e-9))).at);
        upper.push_back(hat(way * lerp(24, 15.5, std::sqrt(bulge + 1e-9)) + Vec{0, 0, 2 + 10 * bulge}).at);
    }
    // Taken before the lower edge is appended, as the gold follows the upper edge alone.
    const Path trim = poly(upper, false);
    upper.insert(upper.end(), lower.begin(), lower.end());
    // Positive if the outer face is seen; otherwise the inside shows, and it is darker.
    const double facing = hat.direction(towards(middle)).near;
    form(poly(upper), facing > 0 ? look.hatColour : tone(look.hatColour, -.3), 2, EDGE);
    line(trim, GOLD, 1.7);
    const Point badge = hat(towards(middle) * 15 + Vec{0, 0, 5.5}).at;
    // Of the sides in use, just 60 on the tricorn and 0 on the bicorn lie below 90, so a hat bears
    // at most one emblem, and that only when this side is well turned to the viewer.
    if (facing > .55 && middle < 90)
        fitted({badge.x - 3.5, badge.y - 3.5, 7, 7}, [] { props::emblem(BONE); });
}

void plume(const Frame& hat, Colour c) {
    const Point root = hat({1, 7, 8}).at;
    for (const Vec tip : {Vec{-24, 12, 10}, Vec{-22, 11, 19}, Vec{-12, 9, 25}})
        form(lens(root, hat(tip).at, 8.5), c, 1.5, EDGE);
}

void cockedHat(const Frame& hat, std::initializer_list<double> sides, const Look& look) {
    Layers layers;
    // The crown counts as 0, so sides that face away are drawn before it and those that face the
    // viewer after it. The feather's .01 places it between the crown and the near sides.
    layers.add(0, [&] { turnedSolid(hat, {{0, 14}, {7, 12.5}, {11, 9}, {13, 4}}, look.hatColour); });
    for (const double middle : sides)
        layers.add(hat.direction(towards(middle)).near, [&, middle] { brim(hat, middle, 360.0 / sides.size(), look); });
    if (look.feather)
        layers.add(.01, [&] { plume(hat, look.feather); });
    layers.draw();
}

void bandana(const Frame& skull, const Look& look) {
    const Seen knot = skull(towards(150, 5) * (R + 2));
    const auto tails = [&] {
        for (const Vec tip : {Vec{-24, 12, -8}, Vec{-17, 15, -13}})
            form(lens(knot.at, skull(tip).at, 5), look.hatColour, 1, EDGE);
        ball(knot.at, 3, look.hatColour, EDGE);
    };
    patch(skull, towards(180, 70), 80, R + 1.6, look.hatColour);
    // Adding `above` to the angle shifts the upper row of dots by 22 degrees against the lower
    // one.
    for (const double around : range(10, 360, 52))
        for (const double above : {44, 66})
            decal(skull, around + above, above, [] { fill(ell(0, 0, 1.3), BONE); });
    // A knot farther back than this is hidden by the head, and as it would be painted over the
    // cloth, it is left out.
    if (knot.near > skull.origin.near - 9)
        tails();
}

void headwear(const Look& look, const Frame& skull) {
    // Tipped back by 12 degrees, so that the brim rises in front and shows the face, then raised
    // along the tilted axis.
    const Frame hat = skull.bowed(-12).movedTo({0, 0, 8.5});
    switch (look.hat) {
    case Hat::NONE: break;
    case Hat::BANDANA: bandana(skull, look); break;
    case Hat::TRICORN: cockedHat(hat, {60, 180, 300}, look); break;
    case Hat::BICORN: cockedHat(hat, {0, 180}, look); break;
    case Hat::STRAW:
        turnedSolid(hat, {{0, 23}, {2, 14}}, look.hatColour);
        turnedSolid(hat, {{2, 12.5}, {5, 12}}, RED);
        turnedSolid(hat, {{5, 12}, {11, 10}, {13, 5}}, look.hatColour);
        break;
    case Hat::TOQUE:
        turnedSolid(hat, {{0, 12.5}, {8, 12}}, tone(look.hatColour, -.08));
        turnedSolid(hat, {{8, 12}, {12, 16}, {17, 14}, {20, 7}}, look.hatColour);
        break;
    case Hat::KNITTED:
        // The smaller cap covers all but the outer 16 degrees of the lighter one, which remain as
        // a turned-up edge.
        patch(skull, towards(180, 72), 78, R + 2.4, tone(look.hatColour, .35));
        patch(skull, towards(180, 72), 62, R + 2.4, look.hatColour);
        ball(skull(towards(180, 66) * (R + 5)).at, 4, BONE, EDGE);
        break;
    }
}

} // namespace

void head(const Look& look, const Pose& pose, const Frame& skull) {
    Layers layers;
    layers.add(skull.origin.near, [&] {
        face(look, pose, skull);
        // Centred on the back of the head, 144 degrees from straight ahead, so a spread of 93 puts
        // the hairline 51 degrees above the level in front.
        if (look.style != Hair::BALD)
            patch(skull, towards(180, 36), 93, R + .9, look.hair);
    });
    hairdo(look, skull, layers);

    // When the head is turned away, the nose falls behind the skull's centre in depth and is
    // painted over by it.
    const Seen nose = skull(towards(0, -12) * (R + .6));
    layers.add(nose.near, [&] { ball(nose.at, 2.7, mix(look.skin, RED, .16), .5); });
    for (const double side : {-1, 1}) {
        const Seen ear = skull(towards(side * 86, -10) * R);
        layers.add(ear.near - 1, [&, ear, side] {
            // The ring is on the right ear and comes first, so that the ear covers its top.
            if (side > 0)
                line(ell(ear.at.x, ear.at.y + 4.4, 2.2), GOLD, 1.2);
            form(ell(ear.at, 2.5, 3.3), look.skin, 1, .5);
        });
    }
    layers.draw();
    // After draw(), because a hat has to cover the hair and ears whatever their nearness.
    headwear(look, skull);
}

} // namespace art::figures
