/*
 * Draws hand tools in three levels of finish, which change both colours and shapes. The axe,
 * pickaxe and hammer start with the haft, lay the head over it and, as a rule, end with a fitting
 * that covers the joint. The machete goes the other way, with the blade first and the handle over
 * its lower end. The helpers take the level and look up their colours through finishOf(), so a
 * tool's parts match.
 */
#include "kit/Icons.h"

namespace art::icons {
namespace {

struct Finish {
    Colour head, handle, grip;
};

// Levels run from 1 to 3. Clamping protects only the table lookups; tests such as `level == 1`
// elsewhere use the number as it is given.
Finish finishOf(int level) {
    const Finish finishes[] = {{"#8e8c98", WOOD, HEMP}, {STEEL, PINE, "#2c6ab0"}, {GOLD, "#7a2c2c", "#1d7f8f"}};
    return finishes[clamp(level, 1, 3) - 1];
}

// Winds from `bottom` up to `top`, which is the smaller y. From 8 to -18 that gives turns at 8,
// 2.5, -3, -8.5 and -14. Higher levels get a knob 8 below, which on a haft is exactly its lower
// end at 16.
void grip(int level, double top, double bottom) {
    for (const double y : range(bottom, top, -5.5))
        tube(path("M-4.5 {}l9 -2.5", y), finishOf(level).grip, 5, .7);
    if (level > 1)
        ball(0, bottom + 8, 7, level == 3 ? GOLD : STEEL);
}

// `top` is the y of the upper end and so is negative. The first level bends more, 2.5 against 1,
// and has a shorter grip.
void haft(int level, double top) {
    const Colour c = finishOf(level).handle;
    WITH(formed(taper({{0, 16}, {0, -10}, {level == 1 ? 2.5 : 1, -44}, {0, top}}, 12, 10), c, 3, 1.4)) {
        fill(lens({-1, -20}, {1, -62}, 1.6, 1.5), tone(c, -.6), .6);
    }
    grip(level, level == 1 ? -6 : -18, 8);
}

/// The working part: rusty, polished or gilded, with a bright line along its cutting edge.
void forged(const Path& shape, const Path& edge, int level) {
    const Colour c = finishOf(level).head;
    WITH(formed(shape, c, 3.5, 1.6, linear({tone(c, .55), c, tone(c, -.3)}, {.7, 1}))) {
        // The same edge is stroked twice. The second stroke is 2.5 narrower, so a dark rim of 1.25
        // remains between the bright edge and the rest of the metal.
        line(edge, tone(c, -.35), 15);
        line(edge, level == 1 ? tone(c, .55) : WHITE, 12.5, .9);
        // The bounds serve to scatter the rust, nine spots at random, on the first level only.
        const Box box = measure([&] { fill(shape, c); });
        for (int i = 0; level == 1 && i < 9; ++i)
            fill(rounded(ring(box.x + rnd(0, box.w), box.y + rnd(0, box.h), 6, 4.5, 7, .4)), "#b4622c", .7);
    }
}

// Binds head and haft around the height y: two crossed ropes on the first level, a plate with a
// stud on the others.
void fitting(int level, double y) {
    if (level == 1) {
        art::rope({{-8, y - 9}, {8, y + 9}}, 5);
        art::rope({{8, y - 9}, {-8, y + 9}}, 5);
        return;
    }
    shiny(rect(-9, y - 14, 18, 28, 4), level == 3 ? BRASS : "#77839c");
    ball(0, y, level == 3 ? 6.5 : 3.5, level == 3 ? RED : BRASS);
}

} // namespace

void axe(int level) {
    haft(level, -88);
    if (level == 1)
        forged("M-13 -80H8Q24 -82 36 -90Q44 -80 43 -72L37 -68L43 -64Q42 -54 36 -46Q24 -58 8 -58H-13Z",
               "M37 -92Q52 -68 37 -44", level);
    else
        for (const double side : {1, -1})
            WITH(mirrored(side)) {
                // The right side is a blade in both cases. The left one is a blade only on the
                // third level; on the second it is a blunt back, which has no edge to brighten.
                if (side > 0 || level == 3)
                    forged("M0 -79H10Q24 -82 32 -98C52 -84 52 -52 30 -38Q26 -56 10 -59H0Z",
                           "M33 -99C54 -84 54 -52 31 -37", level);
                else
                    forged("M0 -78H12L20 -81V-57L12 -60H0Z", "", level);
            }
    fitting(level, -69);
}

void pickaxe(int level) {
    haft(level, -88);
    const Path heads[] = {"M-46 -58Q-30 -86 0 -85Q26 -85 42 -68L36 -60Q20 -69 0 -68Q-26 -69 -46 -58Z",
                          "M-56 -52Q-38 -88 0 -87Q38 -88 56 -52Q32 -70 0 -67Q-32 -70 -56 -52Z",
                          "M-60 -46Q-52 -76 -30 -84L-30 -92L-16 -88L0 -102L16 -88L30 -92L30 -84Q52 -76 60 -46Q34 -70 0 "
                          "-65Q-34 -70 -60 -46Z"};
    // One pair of strokes serves the three heads, as their tips, 46, 56 and 60 out from the
    // middle, all lie under it.
    forged(heads[clamp(level, 1, 3) - 1], "M-62 -44L-46 -58M62 -44L46 -58", level);
    fitting(level, -76);
}

void machete(int level) {
    const Path blades[] = {"M-6 -14L-8 -88Q0 -96 10 -94Q20 -80 17 -64L11 -60L16 -55Q12 -32 8 -14Z",
                           "M-6 -14Q-4 -60 -14 -104Q22 -92 21 -64Q18 -40 8 -14Z",
                           "M-6 -14Q0 -50 -6 -74L-14 -76Q-12 -92 -22 -110Q28 -96 26 -60Q22 -36 9 -14Z"};
    const Path edges[] = {"M10 -14Q22 -60 19 -76T8 -99", "M10 -14Q24 -50 23 -68Q20 -94 -12 -107",
                          "M11 -14Q30 -50 28 -66Q24 -98 -20 -113"};
    // Blades and edges share this index, so the two tables must keep the same order.
    const int index = clamp(level, 1, 3) - 1;
    forged(blades[index], edges[index], level);
    tube("M0 -12V14", finishOf(level).handle, 11, 1.4);
    grip(level, -8, 10);
    if (level == 3)
        tube("M14 -14C30 -8 24 20 4 19", GOLD, 4.5);
    // The guard comes after blade, handle and bow, and covers the place where they meet near y
    // -14.
    tube(level == 1 ? "M-8 -14H10" : "M-14 -12Q0 -17 16 -14", level == 1 ? IRON : BRASS, 6);
    if (level == 3)
        ball(0, -14, 5.5, RED);
}

void hammer(int level) {
    haft(level, -90);
    if (level == 1) {
        WITH(formed("M-30 -84Q0 -89 30 -84Q35 -68 30 -52Q0 -47 -30 -52Q-35 -68 -30 -84Z", "#c8884a", 5, 1.6)) {
            fill(lens({-30, -74}, {14, -76}, 2) + lens({-10, -62}, {32, -63}, 2), OAK, .6);
            tube("M-22 -90Q-26 -68 -22 -46M22 -90Q26 -68 22 -46", finishOf(level).head, 6);
        }
    } else if (level == 2) {
        forged("M-36 -85H-22L-18 -81H10Q34 -82 44 -54Q28 -66 10 -61H-18L-22 -57H-36Q-39 -71 -36 -85Z", "M-40 -86V-56",
               level);
    } else {
        forged("M-40 -94L-24 -90L-20 -85H20L24 -90L40 -94Q46 -71 40 -48L24 -52L20 -57H-20L-24 -52L-40 -48Q-46 -71 -40 "
               "-94Z",
               "M-43 -96Q-49 -71 -43 -46M43 -96Q49 -71 43 -46", level);
        line("M-23 -88V-54M23 -88V-54", "#b8740e", 2);
    }
    // The first hammer has bands around its wooden head instead.
    if (level > 1)
        fitting(level, -71);
}

} // namespace art::icons
