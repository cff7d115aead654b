/*
 * Builds a figure from a Look and a Pose and paints it at a heading. figure() first derives nested
 * axes, from ground to hips to chest to skull, so that a lean or twist carries along the parts
 * above it. Hands and feet are given from the ground instead, and joint() finds the elbows and
 * knees between them and the body. The parts are queued in Layers with a nearness and painted
 * afterwards from far to near, so whatever the queued closures refer to must live until draw().
 */
#include "kit/figures/Frame.h"

#include <algorithm>
#include <cmath>

namespace art::figures {
namespace {

// A leg can span 2 * 12 = 24 and an arm 21 before the bones have to stretch.
constexpr double LEG_BONE = 12, ARM_BONE = 10.5;
constexpr double ANKLE = 3.5;
/// Heights above the hips.
constexpr double SHOULDERS = 20, NECK = 23;
// A carried prop is shrunk by this and by CARRIED_SCALE as well: 100 * .55 * .42 is about 23 high.
constexpr double TOOL_SCALE = .42;
/// Props are drawn about 100 high.
constexpr double CARRIED_SCALE = .55, PERCHED_SCALE = .2;
/// Heads are turned this far towards the viewer, or a face seen at an angle would lose its far eye.
constexpr double PLAY_TO_THE_VIEWER = 14;

/// Where a limb of two equal bones bends, pushed as far towards `bend` as they allow.
Seen joint(Seen from, Seen to, double bone, Seen bend) {
    const Seen span = to - from;
    const Seen along = unit(span);
    // One bone and half the span form a right triangle: with bones of 12 and ends 20 apart, the
    // joint stands sqrt(144 - 100), about 6.6, off the middle. Ends more than two bones apart
    // would give a negative root, so the joint then stays midway and the bones stretch.
    const double spare = std::sqrt(std::max(bone * bone - dot(span, span) / 4, 0.0));
    // Only the part of `bend` at right angles to the limb counts, which keeps both bones equally
    // long.
    return from + span * .5 + unit(bend - along * dot(bend, along)) * spare;
}

void limb(std::initializer_list<Point> through, Colour c, double width) {
    tube(poly(through, false), c, width, EDGE);
}

/// The trunk: level slices, a little wider than they are deep.
class Trunk {
public:
    Trunk(const Frame& frame, double girth) : _frame(frame), _girth(girth) {}

    Seen at(double around, double height, double flare = 0) const {
        // Widest 7 above the hips, at 10.4, and about 7.3 at the neck. At the hips it comes to
        // 9.81, so it meets the constant 9.8 below them without a visible step.
        const double belly = _girth * (10.4 - .012 * (height - 7) * (height - 7));
        const double radius = (height < 0 ? _girth * 9.8 : belly) + flare;
        const Vec way = towards(around);
        return _frame({way.ahead * radius * .86, way.right * radius, height});
    }

    /// From one height to another, standing out by `flare` at the lower end.
    Path outline(double from, double to, double flare = 0) const {
        // The rings of all heights go into one hull, so the silhouette follows lean and heading
        // without working out which side shows.
        Points points;
        for (const double t : steps(6))
            for (const double around : range(0, 360, 20))
                points.push_back(at(around, lerp(from, to, t), flare * (1 - t)).at);
        return poly(hull(points));
    }

    /// What shows of a piece of its surface, `spread` degrees to either side of straight ahead.
    void panel(double spread, double from, double to, Colour c, double flare = 0) const {
        // The angle round the trunk that points at the viewer. A panel is cut to 100 degrees on
        // either side of it: with 90 here, a spread of 40 leaves -10 to 40, and with 150 nothing,
        // as 50 exceeds 40. A spread of 180 means a full belt and takes the whole visible span,
        // which limits of -180 and 180 would cut short from behind.
        const double facing = std::atan2(_frame.right.near, _frame.ahead.near) * 180 / PI;
        const double left = spread < 180 ? std::max(-spread, facing - 100) : facing - 100;
        const double right = spread < 180 ? std::min(spread, facing + 100) : facing + 100;
        if (left >= right)
            return;
        Points corners;
        for (const double t : steps(12))
            corners.push_back(at(lerp(left, right, t), from, flare).at);
        for (const double t : steps(4))
            corners.push_back(at(right, lerp(from, to, t), flare * (1 - t)).at);
        for (const double t : steps(12))
            corners.push_back(at(lerp(right, left, t), to).at);
        for (const double t : steps(4))
            corners.push_back(at(left, lerp(to, from, t), flare * t).at);
        fill(poly(corners), c);
    }

    bool showsFront() const { return _frame.ahead.near > .1; }

private:
    Frame _frame;
    double _girth;
};

void hem(const Look& look, const Trunk& trunk) {
    // A skirt wins over coat tails. With neither, this is the seat of the trousers, short and
    // without flare.
    const Colour cloth = look.skirt ? look.skirt : look.coat;
    const double length = look.skirt ? -15 : cloth ? -11 : -3;
    const double flare = cloth ? 4 : 0;
    WITH(formed(trunk.outline(length, 2, flare), cloth ? cloth : look.trousers, 3, EDGE)) {
        if (cloth)
            trunk.panel(180, length, length + 1.8, look.skirt ? BONE : GOLD, flare);
        if (!look.skirt && look.coat) {
            // The trousers then cover the middle 32 degrees, which leaves 8 of gold on each side
            // as the trim of the open coat.
            trunk.panel(40, length, 2, GOLD, flare);
            trunk.panel(32, length - 1, 2, look.trousers, flare);
        }
        if (look.apron)
            trunk.panel(48, length + 2, 2, look.apron, flare);
    }
}

void torso(const Look& look, const Trunk& trunk) {
    // The hem comes first, so that the upper body overlaps it between heights 1 and 2 and hides
    // the seam.
    hem(look, trunk);
    const Colour outer = look.coat ? look.coat : look.waistcoat;
    // Without a coat or waistcoat the shirt is the outside, and its stripes run all the way round.
    const double opening = outer ? 30 : 180;
    WITH(formed(trunk.outline(1, NECK), outer ? outer : look.shirt, 3.5, EDGE)) {
        if (look.coat)
            trunk.panel(opening + 9, 1, NECK, GOLD);
        if (outer)
            trunk.panel(opening, 1, NECK, look.shirt);
        if (look.stripes)
            for (const double height : range(7, NECK - 2, 5))
                trunk.panel(opening, height, height + 2.5, look.stripes);
        if (look.apron)
            trunk.panel(36, 1, 16, look.apron);
        // After the apron and the coat's opening, because the belt lies over both.
        trunk.panel(180, 0, 5, look.belt);
    }
    if (const Point buckle = trunk.at(0, 3).at; trunk.showsFront())
        line(rect(buckle.x - 2, buckle.y - 2, 4, 4, 1), GOLD, 1.4);
}

void leg(const Look& look, const Frame& ground, const Frame& hips, Vec foot, int side) {
    const Seen hip = hips({0, side * 5.0, 0});
    const Seen ankle = ground(foot + Vec{0, 0, ANKLE});
    const Seen knee = joint(hip, ankle, LEG_BONE, ground.ahead + ground.up * .3);
    // Side 1 is the figure's right. The peg runs from the knee to the ground itself, without an
    // ankle, and is drawn before the thigh so that the trousers cover its top.
    if (look.pegLeg && side > 0) {
        form(taper({knee.at, ground(foot).at}, 6, 3), PINE, 1, EDGE);
        limb({hip.at, knee.at}, look.trousers, 8.5);
        return;
    }
    const Colour shoe = look.boots ? look.boots : look.skin;
    // A lifted foot hangs from its ankle.
    const Seen toe = ankle + ground.bowed(std::min(foot.up * 7, 40.0)).ahead * 5.5;
    const Point cuff = lerp(knee.at, ankle.at, .3);
    limb({cuff, ankle.at, toe.at}, shoe, look.boots ? 7 : 5.5);
    limb({hip.at, knee.at, lerp(knee.at, cuff, .2)}, look.trousers, 8.2);
}

void arm(const Look& look, Seen shoulder, Seen elbow, Seen hand) {
    const Point wrist = lerp(elbow.at, hand.at, .62);
    if (look.coat) {
        limb({shoulder.at, elbow.at, wrist}, look.coat, 6.6);
        limb({lerp(elbow.at, hand.at, .55), wrist}, GOLD, 6.6);
    } else {
        // The forearm goes first, so that the short sleeve laps over it at the elbow.
        limb({elbow.at, hand.at}, look.skin, 5);
        limb({shoulder.at, elbow.at}, look.shirt, 6.8);
    }
    ball(hand.at, 3.6, look.skin, EDGE);
}

void addArms(const Look& look, const Pose& pose, const Frame& ground, const Frame& chest, Layers& layers) {
    for (const int side : {-1, 1}) {
        const Seen shoulder = chest({0, side * 9.5 * look.girth, SHOULDERS - 1});
        // Measured from the ground, so a leaning chest moves the shoulder but leaves the hand in
        // place. Stout figures hold their hands farther out: a girth of 1.2 adds 1.4.
        const Seen hand = ground(pose.hands[side > 0] + Vec{0, side * 7 * (look.girth - 1), 0});
        const Seen elbow = joint(shoulder, hand, ARM_BONE, chest.direction({-.7, side * .8, -.5}));
        const double near = (shoulder.near + elbow.near + hand.near) / 3;
        if (side > 0 && pose.tool) {
            const Seen up = ground.direction(pose.toolUp) * TOOL_SCALE;
            // A flat drawing seen edge-on would vanish, so the blade is always turned to the viewer.
            const Point blade = ground.direction(pose.toolEdge).at;
            // Picks the perpendicular to the handle that lies on the blade's side in the picture.
            // For an upright tool with its blade to the right, `up` points along (0, -1), the test
            // holds and the edge points along (1, 0).
            const double way = up.at.x * blade.y > up.at.y * blade.x ? 90 : -90;
            const Point edge = polar(TOOL_SCALE, bearing({}, up.at) + way);
            // At least .01 behind the arm, so that the fist closes over the grip. A tool that
            // leans away sinks farther back.
            layers.add(std::min(near - .01, hand.near + up.near * 50), [=, &pose] {
                WITH(mapped(hand.at, edge, up.at * -1))
                    pose.tool();
            });
        }
        layers.add(near, [=, &look] { arm(look, shoulder, elbow, hand); });
    }
}

Pose carrying(const Look& look, const Pose& pose) {
    // A tool in the pose takes the hand, and the carried prop is then left out.
    if (pose.tool || !look.carried)
        return pose;
    Pose laden = pose;
    laden.tool = [carried = look.carried] { put(carried, 0, 0, CARRIED_SCALE); };
    laden.toolUp = {0, 0, 1};
    laden.toolEdge = {1, 0, 0};
    return laden;
}

void perch(const Look& look, const Frame& chest, Layers& layers) {
    const Seen seat = chest({-1, -11 * look.girth, SHOULDERS});
    // On the near side it sits in front of the head, which is wider than the shoulders.
    const bool near = seat.near > chest.origin.near;
    layers.add(near ? seat.near + HEAD_RADIUS * 2 : seat.near, [=, &look] {
        WITH(at(seat.at.x, seat.at.y, PERCHED_SCALE))
            look.perched();
    });
}

} // namespace

void figure(const Look& look, const Pose& given, double heading) {
    const Pose pose = carrying(look, given);
    const Frame ground = Frame::facing(heading);
    const Frame hips = ground.movedTo(pose.hips);
    const Frame chest = hips.bowed(pose.lean).turnedRight(pose.twist);
    // The twist is taken out again, so that the glance counts from the hips, and so is six tenths
    // of the lean, to keep the face up: a lean of 20 leaves 8, before the fixed 12 that lifts the
    // chin.
    const Frame skull = chest.movedTo({0, 0, NECK})
                            .turnedRight(pose.glance - pose.twist + PLAY_TO_THE_VIEWER * ground.right.near)
                            .bowed(pose.nod - pose.lean * .6 - 12)
                            .movedTo({3, 0, HEAD_RADIUS - 2});

    Layers upper;
    const double trunkNear = chest({0, 0, 14}).near;
    upper.add(trunkNear, [&] { torso(look, Trunk(chest, look.girth)); });
    // Stays just in front of the trunk even when the head tips away from the viewer, or the
    // shoulders would cover it.
    upper.add(std::max(skull.origin.near, trunkNear + .01), [&] { head(look, pose, skull); });
    addArms(look, pose, ground, chest, upper);
    if (look.perched)
        perch(look, chest, upper);
    for (const int side : {-1, 1}) {
        const Vec foot = pose.feet[side > 0];
        // The 30 puts the legs behind the trunk, whose hem hides their tops; a tenth of the foot's
        // nearness merely orders the two legs. `foot` and `side` are copied because they are gone
        // by the time of drawing.
        upper.add(trunkNear - 30 + ground(foot).near * .1, [&, foot, side] { leg(look, ground, hips, foot, side); });
    }

    WITH(at(0, 0, look.size)) {
        // Drawn outside outlined(), so that the shadow gets no outline.
        spot(3, 1, 22 * look.girth, 9, GROUND_SHADOW, .6);
        WITH(outlined(.8))
            upper.draw();
    }
}

} // namespace art::figures
