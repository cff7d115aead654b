// The findable creatures of the town.

#include "scenes/stage/Pool.h"

namespace art::scenes {
namespace {

// Draws animals as findable props, each in its own local coordinates with y growing downwards.
// Those with feet stand at about y 0 and rise into negative y, while the bat is drawn around the
// origin. Within a prop the statements run from back to front: tails and far limbs first, then the
// body, then the head and face. Markings go inside the scope of a formed shape, which trims them
// to its outline. They share this eye helper, whose highlight scales with the radius.
void eye(double x, double y, double r = 3) {
    fill(ell(x, y, r), INK);
    fill(ell(x - r * .3, y - r * .35, r * .36), WHITE);
}

PROP(hen, "Hen") {
    const Colour c = "#d8803c";
    tube("M-6 -14V0m-7 0h12M8 -14V0m-7 0h12", GOLD, 2.6, .7);
    // Three tail feathers fan out from one root, with negative angles pointing up because y grows
    // downwards. At -45 the tip lands near (49, -65). The body comes later and covers the root at
    // (22, -38).
    for (const double angle : {-20, -45, -70})
        form(lens({22, -38}, Point{22, -38} + polar(38, angle), 15, -6), tone(c, -.45), 2, .8);
    form(dots({{-32, -78}, {-25, -82}, {-18, -78}}, 5.5) + ell(-35, -55, 4, 7), RED, 1.5, .8);
    form("M-36 -69L-49 -63L-36 -59Z", GOLD, 1, .8);
    form("M-37 -64C-38 -82 -14 -82 -13 -64Q-10 -48 8 -48Q24 -48 34 -54C42 -22 20 -10 0 -11C-30 -12 -40 -36 -35 -54Z", c,
         7);
    form("M-14 -38Q6 -46 26 -36L18 -32L22 -27L12 -25L13 -21Q-12 -16 -14 -38Z", tone(c, .35), 3, .8);
    eye(-28, -67, 2.6);
}

PROP(piglet, "Pig") {
    const Colour c = "#f8a8a8";
    tube("M40 -38q12 -2 10 -10t-7 0t12 2", c, 3, .8);
    // The far legs are darker, set 10 to the right of the near pair and drawn first, so that they
    // fall behind.
    tube("M-8 -16V-4M32 -16V-4", tone(c, -.3), 10);
    tube("M-18 -16V-2M22 -16V-2", c, 11);
    form(ell(6, -32, 38, 24), c, 7);
    // Drawn between body and head so that the head covers the roots of the ears.
    form("M-44 -52L-50 -70L-30 -60ZM-22 -60L-6 -70L-8 -48Z", tone(c, -.15), 2);
    form(ell(-28, -40, 23, 21), c, 5);
    form(ell(-35, -33, 11, 8), "#f08088", 2, .9);
    fill(ell(-39, -33, 1.8, 3) + ell(-31, -33, 1.8, 3), "#8a3040");
    eye(-40, -47, 2.6);
    eye(-22, -46, 2.6);
}

PROP(dog, "Dog") {
    const Colour c = "#f4e0c0", patch = "#a86030";
    tube("M26 -10Q48 -14 46 -38", patch, 7);
    // The patch reaches x 34, past the dog's back, and is cut to the body by this scope.
    WITH(formed("M-18 -56Q-26 -24 -18 -4H30Q38 -30 8 -56Z", c, 7))
        fill(ell(20, -34, 14, 12), patch);
    tube("M-16 -30V-3h-5M0 -28V-3h-5M26 -4H14", c, 9);
    tube("M-22 -52Q-6 -44 10 -54", RED, 5);
    WITH(formed(ell(-8, -71, 22, 20), c, 5))
        fill(ell(2, -76, 10, 12), patch);
    form("M-24 -88Q-42 -86 -37 -60Q-26 -62 -24 -88ZM8 -88Q28 -86 22 -58Q10 -62 8 -88Z", tone(patch, -.2), 3);
    // The tongue must come before the muzzle. It runs from y -60 to -48 and the muzzle reaches
    // down to -55, so only the lower 7 units hang out.
    form(rect(-15, -60, 8, 12, 4), "#f06878", 1, .7);
    form(ell(-11, -63, 12, 8), WHITE, 2, .7);
    ball(-12, -67, 4.4, TEXT, .6);
    eye(-18, -77);
    eye(0, -77);
}

PROP(monkey, "Monkey") {
    const Colour c = "#94582c", face = "#f4cc98";
    tube("M14 -6C52 0 52 -34 40 -42C28 -48 24 -32 35 -30", c, 5);
    WITH(formed(ell(0, -24, 19, 23), c, 5))
        fill(ell(0, -20, 11, 15), face);
    tube("M-10 -6L-24 -18L-24 -2M10 -6L22 -18L22 -2M-15 -38Q-24 -24 -7 -10M15 -38Q24 -24 7 -10", c, 7);
    // Feet and ears are joined into one shape to share a colour and outline. The ears are centred
    // at x 22 either side and the head, 20 wide each way, then covers their inner part.
    form(ell(-27, -1, 7, 3.6) + ell(25, -1, 7, 3.6) + dots({{-22, -61}, {22, -61}}, 8), face, 2, 1.4);
    WITH(formed(ell(0, -60, 20, 19), c, 4))
        fill(dots({{-7, -63}, {7, -63}}, 8.5) + ell(0, -52, 13, 9), face);
    line("M-7 -51Q0 -45 7 -51M-2 -56h.1M2 -56h.1", INK, 1.5);
    eye(-6, -63);
    eye(6, -63);
    form("M-9 -77L-6 -90H7L10 -77Z", RED, 2);
}

PROP(owl, "Owl") {
    const Colour c = "#a87848";
    WITH(formed("M-26 -82L-12 -73Q0 -77 12 -73L26 -82Q34 -50 30 -32Q26 -4 0 -3Q-26 -4 -30 -32Q-34 -50 -26 -82Z", c,
                6)) {
        fill(ell(0, -22, 17, 22), PAPER);
        line("M-11 -30l4 4l4 -4M3 -30l4 4l4 -4M-4 -21l4 4l4 -4M-11 -13l4 4l4 -4M3 -13l4 4l4 -4", c, 1.5);
    }
    // Mirrors by multiplying x by -1 or 1, so the owl's centre line has to stay at x 0.
    for (const double side : {-1, 1}) {
        form(lens({side * 27, -46}, {side * 22, -4}, 15), tone(c, -.35), 2, .8);
        fill(ell(side * 13, -56, 13.5), BONE, 1, OAK);
        fill(ell(side * 12, -56, 8.5), GOLD);
        eye(side * 12, -56, 5);
        // Each foot is two toes 5 apart, and taking off 2.5 centres the pair on 9: the toes fall
        // at 6.5 and 11.5, and at -11.5 and -6.5 on the other side.
        tube(path("M{} -4v5m5 -5v5", side * 9 - 2.5), ORANGE, 3, .6);
    }
    form("M-4 -50H4L0 -39Z", ORANGE, 1, .8);
}

PROP(bat, "Bat") {
    const Colour c = "#6c5484";
    // The wing and ear are written once for positive x and mirrored for the other side. The body
    // follows the loop and hides the wing roots at x 6.
    for (const double side : {-1, 1})
        WITH(mirrored(side)) {
            WITH(formed("M6 -4Q20 -8 28 -26Q50 -20 60 6Q48 -2 41 12Q30 2 23 17Q16 8 6 14Z", c, 3))
                line("M28 -26L41 12M28 -26L23 17", tone(c, .5), 1.2);
            form("M2 -16L11 -29L12 -10Z", c, 1);
        }
    form(ell(0, 7, 10, 15) + ell(0, -9, 12, 10), tone(c, -.2), 3);
    fill(dots({{-5, -10}, {5, -10}}, 3), GOLD);
    fill("M-4 -4l1.5 5l1.5 -5zM1 -4l1.5 5l1.5 -5z", WHITE);
}

PROP(duck, "Duck") {
    form("M-36 -50Q-48 -46 -54 -44Q-50 -37 -32 -41Z", ORANGE, 1.5, .9);
    WITH(formed("M-28 -32Q-44 -6 -22 0H22Q42 -8 46 -34Q30 -26 12 -30Q-4 -34 -12 -32Z", "#d8c8b0", 5))
        fill(ell(-30, -14, 17, 24), "#94502c");
    form("M-6 -22Q12 -30 34 -20Q20 -4 2 -9Q-8 -12 -6 -22Z", "#9a7c60", 3, .8);
    line("M16 -20l-4 9", BLUE, 5);
    form("M-29 -31L-28 -38C-44 -46 -36 -64 -22 -63C-6 -62 -8 -44 -12 -31Z", "#209060", 4);
    // Joins the two ends of the head's open neck, so its end points must follow the head outline
    // if that changes.
    line("M-29 -31Q-20 -28 -12 -31", WHITE, 3);
    eye(-26, -52, 2.6);
}

PROP(pelican, "Pelican") {
    tube("M0 -18V0h-9M12 -18V0h-9", ORANGE, 3.4, .8);
    form("M-6 -84C-4 -100 18 -98 16 -80Q14 -68 6 -58Q34 -58 46 -20Q20 -10 -2 -16C-24 -26 -16 -50 -4 -66Z", "#f4f0ec",
         5);
    // The dark tip is a plain triangle larger than the wing's end, and the wing outline trims it.
    WITH(formed("M2 -46Q30 -56 48 -18Q10 -16 2 -46Z", "#c4ccd8", 3, .8))
        fill("M28 -14L38 -42L54 -14Z", IRON);
    // The pouch goes under the upper bill, which is drawn next and covers its top edge.
    form("M-2 -82L-52 -70Q-36 -50 -16 -58Q-2 -64 -2 -82Z", "#ffb848", 3, .9);
    form("M0 -88L-54 -74L-56 -66L-50 -70L0 -79Z", ORANGE, 1, .9);
    eye(5, -87, 2.4);
}

} // namespace
} // namespace art::scenes
