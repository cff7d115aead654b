#pragma once

// Small people, posed in three dimensions and seen from a little above, so that one description walks and works in
// every direction. A figure stands on the origin and is about 90 high.

#include "kit/Kit.h"

namespace art::figures {

/// A place or direction as the figure sees it.
struct Vec {
    double ahead = 0, right = 0, up = 0;
};

constexpr Vec operator+(Vec a, Vec b) {
    return {a.ahead + b.ahead, a.right + b.right, a.up + b.up};
}
constexpr Vec operator*(Vec a, double k) {
    return {a.ahead * k, a.right * k, a.up * k};
}
constexpr Vec operator-(Vec a, Vec b) {
    return a + b * -1;
}

enum class Hat { NONE, BANDANA, TRICORN, BICORN, STRAW, TOQUE, KNITTED };
enum class Hair { BALD, SHORT, QUEUE, PLAITS, BUN };
enum class Beard { NONE, MOUSTACHE, SHORT, LONG };

/// Who a figure is. A colour left out is a garment not worn.
struct Look {
    Colour skin = SKIN;
    Colour hair = OAK;
    Hair style = Hair::SHORT;
    Beard beard = Beard::NONE;
    Hat hat = Hat::NONE;
    Colour hatColour = RED;
    Colour feather;
    Colour shirt = BONE;
    Colour stripes;
    Colour waistcoat;
    Colour coat;
    Colour apron;
    Colour skirt;
    Colour belt = OAK;
    Colour trousers = BLUE;
    Colour boots = "#5a3420";
    /// Drawings at the size of a prop: a pet on the left shoulder, standing on the origin, and what the right hand
    /// carries whenever it holds no tool, hanging from the origin.
    Draw perched, carried;
    bool eyePatch = false;
    bool pegLeg = false;
    double girth = 1;
    double size = 1;
};

/// Where everything is at one moment. Pairs are left, then right; angles are degrees.
struct Pose {
    Vec hips{0, 0, 26};
    double lean = 0, twist = 0;
    double nod = 0, glance = 0;
    Vec feet[2]{{1, -6, 0}, {-1, 6, 0}};
    Vec hands[2]{{2, -15, 28}, {2, 15, 28}};
    bool eyesShut = false;
    bool mouthOpen = false;
    /// Held in the right hand: a drawing that stands upright with its grip on the origin and its edge to the right.
    Draw tool;
    Vec toolUp{0, 0, 1}, toolEdge{1, 0, 0};
};

/// `heading` is the way it faces over the ground: 0 to the right, 90 towards the viewer.
void figure(const Look& look, const Pose& pose, double heading);

// Movements. `t` runs from 0 to 1 through one cycle.

Pose standing(double t);
/// `stride` is how far each foot reaches; a long one is a run.
Pose walking(double t, double stride);

/// The way someone walks, which tells people apart as much as their clothes do.
struct Gait {
    double stride = 7;
    /// Degrees bent forward; below 0 the chest is thrown out.
    double stoop = 0;
    /// How high the body springs at each step, and how far it rolls from one foot onto the other.
    double spring = 0, waddle = 0;
    /// Sinks onto a stiff right leg.
    bool limp = false;
};
Pose walking(double t, const Gait& gait);

/// A blow with a tool, which lands at BLOW_LANDS.
struct Swing {
    Draw tool;
    /// How far the swing leans from the upright towards the figure's right.
    double slant;
    /// The haft's angle from the top of the swing, at the wind-up and at the blow.
    double from, to;
    bool twoHanded;
};
inline constexpr double BLOW_LANDS = .6;
Pose swinging(double t, const Swing& swing);

Pose gathering(double t);
Pose spying(double t);
Pose stretching(double t);
/// From asleep on the ground to standing.
Pose waking(double t);

} // namespace art::figures
