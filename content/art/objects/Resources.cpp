// Trees, plants and stones: what the player clears, and the crags that stay.

#include "objects/Listing.h"

namespace art::town {
namespace {

constexpr Colour BARK = "#96602f";

void shade(double w) {
    spot(w * .22, w * .06, w * 1.1, w * .5, GROUND_SHADOW, .55);
}

void grassAround(double w, int clumps) {
    for (int clump = 0; clump < clumps; ++clump) {
        // Angles from 5 to 175 degrees lie below the centre on screen, so tufts grow only in
        // front; .45 flattens the half circle to the slant of the ground. Called after the object
        // is drawn, it lets the blades overlap its foot.
        const Point p = polar(w, rnd(5, 175));
        tuft(p.x, p.y * .45 + 2, tone(LEAF, rnd(-.1, .3)), rnd(6, 10));
    }
}

// Trees

/// The dappled shadow of a crown, and the dark patch at the foot of its trunk.
void treeShade(double r) {
    WITH(silhouette(2.2, .34, GROUND_SHADOW)) {
        fill(ell(0, 2, r * .3, r * .14) + ell(r * .42, 3, r * .46, r * .2), INK);
        for (Point p : ring(r * .42, 3, r * .52, r * .25, 11, .25))
            fill(ell(p, r * rnd(.1, .2), r * .07), INK);
    }
}

// The boughs come first so that the bole covers where they spring from it. They end 15 per cent
// above its top and count on leaves to hide them: the banyan's end near y = -106, inside a crown
// that reaches down to about -70.
void trunk(double girth, double height, double spread, Colour c = BARK) {
    for (double side : {-1, 1})
        form(taper({{0, -height * .45}, {side * spread * .55, -height * .78}, {side * spread, -height * 1.15}},
                   girth * 1.2, girth * .6),
             c, 2, .7);
    const double g = girth;
    // The outline climbs from the left root, crosses the top and comes down on the right. It is 4g
    // wide between the root tips, 1.7g at .4 of the height and 1.1g at the top. The arguments fill
    // the braces in order, so a new point needs its numbers at the matching place.
    const Path bole = path("M{} 2Q{} -3 {} {}Q{} {} {} {}H{}Q{} {} {} {}Q{} -3 {} 3Q{} 2 {} 7Q{} 2 {} 2Z", -g * 2,
                           -g * .8, -g * .9, -height * .4, -g * .4, -height * .7, -g * .5, -height, g * .6, g * .6,
                           -height * .7, g * .8, -height * .4, g * .9, g * 2, g * .7, g * .1, -g * .6, -g * 2);
    WITH(formed(bole, c, g * .5, .8)) {
        for (int furrow = 0; furrow < g; ++furrow) {
            const Point p{jit(g * .8), -rnd(0, height * .7)};
            fill(lens(p, p + Point{jit(2), -rnd(10, 22)}, 1.2, jit(2)), tone(c, -.6), .6);
        }
    }
}

/// Clumps of leaves filling a dome, with blossom or fruit dotted over each.
void crown(Point centre, double rx, double ry, double clump, Colour c,
           const std::function<void(Point)>& ornament = {}) {
    // The ring is drawn in by about the size of a clump, so that the leaves end near rx and ry;
    // both radii must be larger than that. The number of clumps follows the width: rx 48 with
    // clump 21 gives 6, rx 98 with clump 29 gives 10.
    Points clumps = ring(centre.x, centre.y, rx - clump, ry - clump * .7, static_cast<int>(3 * rx / clump), .24);
    // Clumps lower on the screen are nearer and must be painted later. The inner ones are added
    // after sorting, because they bulge towards the viewer and belong on top.
    std::ranges::sort(clumps, {}, &Point::y);
    for (Point p : ring(centre.x - 2, centre.y - ry * .22, (rx - clump) * .45, (ry - clump * .7) * .35,
                        rx > clump * 2.6 ? 5 : 2, .2))
        clumps.push_back(p);
    for (Point p : clumps) {
        const Point off = p - centre;
        // Light comes from the upper left: a clump half way out in both directions on that side is
        // lightened by .11 + .15 = .26, and its opposite is darkened as much.
        foliage(p, clump * rnd(.92, 1.1), tone(c, -off.x / rx * .22 - off.y / ry * .3), 9.5);
        if (ornament)
            for (Point q : ring(p.x, p.y, clump * .55, clump * .4, 3, .6))
                ornament(q);
    }
}

void coconutPalm(double height, double lean, double size, Colour c) {
    // The trunk reports where it ends, so the crown follows any height or lean. A lean of 20 tilts
    // it by 5 degrees.
    const Point top = palmTrunk(height, lean, 7.5 * size + .6);
    WITH(at(top, size, lean * .25))
        palmCrown(c);
}

void bananaTree() {
    treeShade(44);
    form(taper({{0, 2}, {2, -30}, {0, -60}}, 14, 8), "#9ab848", 3, .7);
    form("M-8 2Q-6 -18 -3 -28Q3 -14 8 3Q0 7 -8 2Z", "#b08a48", 2, .6);
    WITH(at(0, -58)) {
        for (const auto [angle, droop] : {Point{255, .12}, {292, .14}, {215, .3}, {325, .3}})
            frond(angle, 54, "#3aa648", droop, .2, 3);
        line("M2 2Q14 4 13 34", "#5a7a28", 2);
        // Rows start at the bottom and each row starts with its outer fruit, so upper rows overlap
        // lower ones and the middle fruit ends up on top. x also spreads them: at -7 a fruit leads
        // from x = 10.9 out to 3.9.
        for (double y : {24, 17, 10})
            for (double x : {-7., 7., -2.5, 2.5})
                fill(lens({13 + x * .3, y + 5}, {13 + x * 1.3, y - 6}, 3.6, x * -.4), tone("#ffd83a", -x * .03), 1,
                     "#8a6a10", .6);
        form(lens({13, 30}, {13, 43}, 7), "#a03060", 1.5, .5);
        for (const auto [angle, droop] : {Point{178, .48}, {358, .4}, {135, .5}})
            frond(angle, 50, "#8ad43a", droop, .21, 3);
    }
    grassAround(9, 3);
}

void fan(double r, Colour c) {
    // From the outside inwards, so that the upright middle leaf covers the bases of the others.
    // Subtracting 90 makes an angle of 0 point up, since y grows downwards.
    for (double angle : {-75, 75, -50, 50, -25, 25, 0})
        fill(lens({0, 0}, polar(r, angle - 90), r * .3), tone(c, -angle / 300 + jit(.06)), 1, tone(c, -.7), .6);
}

void fanPalm() {
    treeShade(40);
    const Point top = palmTrunk(68, -5, 8);
    fill(ell(top + Point{0, -4}, 22, 20), "#14604c");
    // The last two angles point almost straight down. Their fans get next to no stalk and a
    // smaller radius, and coming last they cover the top of the trunk. The green is brightest near
    // -25 degrees and darkens away from there.
    for (double angle : {-115, 115, -78, 78, -38, 38, 0, -160, 165})
        WITH(at(top, 1, angle + jit(6))) {
            const double stalk = abs(angle) > 150 ? -2 : 17;
            line(path("M0 0V{}", -stalk), "#3a7a30", 2);
            WITH(at(0, -stalk))
                fan(abs(angle) > 150 ? 22 : 27, tone("#38b070", .2 - abs(angle + 25) / 330));
        }
    grassAround(9, 3);
}

void banyan() {
    treeShade(96);
    for (double x : {-58, 52, -36, 34})
        form(taper({{x + jit(4), abs(x) < 40 ? 14. : -4.}, {x + jit(5), -40}, {x * .85, -96}}, 9, 5), "#a87a48", 2, .7);
    trunk(19, 92, 52, "#a87a48");
    // These thin roots end 36 to 62 above the ground and hang free. Their upper ends vanish under
    // the crown, which is drawn next.
    for (double x : range(-76, 80, 13))
        line(curve({{x, -100}, {x + jit(3), -70}, {x + jit(3), -rnd(36, 62)}}), "#6e5a2a", 1.3);
    crown({0, -126}, 98, 56, 29, "#2f9a48");
    grassAround(42, 9);
}

void baobab() {
    treeShade(84);
    const Colour c = "#c08a62";
    // 62 - abs(x) is 0 or 2 for the outer boughs and about 35 for the inner ones, which therefore
    // rise higher, to about -155 instead of -134. The bunches of leaves below are placed by hand
    // near these tips, so the two lists have to change together.
    for (double x : {-62, 60, -26, 28})
        form(taper({{x * .2, -92}, {x * .7, -116 - (62 - abs(x)) * .3}, {x, -134 - (62 - abs(x)) * .6}}, 20, 7), c, 3,
             .8);
    WITH(formed(
             "M-42 6Q-30 -2 -34 -40Q-34 -80 -19 -106H19Q36 -80 34 -40Q31 -2 44 6Q26 10 18 17Q0 12 -14 18Q-24 9 -42 6Z",
             c, 12, .9)) {
        for (double x : range(-28, 30, 8))
            fill(lens({x * 1.05, 10 - rnd(0, 24)}, {x * .7, -rnd(56, 100)}, 1.6, x * -.2), tone(c, -.55), .55);
        form(ell(-6, -42, 6, 10), "#4a2414", 0, 1.4);
    }
    for (Point p : {Point{-26, -162}, {30, -164}, {-64, -140}, {62, -140}, {2, -150}})
        WITH(at(p, 1, 0, .72))
            foliage({}, 31, "#8ac034", 9.5);
    grassAround(42, 9);
}

void listTrees(Library& lib) {
    listPlain(lib, "t_1", [] {
        treeShade(50);
        coconutPalm(104, 13, .84, "#74c82c");
        grassAround(9, 4);
    });
    listPlain(lib, "t_2", [] {
        treeShade(56);
        WITH(at(4, -3))
            coconutPalm(112, 20, .72, "#58b830");
        WITH(at(-5, 3))
            coconutPalm(70, -22, .66, "#94d234");
        grassAround(12, 4);
    });
    listPlain(lib, "t_3", bananaTree);
    listPlain(lib, "t_4", [] {
        treeShade(52);
        trunk(7, 52, 20);
        crown({0, -78}, 48, 40, 21, "#3fa338", [](Point p) {
            if (chance(.45))
                form(ell(p, 3, 3.8), "#ffa428", 1.5, .5);
        });
        grassAround(12, 4);
    });
    listPlain(lib, "t_8", [] {
        treeShade(54);
        trunk(6, 58, 26, "#8a6448");
        // Each spot gets a green clump and then, 9 higher, a smaller blossoming one, so that green
        // shows only underneath.
        for (Point p : {Point{4, -98}, {-27, -80}, {30, -76}, {-2, -70}}) {
            foliage(p + Point{0, 6}, 22, "#3f9a3c", 9.5);
            foliage(p + Point{-1, -3}, 19, tone("#f8643a", -p.x / 200), 8);
            for (Point bloom : ring(p.x, p.y - 3, 11, 7, 5, .5))
                flower(bloom.x, bloom.y, 2.4, "#ffc86a");
        }
        for (Point p : ring(4, 3, 20, 8, 7, .6))
            fill(ell(p, 2, 1.1), "#f2582e");
    });
    listPlain(lib, "t_9", fanPalm);
    listPlain(lib, "t_5_2x2", banyan);
    listPlain(lib, "t_6_2x2", baobab);
    listPlain(lib, "t_7_2x2", [] {
        treeShade(92);
        for (Point p : ring(6, 6, 44, 19, 34, .7))
            fill(ell(p, 2.4, 1.3), "#c8a0f0");
        trunk(13, 90, 44, "#7a5440");
        crown({0, -124}, 90, 56, 27, "#a878e0", [](Point p) { flower(p.x, p.y, 2.8, "#f0dcff"); });
        grassAround(26, 6);
    });
}

// Plants

/// Long narrow leaves from one root, `spread` degrees to either side.
void spray(int count, double length, double width, double spread, Colour c, double bend = 0) {
    for (int n = 0; n < count; ++n) {
        // n / 2 * 2 is whole-number division, so leaves come in pairs from the outside inwards.
        // With 10 leaves, out is -1, 1, -.8, .8 and so on to -.2 and .2, before the jitter. The
        // upright leaves near the middle are thus painted over the flatter ones.
        const double out = (1 - static_cast<double>(n / 2 * 2) / count) * (n % 2 ? 1 : -1) + jit(.08);
        const Colour green = tone(c, -out * .22 + jit(.1) + .15 * n / count);
        fill(lens({out * 4, 1}, polar(length * rnd(.85, 1.1), -90 + out * spread), width, -out * bend),
             linear({tone(green, .3), tone(green, -.25)}), 1, tone(c, -.75), .6);
    }
}

void stalks(int count, double spread, double height, const Draw& head) {
    // The tops are spread evenly, but each stem starts at only .3 of its top's x, so they gather
    // towards one root. A head leans outwards with its stem: by 16 degrees when its x is 20.
    for (double t : steps(count - 1)) {
        const Point top{lerp(-spread, spread, t) + jit(2), -height * rnd(.72, 1)};
        line(path("M{} 0Q{} {} {} {}", top.x * .3, top.x * .5, top.y * .6, top.x, top.y), "#3a8a30", 1.4);
        put(head, top.x, top.y, 1, top.x * .8);
    }
}

void bamboo(int count, double spread, double height) {
    Points feet = ring(0, 0, spread * .7, spread * .34, count, .5);
    // Canes whose feet are lower on the screen stand nearer and must be painted later.
    std::ranges::sort(feet, {}, &Point::y);
    for (Point foot : feet) {
        const Point top = foot + Point{foot.x * .7 + jit(3), -height * rnd(.65, 1)};
        const Colour c = tone("#a4cc44", jit(.15));
        tube(segment(foot, top), c, 3.6, .6, BUTT);
        for (double t : range(.15, 1, .17)) {
            const Point joint = lerp(foot, top, t);
            line(path("M{} {}h4.400", joint.x - 2.2, joint.y), tone(c, -.7), 1);
            // The test of t inside the loop's condition keeps the lower half bare: up to .5 the
            // loop does not run, and above that each joint gets two leaves.
            for (int n = 0; t > .5 && n < 2; ++n)
                fill(lens(joint, joint + Point{pick({-1, 1}) * rnd(9, 17), jit(8) - 2}, 3.4, jit(2)),
                     tone(LEAF, jit(.25) + .1), 1, "#2a6a28", .5);
        }
    }
}

// Each Box holds a pad's place, scale and angle, not a rectangle. A pad is drawn upright from a
// foot at the origin, so that at() can both plant and tilt it. The three with y below 0 carry a
// fruit; the two lower ones are painted last, in front of them.
void pricklyPear() {
    for (Box pad : {Box{-13, -22, .8, -38}, {12, -22, .85, 30}, {-1, -26, .75, -4}, {-6, 1, 1.05, -16}, {8, 3, .9, 26}})
        WITH(at(pad.x, pad.y, pad.w, pad.h)) {
            form("M0 0C-16 -8 -13 -27 0 -27C13 -27 16 -8 0 0Z", "#5cb060", 3, .8);
            fill(dots(ring(0, -15, 5.5, 7, 6, .2), .7), BONE);
            if (pad.y < 0)
                ball(jit(4), -28, 3.2, "#f0487a", .6);
        }
}

// The name it builds has no size suffix, so a plant takes one square. The width sizes only the
// shadow, which comes first so that the leaves cover it; it does not scale or limit the drawing.
void listPlant(Library& lib, int number, double width, Draw draw) {
    listPlain(lib, "p_" + to_string(number), [=] {
        WITH(at(0, 4)) {
            shade(width);
            draw();
        }
    });
}

void listPlants(Library& lib) {
    listPlant(lib, 1, 28, [] { put([] { fern(); }, 0, -4, 1.2); });
    listPlant(lib, 2, 27, [] { broadleaf(); });
    listPlant(lib, 3, 28, [] { bush(LEAF, "#ff6a8a", 23); });
    listPlant(lib, 4, 31, [] {
        foliage({9, -22}, 19, "#1f8a58", 11);
        foliage({-11, -14}, 18, "#38a04c", 11);
        foliage({10, -7}, 14, "#4aac44", 11);
    });
    listPlant(lib, 5, 26, [] {
        spray(10, 36, 8, 82, "#58b8a0");
        spray(5, 22, 7, 50, "#7cd0b0");
    });
    listPlant(lib, 6, 26, [] {
        spray(8, 38, 10, 62, "#2f9a58", 4);
        stalks(3, 17, 48, [] {
            for (double angle : {-110, -80, -50})
                fill(lens({}, polar(13, angle), 3.6), ORANGE, 1, "#a04010", .5);
            fill(lens({-2, 1}, {13, -2}, 3.6), "#6a48c8", 1, "#30206a", .5);
        });
    });
    listPlant(lib, 7, 22, [] {
        spray(14, 30, 2.6, 48, "#6cbc48", 3);
        stalks(9, 22, 42, [] { flower(0, 0, 4.2, "#78b4ff"); });
    });
    listPlant(lib, 8, 24, [] {
        // The stalks come before the spray here, so that the leaves hide where they start.
        stalks(5, 17, 42, [] { form(lens({0, 4}, {2, -17}, 7, 2), "#fbeccb", 1.5, .4); });
        spray(18, 33, 3, 74, "#a8c444", 7);
    });
    listPlant(lib, 9, 26, [] { bush("#6ab82e", "#ffd83a", 21); });
    listPlant(lib, 10, 27, [] {
        spray(10, 34, 11, 84, "#8a3a78", 3);
        spray(6, 24, 9, 56, "#e0486a", 2);
    });
    listPlant(lib, 11, 22, pricklyPear);
    listPlant(lib, 12, 24, [] {
        spray(12, 30, 5, 86, "#4aa850", 4);
        WITH(formed(ell(0, -17, 8, 11), "#f0a828", 3, .7))
            line("M-9 -26l18 14M-9 -19l18 14M-9 -12l18 14M9 -26l-18 14M9 -19l-18 14M9 -12l-18 14", "#a06010", .7);
        WITH(at(0, -27))
            spray(6, 15, 4, 46, "#58b848");
    });
    listPlant(lib, 13, 28, [] {
        for (Point top : {Point{-4, -34}, {15, -26}, {-19, -20}, {5, -12}}) {
            line(path("M0 0Q0 {} {} {}", top.y, top.x, top.y), "#3a8a30", 1.8);
            // The leaf is drawn round the end of its stem, so at() has to come before the outline.
            // The tilt swings its tip outwards: a stem ending at x = 15 turns it by -33 degrees.
            WITH(at(top, 1, -top.x * 2.2),
                 formed("M0 -6C-14 -20 -22 4 0 20C22 4 14 -20 0 -6Z", tone("#2fa060", top.y / -140 - .1), 3, .7))
                line("M0 -5V17M0 0l-9 -5M0 0l9 -5M0 7l-9 -3M0 7l9 -3", "#b8e890", .8);
        }
    });
    listPlant(lib, 14, 24, [] {
        stalks(7, 21, 30, [] {
            for (double y : range(0, 15, 3))
                fill(ell(jit(.6), -y, 3.6 - y * .15, 2.2), tone("#a070e0", y / 36), 1, "#5a3898", .4);
        });
        spray(12, 21, 5, 82, "#5aa860", 2);
    });
    listPlant(lib, 15, 30, [] {
        bamboo(11, 22, 92);
        grassAround(18, 6);
    });
    listPlant(lib, 16, 36, [] {
        foliage({0, -30}, 25, "#1a6a50", 10);
        for (double x : {-22, 20, 9}) {
            // The cane rises and then arches away from the middle: for x = 20 it leads from x = 6
            // to 34. Its leaves sit on the same points, so they follow any change of the curve.
            const Points cane = spline({{x * .3, -24}, {x * .7, -52}, {x * 1.4, -48}, {x * 1.7, -30}}, 6);
            tube(poly(cane, false), "#8a5a3a", 1.4, .4);
            for (Point p : cane)
                fill(lens(p, p + polar(7, rnd(180, 360)), 4), "#3a9a50", 1, "#1a5a38", .5);
        }
        foliage({-14, -13}, 19, "#26804a", 10);
        foliage({15, -11}, 19, "#1f7448", 10);
        for (Point p : ring(0, -20, 20, 12, 11, .6))
            ball(p, 2.6, pick<Colour>({"#c02858", "#582878"}), .4);
    });
}

// Stones

void lump(double x, double y, double w, double h, Colour c = ROCK, bool moss = false) {
    WITH(at(x, y))
        boulder(w, h, tone(c, jit(.06)), moss);
}

// The grass comes last so that it overlaps the stone's foot. The width is given by hand and not
// read from the name, so it has to be kept in step with the drawing. It also sets the number of
// tufts: 4 for 27, 25 for 150.
void listStone(Library& lib, const std::string& name, double width, Draw draw) {
    listPlain(lib, name, [=] {
        shade(width);
        draw();
        grassAround(width * .95, static_cast<int>(width / 6));
    });
}

void skullRock() {
    const Colour c = "#cfc2ae", hollow = "#2e1c38";
    // Painted from back to front: the lumps behind, the skull, then the stones and plants at its
    // feet. A new lump has to be put in where its depth belongs, or it will cover something
    // nearer.
    lump(52, -24, 62, 104, ROCK, true);
    lump(-84, -6, 50, 84, ROCK, true);
    lump(122, 4, 46, 58);
    WITH(at(-6, 26)) {
        WITH(formed(rounded({{-48, 4},
                             {-54, -44},
                             {-78, -66},
                             {-80, -124},
                             {-44, -166},
                             {30, -170},
                             {74, -130},
                             {76, -68},
                             {52, -44},
                             {46, 8},
                             {0, 16}},
                            .22),
                    c, 16, 1)) {
            // The shading runs past the outline, to x = 90 where the head ends at 76, and relies
            // on the scope to cut it off. The holes and teeth wait until that scope has closed and
            // bring their own edges.
            fill("M34 -172L50 -120L44 -70L30 -40L30 20H90V-172Z", tone(c, -.6), .45);
            fill("M-80 -124L-44 -168L30 -172L22 -142L-40 -132Z", tone(c, .6), .6);
            line("M8 -170l-8 18l10 10l-7 16M-78 -84l14 6l4 12M60 -70l-14 8", tone(c, -.8), 1.6, .8);
        }
        for (const Points& hole : {Points{{-62, -112}, {-22, -104}, {-18, -78}, {-42, -68}, {-62, -82}},
                                   {{4, -104}, {44, -114}, {48, -82}, {26, -68}, {2, -78}},
                                   {{-9, -76}, {3, -52}, {-9, -55}, {-21, -52}}})
            fill(rounded(hole, .3), linear({hollow, "#54385a"}), 1, tone(c, -.6), 2);
        fill("M-38 8Q-42 -36 -8 -38Q30 -36 26 12Z", linear({hollow, "#4a3050"}));
        for (double x : {-31, -15, 1, 17})
            form(rounded({{x - 7, -42}, {x + 8, -42}, {x + 6, -20 + jit(3)}, {x - 5, -21}}, .25), c, 2, .7);
        put([] { bush("#3f9a3c", NONE, 17); }, -40, -152);
    }
    lump(-120, 24, 40, 40);
    lump(76, 46, 38, 40);
    lump(-62, 58, 26, 24);
    lump(18, 74, 20, 15);
    put([] { fern(); }, -88, 52);
    put([] { broadleaf(); }, 122, 38, .9);
}

void springCrag() {
    const Colour c = "#a09c98";
    // The palm's foot at y = -92 is lower than the top of the next lump, at about -120, which is
    // painted over it and hides it.
    put([] { coconutPalm(70, 14, .7, "#74c82c"); }, 52, -92);
    lump(56, -8, 66, 112, c, true);
    lump(-88, -14, 52, 88, c, true);
    lump(-20, 4, 64, 158, c, true);
    lump(116, 26, 44, 56, c, true);
    fill(rounded(ring(-38, 40, 58, 24, 12, .1)), radial({"#b0f5e8", "#28c0d8"}), 1, "#5a6a68", 2);
    WITH(formed("M-42 -108Q-28 -114 -14 -108Q-20 -60 -14 34Q-38 42 -60 32Q-56 -60 -42 -108Z", "#6fdcec", 3, .5)) {
        for (int streak = 0; streak < 22; ++streak) {
            const Point p{rnd(-56, -16), rnd(-112, 20)};
            fill(lens(p, p + Point{-2, rnd(20, 46)}, 2), WHITE, .75);
        }
    }
    // The foam covers the line where the fall meets the pool. The stones after it stand along the
    // pool's front rim, near y = 64, so they have to follow the water.
    for (Point p : ring(-37, 34, 22, 5, 14, .4))
        fill(ell(p, rnd(4, 8), rnd(3, 5)), WHITE, .92);
    lump(-112, 24, 32, 36, c);
    lump(44, 48, 36, 44, c, true);
    for (Point p : {Point{-86, 56}, {-52, 68}, {-14, 68}})
        lump(p.x, p.y, 15, 12, c);
    put([] { fern(); }, 84, 56);
    put([] { bush(LEAF, "#ff6a8a", 17); }, 16, 78);
}

void saltCrag() {
    const Colour c = "#b8aec0";
    lump(-8, -12, 66, 84, c);
    put([] { crystals(104); }, -4, -66);
    lump(66, 12, 48, 56, c);
    lump(-70, 14, 46, 48, c);
    put([] { crystals(48, "#ffd0ec"); }, 68, -30);
    // Planted before the two lumps in front, which cover its roots.
    put([] { crystals(54); }, -30, 30);
    lump(16, 46, 34, 30, c);
    lump(-52, 48, 18, 14, c);
    sparkle(-8, -150, 11);
    sparkle(74, -68, 7);
}

void listStones(Library& lib) {
    listStone(lib, "s_1", 27, [] { rock(25, 30); });
    listStone(lib, "s_2", 25, [] {
        lump(-6, -1, 19, 19, "#c4b49c");
        lump(15, 5, 11, 11, "#c4b49c");
        lump(-3, 11, 7, 5, "#c4b49c");
    });
    listStone(lib, "s_9", 28, [] { rock(26, 36, true, "#a0a498"); });
    listStone(lib, "s_10", 27, [] {
        lump(10, -3, 15, 19, "#d8a070");
        lump(-8, 3, 17, 28, "#e0ac78");
        lump(13, 10, 9, 8, "#d8a070");
    });
    listStone(lib, "s_11", 32, [] {
        rock(30, 52, false, "#8c8ca4");
        for (Point p : {Point{-10, -30}, {2, -20}, {-6, -12}, {19, -22}, {14, 2}})
            form(rounded(ring(p.x, p.y, 3.4, 2.6, 5, .3), .2), GOLD, 1, .5);
    });
    // Piled from the bottom up, each stone smaller and painted over the one beneath it; the last
    // lies beside the pile.
    listStone(lib, "s_12", 24, [] {
        for (Box slab : {Box{0, 4, 21, 12}, {-1, -8, 16, 10}, {2, -18, 11, 9}, {0, -27, 6, 7}, {19, 11, 6, 5}})
            lump(slab.x, slab.y, slab.w, slab.h, "#c8c0b8");
    });
    listStone(lib, "s_13", 26, [] {
        for (Box pillar : {Box{3, -5, 10, 46}, {-12, 0, 9, 32}, {15, 3, 9, 24}, {0, 9, 9, 15}})
            lump(pillar.x, pillar.y, pillar.w, pillar.h, "#8890a4");
    });
    listStone(lib, "s_14", 26, [] {
        lump(-3, 0, 21, 20, "#b8aec0");
        put([] { crystals(27); }, 2, -12);
        lump(15, 9, 9, 8, "#b8aec0");
    });
    listStone(lib, "s_6_2x2", 62, [] { rock(60, 88, true); });
    listStone(lib, "s_7_2x2", 60, [] {
        lump(20, -4, 30, 106, "#d8a070");
        lump(-22, 6, 30, 66, "#e0ac78");
        lump(42, 16, 20, 28, "#d8a070");
        lump(2, 26, 20, 18, "#e0ac78");
    });
    listStone(lib, "s_8_3x2", 76, [] {
        lump(-38, -14, 36, 58, "#9aa0ac", true);
        lump(8, 2, 40, 76, "#9aa0ac");
        lump(54, 22, 30, 38, "#9aa0ac", true);
        lump(-46, 12, 22, 20, "#9aa0ac");
        lump(6, 32, 18, 14, "#9aa0ac");
    });
    listStone(lib, "s_4_3x3", 92, [] {
        lump(44, -4, 34, 96);
        lump(-46, 8, 36, 104);
        // The capstone's foot at -88 is lower than the tops of the two pillars, at about -100 and
        // -96, so it sits on them without a gap. It has to be painted after both.
        WITH(at(-2, -88, 1, -5))
            boulder(78, 34, tone(ROCK, .08), true);
        lump(74, 18, 24, 30);
        lump(-74, 26, 22, 22);
        lump(22, 40, 20, 16);
        put([] { fern(); }, -18, 40, .9);
    });
    listStone(lib, "s_5_4x4", 112, saltCrag);
    listStone(lib, "s_15_5x4", 136, springCrag);
    listStone(lib, "s_3_5x5", 150, skullRock);
}

LIBRARY("objects") {
    listTrees(lib);
    listPlants(lib);
    listStones(lib);
}

} // namespace
} // namespace art::town
