// Fences, statues and ornaments, each on one square. Fences run along x and meet their neighbours.

#include "objects/parts/Creatures.h"
#include "objects/parts/Hull.h"

namespace art::town {
namespace {

// Half a square. Fences reach from -EDGE to EDGE, which is where the next square begins.
constexpr double EDGE = SQUARE / 2;

// Fences

void bambooFence() {
    // Starts half a step inside the square, so that two neighbours do not put two canes on the
    // same spot.
    for (double x : range(-EDGE + 2.4, EDGE, 4.8)) {
        const double height = 27 + jit(3.5);
        const Colour c = tone("#a4cc44", jit(.16));
        tube(outline({{x, 0, 0}, {x, 0, height}}, false), c, 4.2, .5, BUTT);
        // The pale cut end is drawn after its cane, whose flat end it hides.
        fill(ell(project({x, 0, height}), 2.1, 1.2), "#f0e8a8", 1, tone(c, -.6), .5);
        line(outline({{x - 1, 1, height * .5}, {x + 1, -1, height * .5}}, false), tone(c, -.7), .9);
    }
    // The rails lie at y 2.5, in front of the canes at 0, and so are drawn after them. The crossed
    // lashings at y 3 come last and seem to tie both together.
    for (double z : {7, 19}) {
        beam({-EDGE, 2.5, z}, {EDGE, 2.5, z}, 2.4, "#d8c060");
        for (double x : {-14, 0, 14})
            line(outline({{x - 1.5, 3, z - 2}, {x + 1.5, 3, z + 2}}, false) +
                     outline({{x - 1.5, 3, z + 2}, {x + 1.5, 3, z - 2}}, false),
                 OAK, .9);
    }
}

void ropeRail() {
    auto swag = [](double from, double to, double zFrom, double zTo) {
        // A level rope sags by 7 in the middle, a sloping one only by 2. From 11 to 18 the middle
        // is at 14.5 - 2 = 12.5, still above the low end, so the lowest point falls on the edge of
        // the square.
        rope({project({from, 0, zFrom}), project({(from + to) / 2, 0, (zFrom + zTo) / 2 - (zFrom == zTo ? 7 : 2)}),
              project({to, 0, zTo})},
             3.2);
    };
    auto bollard = [](double x) {
        const Patch side = drum({x, 0, 0}, 25, 4);
        boards("#a86a38", 3)(side);
        fill(disc({x, 0, 25}, 4), "#f8d894", 1, OAK, .7);
        for (double v : {.62, .74})
            rope({side(0, v), side(.5, v), side(1, v)}, 2.8);
    };
    // The outer ends are both at height 11, so the ropes of neighbouring squares meet. Drawing
    // from left to right lets each post cover the end of the rope that arrives, while the rope
    // that leaves is drawn over the post.
    swag(-EDGE, -12, 11, 18);
    bollard(-12);
    swag(-9, 12, 18, 18);
    bollard(12);
    swag(15, EDGE, 17, 11);
}

void hibiscusHedge() {
    // The function is run for the faces of the block, and p.lit() shades the leaves to suit the
    // face they grow on.
    slab({-EDGE, -6, EDGE, 6}, 0, 22, [](const Patch& p) {
        fill(p.cell(), tone("#2f9a48", p.lit() - .45));
        // A shadow needs nothing but the filled face, so the leaves are skipped.
        if (castingShadow())
            return;
        // The number of leaves follows the area of the face, so large and small faces are equally
        // dense.
        for (int n = 0; n < p.width() * p.height() / 7; ++n) {
            const Point root = p(rnd(), rnd(.1, 1));
            const double k = p.lit() + jit(.2);
            fill(lens(root, root + polar(5.5, rnd(20, 160)), 3.6), tone("#46ac44", k), 1, tone("#2f9a48", k - .4), .4);
        }
    });
    // Of the two blooms at a place, one sits just before the front face, which is at y 6, and the
    // other just above the top at 22.
    for (double x : range(-20, 24, 8))
        for (Vec bloom : {Vec{x + jit(2), 7, rnd(5, 18)}, Vec{x + jit(4), jit(4), 23}})
            prop([] { flower(0, 0, 4, "#f0384a"); }, bloom, .75);
}

void harbourWall() {
    const Walls walls = block({-EDGE, -5, EDGE, 5}, 0, 18, stones(STONE, 6.5));
    // The coping stones start where the wall ends at 18, and stand out by 1.5 in front and behind.
    for (double x : range(-EDGE, EDGE, 12))
        slab({x, -6.5, x + 12, 6.5}, 18, 22, painted(tone("#ddd2c0", jit(.07))));
    mount(walls.left, .5, .66, 1, [] {
        hoop(0, 4, 4, IRON, 1.6);
        ball(0, 0, 1.8, IRON, .4);
    });
    ivy(walls.left, .14, 9);
}

// Ornaments

void rumBarrels() {
    cask({-7, -10, 0}, 1.55);
    cask({12, -2, 0}, 1.2);
    lyingCask({-6, 12, 8}, {0, 9, 0}, 8);
    // Has the same x and y as the smaller cask, so that it stands on its lid.
    prop(props::tankard, {12, -2, 19}, .14);
}

void flowerDinghy() {
    constexpr Hull DINGHY{52, 12, 11};
    rowboat(DINGHY, "#3f94dc", [] {
        for (const auto& [x, bloom] : {std::pair<double, Colour>{-15, "#ffd83a"}, {-3, "#ff6a8a"}, {10, WHITE}})
            shrub({x, 0, 10}, bloom, 10.5);
    });
    beam({-16, 19, 1}, {14, 17, 1}, 1.8, PINE);
    // The blade continues the line of the shaft, which drops 2 in y over 30 in x: that gives 17.3
    // at x 10 and 16.7 at x 19. If one beam is moved, the other has to follow.
    beam({10, 17.3, 1}, {19, 16.7, 1}, 4, PINE);
}

void harbourLantern() {
    prop([] { rock(16, 13); }, {2, -2, 0}, .7);
    const Point foot = project({2, 2, 0});
    // From here on the numbers are flat picture coordinates around the foot, with negative y
    // pointing up, and no longer positions on the square.
    WITH(at(foot)) {
        form(taper({{4, 2}, {8, -20}, {3, -42}, {4, -60}, {-6, -70}, {-17, -66}}, 7, 3.4), WOOD, 2, .7);
        rope({{3, -26}, {7, -24}, {11, -26}}, 2.6);
        line("M-15 -66v6", IRON, 1.2);
        put(props::lantern, -15, -34, .27);
    }
    // The position is on the square again, unlike the drawing above, and so the glow is placed
    // separately from the lantern. Both must be moved together.
    afterwards({-6, 9, 46}, [] { spot(0, 0, 20, 20, "#ffe08a", .45); });
}

void parasolAndDeckchair() {
    for (double x : {-8, 8})
        beam({x, -9, 0}, {x, 6, 12}, 1.8, PINE);
    // A curved surface: u runs across the seat, v from the front edge to the top of the back. At v
    // 0 it is at y 18 and height 8, at v 1 at y -8 and height 28, where the side rails end. The
    // sine makes it hang between them: at v .25 the height is only about 4.5.
    const Patch sling([](double u, double v) {
        return Vec{-7.5 + 15 * u, 18 - 26 * v, 8 + 20 * v * v - 9 * std::sin(PI * v) * (1 - v)};
    });
    stripes(BLUE, BONE, 5)(sling.litAs(0));
    // Drawn after the cloth so that the frame lies over its edges; the two props at the start of
    // the function have to be behind it.
    for (double x : {-8, 8}) {
        beam({x, 14, 0}, {x, -8, 28}, 1.8, PINE);
        beam({x, 19, 8}, {x, -2, 2}, 1.8, PINE);
    }
    parasol({2, -16, 0}, 50, 22, stripes(RED, BONE, 10));
    ball(project({17, 10, 4}), 5, "#96602a", .6);
    fill(ell(project({17, 10, 7.5}), 3.4, 1.6), WHITE);
    line(outline({{17, 10, 8}, {18, 9, 16}, {21, 6, 17}}, false), "#ff6a8a", 1.2);
}

void wishingWell() {
    // The far post is drawn before the wall, which hides its lower part. The near one comes later
    // and for that reason starts at the rim, at height 16, since a longer one would be painted
    // over the stones.
    post(-14, 0, 46, 3.2, WOOD);
    turret({}, 16, 15, stones(STONE, 6));
    fill(disc(up(16), 15.5), "#ddd2c0", 1, tone(STONE, -.6), .7);
    // The water is a smaller disc on the same level as the rim, which leaves a stone ring 4.5 wide
    // around it.
    fill(disc(up(16), 11), linear({"#14507a", "#38c0e0"}), 1, tone(STONE, -.6), .7);
    beam({-14, 0, 33}, {18, 0, 33}, 2.6, PINE);
    stay(up(33), up(24));
    prop(props::bucket, up(16), .13);
    beam({14, 0, 16}, {14, 0, 46}, 3.2, WOOD);
    tube(outline({{18, 0, 33}, {18, 0, 27}, {23, 0, 27}}, false), IRON, 1.3, .4);
    // The eaves are at 48, just above the posts, which end at 46. The roof comes after the posts
    // and the crank so that it covers what lies behind it.
    gable({-14, -9, 14, 9}, 48, 15, ALONG_X, {shingles(ROOF_RED, 6), OAK, 4}, boards(PINE, 5));
    shrub({-10, 17, 0}, "#ffd83a", 6);
}

void parrotPerch() {
    slab(about(0, 0, 9), 0, 5, planks(WOOD, 5));
    // Starts on top of the base, which is 5 high.
    beam(up(5), up(24), 5);
    WITH(across({0, 3, 25}, {.35, 1, 0}))
        put(props::helm, 0, 0, .36);
    prop(props::parrot, {0, 3, 40}, .4);
    litter({12, 12, 0}, 5, STRAW, 6);
}

void salutingGun() {
    slab(about(0, 0, 20), 0, 3, planks(WOOD, 6));
    // The shot and the gun stand at height 3, the upper side of the planks.
    shot({9, -11, 3}, 2.9);
    gun({-7, 0, 3}, 90, 1.25, BRONZE);
}

void treasureHeap() {
    prop([] { form("M-60 0Q-30 -22 0 -24Q34 -22 60 0Q0 30 -60 0Z", "#e8a820", 6); }, {}, .5);
    prop([] { props::coins(70, 70, 26); }, {}, .42);
    prop(props::chest, {-2, -2, 3}, .4);
    // This second heap lies nearer to the viewer and is drawn after the chest, so the chest looks
    // half buried. The cup, the crown and the gem follow, to lie on top.
    prop([] { props::coins(170, 66, 30); }, {10, 10, 0}, .42);
    prop(props::goblet, {-10, 17, 0}, .17);
    prop(props::crown, {19, 1, 2}, .19);
    prop([] { props::gem(RED); }, {12, 15, 4}, .1);
    afterwards({8, 8, 14}, [] { sparkle(0, 0, 5); });
}

void giantClam() {
    const Colour c = "#a868d8";
    // Gives a fan: the first point is the hinge at the origin, the others follow an arc with a
    // wavy edge. At t = k / 14 the cosine is 1 or -1 in turn, so the radius changes between 1.07
    // and .93 of its value.
    auto fluted = [](double rx, double ry, double from, double to) {
        Points rim{{0, 0}};
        for (double t : steps(14))
            rim.push_back({polar(rx, lerp(from, to, t)).x * (1 + .07 * std::cos(t * 14 * PI)),
                           polar(ry, lerp(from, to, t)).y * (1 + .07 * std::cos(t * 14 * PI))});
        return rim;
    };
    prop(
        [&] {
            WITH(at(0, -12)) {
                const Points lid = fluted(32, 42, 188, 352), dish = fluted(33, 17, -10, 190);
                form(rounded(lid, .4), c, 3, .8);
                // The same outline at .86 leaves a violet edge around the pale inside. The ribs
                // start from the hinge and skip entry 0, which is the hinge itself, and entry 1,
                // where the edge begins.
                WITH(at(0, -1, .86), formed(rounded(lid, .4), "#f4d8f8", 8, .4))
                    for (size_t n = 2; n < lid.size(); n += 2)
                        line(segment({}, lid[n]), "#c898e0", 1.2);
                // The outer shell is the dish moved down by 7. The pink inside is then drawn at
                // the original place and covers its upper part, so a ribbed violet rim remains
                // below.
                WITH(at(0, 7), formed(rounded(dish, .4), c, 4, .8))
                    for (size_t n = 2; n < dish.size(); n += 2)
                        line(segment({}, dish[n]), tone(c, -.5), 1.2);
                form(rounded(dish, .4), "#ffc8e0", 4, .6);
                ball(0, -4, 11, "#f4f0ff", .6);
                sparkle(-6, -11, 6);
            }
        },
        {}, 1);
    prop(props::starfish, {20, 12, 0}, .13);
}

// Statues

/// Returns the height of its top.
double plinth(double height, Colour c = "#ddd2c0") {
    // Three layers: a foot up to 4, a narrower shaft and a cap of 3. The height must be above 7
    // for a shaft to remain; the lowest used here, 12, leaves one from 4 to 9.
    slab(about(0, 0, 18), 0, 4, stones(tone(c, -.1), 9), painted(c));
    block(about(0, 0, 14), 4, height - 3, stones(c, 8));
    slab(about(0, 0, 16), height - 3, height, painted(c));
    return height;
}

// The temper bends the brows and opens the mouth. At 0 the brows are level; at 2 they run from
// -5.2 at the nose to -10 outside, and the mouth is 7 high instead of 5. The teeth grow by the
// same amount, so they still fit the mouth.
void tikiFace(const Patch& side, int temper, Colour paint) {
    WITH(side.decal(.42, .5)) {
        for (double hand : {-1, 1})
            WITH(mirrored(hand)) {
                fill(ell(5.5, -4, 4, 3.4), BONE, 1, INK, .7);
                fill(ell(5, -3.6, 1.6), INK);
                tube(segment({1.5, -8 + temper * 1.4}, {10, -8 - temper}), paint, 2.4, .4);
            }
        fill(rect(-8, 4, 16, 5 + temper, 2.5), BONE, 1, paint, 2);
        line(path("M-4 5v{}M0 5v{}M4 5v{}", 3 + temper, 3 + temper, 3 + temper), INK, .6);
        form("M0 -5L3 2H-3Z", paint, 0, .5);
    }
}

void tikiTotem() {
    constexpr Colour PAINTS[] = {RED, TEAL, GOLD};
    for (int n = 0; n < 3; ++n) {
        // Three drums of 25 make a pole of 75. They bulge by 1.5 at half height and get thinner
        // upwards, with radii of 11.5, 10.8 and 10.1 at their ends.
        const Patch side = lathe(up(n * 25), 25, [=](double v) { return 11.5 - n * .7 + 1.5 * std::sin(PI * v); });
        // The wings belong to the top drum and are drawn before it, so that the wood covers the
        // place where they are joined.
        if (n == 2)
            for (double hand : {-1, 1})
                prop(
                    [=] {
                        WITH(mirrored(hand))
                            form("M8 -6L34 -14L29 -5L32 -3L25 2L26 5L8 8Z", TEAL, 2, .6);
                    },
                    up(60), 1);
        boards(n == 1 ? "#c8884a" : "#a86636", 7)(side);
        // The temper is 2, 1 and 0 from the bottom up, so the lowest face is the fiercest.
        tikiFace(side, 2 - n, PAINTS[n]);
        fill(disc(up(n * 25 + 25), 11.5 - n * .7), PINE, 1, OAK, .7);
    }
    prop([] { broadleaf(ORANGE); }, up(75), .42);
    prop([] { fern(); }, {18, 2, 0}, .42);
}

void oldAnchor() {
    const Colour rust = "#b8643c";
    prop(
        [=] {
            hoop(0, -64, 5.5, rust, 3);
            tube("M0 -58V-3", rust, 6.5, .7);
            tube("M-16 -50H16", OAK, 5.5, .7);
            form("M-27 -28L-15 -19L-20 -18Q-14 -7 0 -7Q14 -7 20 -18L15 -19L27 -28L28 -13L25 -15Q18 1 0 3Q-18 1 -25 "
                 "-15L-28 -13Z",
                 rust, 2.5, .7);
            const Path links = curve({{4, -62}, {11, -44}, {-7, -34}, {7, -22}, {-8, -8}, {-16, 6}});
            // The dark dashes and the thinner light ones share one path and one pattern, so they
            // coincide and look like links. Change the pattern in both lines; the thin line after
            // them closes the gaps.
            dashed(links, PITCH, 4.2, "2 4.500");
            dashed(links, STEEL, 1.6, "2 4.500");
            line(links, IRON, 1);
        },
        up(plinth(14)), 1);
}

void stoneMonkey() {
    const Colour c = "#a4ac9c", pale = "#c8ccb8";
    prop(
        [=] {
            // The tail comes first because it starts behind the body, and the folded arms come
            // after the body because they lie on it.
            form(taper({{10, -4}, {24, -10}, {25, -26}, {18, -28}}, 6, 4), c, 2, .7);
            form("M-13 0Q-18 -22 -8 -32H8Q18 -22 13 0Z", c, 5, .7);
            for (double hand : {-1, 1})
                WITH(mirrored(hand)) {
                    form(ell(11, -4, 8, 7), c, 3, .7);
                    form(ell(15, -43, 5.5), c, 2, .7);
                    form(taper({{10, -28}, {15, -18}, {3, -15}}, 7, 5.5), c, 2, .7);
                }
            WITH(formed(ell(0, -42, 14, 13), c, 4, .7)) {
                // Joined in one shape, so that the patches around the eyes and the muzzle show no
                // borders between them.
                fill(ell(-4.5, -44, 5.5) + ell(4.5, -44, 5.5) + ell(0, -36.5, 9, 6), pale);
                fill(rounded(ring(-5, -55, 11, 4.5, 8, .3)), LEAF);
            }
            line("M-7 -44q2.500 2 5 0M2 -44q2.500 2 5 0M-5 -35.500q5 3.500 10 0M-1 -39.500h.1M1 -39.500h.1", ink(c),
                 1.1);
            form(lens({-5, -8}, {4, -31}, 6.5, 8), GOLD, 1.5, .6);
            fill(rounded(ring(-13, -7, 5, 3, 7, .3)), LEAF);
        },
        up(plinth(16, "#b0b4a0")), 1);
    prop([] { fern(); }, {-8, 19, 0}, .38);
}

void marbleMermaid() {
    const Colour c = "#f4f0f0", scales = "#d4e8ec";
    // The rock takes the place of a pedestal. The figure is set at height 22 so that she sits on
    // it, and the parts of her tail below that level hang down in front of it.
    prop([] { rock(24, 26, false, "#9aa4b8"); }, {}, 1);
    prop(
        [=] {
            // This is the hair behind the shoulders; the locks on the forehead follow after the
            // head.
            form("M0 -46Q14 -50 13 -34Q12 -24 17 -16Q6 -14 2 -26Z", "#e0d8e4", 3, .6);
            form("M-25 12Q-36 8 -38 -2Q-30 0 -27 5Q-28 -3 -23 -8Q-20 4 -22 11Z", scales, 2, .6);
            WITH(formed(taper({{5, -6}, {-8, -3}, {-11, 9}, {-18, 15}, {-24, 10}}, 15, 4), scales, 3, .7))
                for (Point p : {Point{2, -6}, {-4, -6}, {-1, -1}, {-9, -2}, {-7, 3}, {-12, 5}, {-12, 10}})
                    line(path("M{} {}q2 3 4 0", p.x - 2, p.y), tone(scales, -.5), .7);
            form("M-2 -10Q1 -16 -2 -20Q-6 -24 -2 -30Q3 -33 8 -30Q9 -20 7 -16Q12 -10 11 -6Q4 -6 -2 -10Z", c, 3, .6);
            form(taper({{7, -29}, {13, -18}, {16, -3}}, 4.4, 3), c, 1.5, .6);
            form(ell(1, -39, 6.5, 7.4), c, 2, .6);
            form("M-5 -42Q0 -51 8 -43Q9 -38 7 -35Q5 -42 -5 -42Z", "#e0d8e4", 1, .5);
            line("M-3.500 -39.500q1.200 1 2.400 0", ink(c), .7);
            form("M-5 -36L-17 -48Q-24 -46 -22 -38Q-14 -34 -5 -35Z", "#ffd0c8", 2, .6);
            form(taper({{-1, -29}, {-10, -26}, {-13, -36}}, 4.4, 3), c, 1.5, .6);
        },
        up(22), 1.05);
}

void bronzeKraken() {
    const Colour c = "#48b098";
    const double top = plinth(12);
    prop(
        [=] {
            fill(rounded(ring(0, -2, 20, 9, 12, .15)), tone(c, -.3));
            // The two arms behind the ship are darker and are drawn before it. The lighter ones
            // come after it, and the first of these curls up to -53, past the ship's middle at
            // -48, so the ship appears to be held from both sides.
            tentacle({{8, -4}, {22, -20}, {19, -42}, {27, -56}, {33, -49}}, 11, tone(c, -.15));
            tentacle({{-8, -4}, {-22, -18}, {-24, -38}, {-32, -44}, {-34, -35}}, 11, tone(c, -.15));
            WITH(at(0, -48, 1, -16)) {
                tube("M0 0V-28", BRONZE, 1.8, .5);
                form("M-9 -8Q-6 -16 -9 -25H9Q13 -16 9 -8Z", "#f0d890", 2, .6);
                form("M-19 -9H-11V-4H14L21 -8Q16 7 6 8H-12Q-18 4 -19 -9Z", BRONZE, 2.5, .7);
                fill(dots({{-8, 1}, {0, 1}, {8, 1}}, 1.3), INK);
            }
            tentacle({{-2, 0}, {-9, -18}, {2, -32}, {6, -46}, {0, -53}}, 13, c);
            tentacle({{6, 2}, {18, 4}, {25, 12}, {20, 17}}, 9, c);
        },
        up(top), 1);
}

void pirateQueen() {
    const Colour deep = tone(GOLD, -.22), pale = tone(GOLD, .35);
    const double top = plinth(24, MARBLE);
    // Matches the front of the pedestal's shaft: y 14, from height 4 up to 24 - 3 = 21, hence the
    // 17. If the pedestal's height or its layers change, this wall must change too.
    mount(wall({-14, 14, 4}, {14, 14, 4}, 17), .5, .5, .17, [] { props::emblem(BRASS); });
    prop(
        [=] {
            // The coat and the hair are drawn first, because legs, body and head stand before
            // them.
            form("M-6 -50Q14 -54 16 -36Q20 -22 27 -12Q12 -6 -10 -14Z", deep, 4, .7);
            form("M-4 -66Q10 -70 11 -56Q12 -50 18 -46Q6 -42 -8 -48Z", deep, 2, .6);
            for (double hand : {-1, 1})
                WITH(mirrored(hand)) {
                    form(taper({{3, -28}, {6, -14}, {7, -2}}, 8, 5.5), GOLD, 2, .6);
                    form("M2 -15H11L10 -4Q15 -2 14 2H4Z", deep, 1.5, .6);
                }
            form(taper({{6, -47}, {15, -39}, {7, -33}}, 5.5, 4), GOLD, 1.5, .6);
            form("M-7 -50H7Q8 -42 5 -35Q11 -28 13 -19L3 -21L0 -31L-3 -21L-13 -19Q-11 -28 -5 -35Q-9 -42 -7 -50Z", GOLD,
                 3, .7);
            line("M-5.500 -34.500h11M-6 -49L5 -36", tone(GOLD, -.6), 1.8);
            // The blade lies behind the raised hand and is drawn before the arm; the guard is
            // drawn after it, so the hand seems to grip the hilt.
            form("M-20 -66Q-30 -80 -25 -97Q-24 -82 -17 -68Z", pale, 1, .6);
            form(taper({{-6, -47}, {-15, -53}, {-18, -64}}, 5.5, 4), GOLD, 1.5, .6);
            tube("M-23 -65L-14 -69", deep, 2, .5);
            form(ell(-.5, -57.5, 6.2, 7), pale, 2, .6);
            line("M-4 -58h1.600M1 -58h1.600M-2.500 -54q2 1.400 4 0", ink(GOLD), .8);
            // The outer points of the crown come first and the middle one last, so that it
            // overlaps the others. The heights are 8.8, 10.4 and 12 from the outside in, and -.5
            // is the middle of the head.
            for (double n : {-2, 2, -1, 1, 0})
                WITH(at(n * 2.4 - .5, -63, 1, n * 12))
                    crystal(1.9, 12 - abs(n) * 1.6);
            // The band hides the lower ends of the crystals.
            tube("M-7 -62.500q6.500 2 13 0", GOLD, 2, .5);
        },
        up(top), 1);
    // Set by the tip of the blade, which is 97 above the pedestal and 25 to the left.
    afterwards(up(top + 94), [] { sparkle(-25, 0, 5); });
}

// Animated ones, whose phase runs from 0 to 1

void bonfire(double phase) {
    beam({-14, 14, 0}, {1, -1, 54}, 2.2);
    beam({14, -14, 0}, {-1, 1, 54}, 2.2);
    campfire({}, 1.6, phase);
    stay(up(50), up(40), 1.2);
    // The kettle bobs in two whole waves per round, so it is back at its height of 27 when the
    // phase starts again.
    prop(props::teapot, up(27 + .6 * std::sin(phase * TAU * 2)), .2);
    afterwards(up(30), [=] {
        for (double n : range(0, 4)) {
            // The sparks are a quarter of a round apart, and fmod sends one that has reached the
            // top back to the fire. With phase .5 the last one has the age .25: it has risen by
            // 7.5 and its radius is 1.025. As n is a double, n / 4 keeps its fraction.
            const double age = std::fmod(phase + n / 4, 1);
            fill(ell((n - 1.5) * 9 + 3 * std::sin(age * 6), -age * 30, 1.2 - age * .7), "#ffd84a");
        }
    });
}

void jollyRoger(double phase) {
    prop([] { rock(18, 15); }, {-8, 8, 0}, .9);
    beam({-8, 8, 8}, {-8, 8, 92}, 3.2, WOOD);
    prop(
        [=] {
            // Only the cloth takes the phase; rock, pole and rope are the same in all frames.
            flagCloth(PITCH, phase, [] { put([] { skullAndBones(); }, 0, 0, .64); });
            ball(0, -3, 2.6, GOLD, .5);
        },
        {-8, 8, 90}, 1.35);
    // Drawn after the flag and the pole, from which it runs to the ground in front.
    stay({-8, 8, 60}, {12, -2, 0});
    prop(props::coil, {10, 6, 0}, .17);
}

void dolphinFountain(double phase) {
    const Patch bowl = drum({}, 10, 19, 22);
    painted("#f0dcd0")(bowl);
    for (double u : steps(9))
        line(bowl.column(u), "#b89890", .7);
    // Fifteen discs around the edge. The water that follows covers their inner halves, so a
    // scalloped rim is left; the order of the two must stay.
    for (double heading : range(0, 360, 24))
        fill(disc(up(10) + towards(heading, 19), 4.6), "#fbeee4", 1, "#b89890", .6);
    fill(disc(up(10), 18.5), linear({"#1a9cd0", "#6fe4ec"}), 1, "#b89890", .7);
    // Two rings half a round apart. They grow from 1 to 9 while they fade, so a ring is invisible
    // when it jumps back. At phase .25 one has the radius 3 and strength .75, the other 7 and .25.
    for (double ripple : {0., .5})
        line(disc({-5, 8, 10}, 1 + 8 * std::fmod(phase + ripple, 1)), WHITE, .8, 1 - std::fmod(phase + ripple, 1));
    const Colour c = "#a8bcd4";
    prop(
        [=] {
            form("M4 2Q-2 4 -6 0Q0 -4 3 -6Q12 -4 15 2Q9 4 4 2Z", c, 1.5, .6);
            form("M13 -32Q22 -36 25 -30Q19 -29 17 -23Z", c, 1, .6);
            WITH(formed("M3 -3Q12 -14 5 -26Q0 -32 -6 -36L-12 -41Q-11 -44 -6 -42Q-2 -48 7 -42Q22 -30 16 -14Q13 -6 7 -2Z",
                        c, 3, .7))
                line("M-10 -39Q12 -26 5 -6", "#e8f0f8", 4);
            form(lens({6, -30}, {-3, -21}, 4.5), c, 1, .5);
            fill(ell(1, -39.5, 1.1), INK);
        },
        {3, -3, 11}, 1);
    afterwards({3, -3, 11}, [=] {
        // The path of the water: it leaves the snout at (-12, -42), rises to about -45 and comes
        // down at (-20, 12). The line and the drops both use it, so the drops stay on the jet.
        auto jet = [](double t) { return Point{-12 - 17 * t + 9 * t * t, -42 - 34 * t + 88 * t * t}; };
        Points arc;
        for (double t : steps(10))
            arc.push_back(jet(t));
        line(poly(arc, false), "#8ae8f8", 2.6, .85);
        for (double n : range(0, 7))
            fill(ell(jet((n + phase) / 7), 1.5, 2), WHITE, .95);
    });
}

void crystalBeacon(double phase) {
    // Swings between 0 and 1 once per round and starts and ends at .5, so the loop has no jump.
    // Crystal, halo and spark all follow it.
    const double glow = .5 + .5 * std::sin(phase * TAU);
    turret({}, 7, 17, stones(STONE, 7));
    fill(disc(up(7), 17), "#ddd2c0", 1, tone(STONE, -.6), .7);
    const Patch side = drum(up(7), 58, 13, 8.5);
    for (int band = 0; band < 4; ++band)
        painted(band % 2 ? MARBLE : RED)(side.part(0, band / 4., 1, (band + 1) / 4.));
    door(side, .3, TEAL, .42);
    porthole(side, .55, .62, .5);
    // The gallery starts at 62, although the tower reaches 7 + 58 = 65, and so hides the tower's
    // upper edge.
    painted(BRASS)(drum(up(62), 4, 8.5, 12));
    fill(disc(up(66), 12), GOLD, 1, ink(GOLD), .6);
    prop([=] { crystals(25, mix("#78d8f8", WHITE, glow * .55)); }, up(67), 1);
    afterwards(up(79), [=] {
        spot(0, 0, 22 + 9 * glow, 22 + 9 * glow, "#d8f8ff", .25 + .35 * glow);
        WITH(turned(phase * 90))
            sparkle(0, -1, 7 + 8 * glow);
    });
}

// The third argument is the ground below the object, and the name is what the picture is found by,
// so a drawing can be replaced without touching its entry.
LIBRARY("objects") {
    listBuilt(lib, "d_fc_1", BARE, bambooFence);
    listBuilt(lib, "d_fc_2", BARE, ropeRail);
    listBuilt(lib, "d_fc_3", BARE, hibiscusHedge);
    listBuilt(lib, "d_fc_4", BARE, harbourWall);

    listBuilt(lib, "d_ms_1", BARE, rumBarrels);
    listBuilt(lib, "d_ms_2", BARE, flowerDinghy);
    listBuilt(lib, "d_ms_3", BARE, harbourLantern);
    listBuilt(lib, "d_ms_4", SANDY, parasolAndDeckchair);
    listBuilt(lib, "d_ms_5", COBBLED, wishingWell);
    listBuilt(lib, "d_ms_6", BARE, parrotPerch);
    listBuilt(lib, "d_ms_7", BARE, salutingGun);
    listBuilt(lib, "d_ms_8", SANDY, treasureHeap);
    listBuilt(lib, "d_ms_9", SANDY, giantClam);

    listBuilt(lib, "d_st_1", DIRT, tikiTotem);
    listBuilt(lib, "d_st_2", BARE, oldAnchor);
    listBuilt(lib, "d_st_3", BARE, stoneMonkey);
    listBuilt(lib, "d_st_4", SANDY, marbleMermaid);
    listBuilt(lib, "d_st_5", BARE, bronzeKraken);
    listBuilt(lib, "d_st_6", PAVED, pirateQueen);

    // These four functions take a phase and are drawn once per frame, so whatever moves in them
    // has to end a round as it began.
    listAnimated(lib, "da_ms_1", DIRT, 76, 96, bonfire);
    listAnimated(lib, "da_ms_2", BARE, 76, 152, jollyRoger);
    listAnimated(lib, "da_ms_3", BARE, 68, 96, dolphinFountain);
    listAnimated(lib, "da_ms_4", BARE, 100, 168, crystalBeacon);
}

} // namespace
} // namespace art::town
