/*
 * Draws the large scenery that the maps set down: rocks, buildings, sea beasts and drifting
 * things. Each function paints around the origin, which its caller moves into place, with y
 * growing downwards, so whatever rises has a negative y. Shapes cover those painted before them,
 * so the order of statements is the order of depth. Inside a standing block, points are a ground
 * plan plus a height, and stacked parts start at the height where the one below ends.
 */
#include "HOmapa1/Scenery.h"
#include "kit/Nature.h"
#include "kit/Props.h"
#include "objects/Listing.h"
#include "objects/parts/Parts.h"

namespace art::scenery {

using namespace town;

void canopy(Colour c, double radius) {
    spot(radius * .3, 0, radius * 1.3, radius * .5, GROUND_SHADOW, .5);
    tube(path("M0 0l1 {}", -radius), "#7a4a28", radius / 4, .7);
    foliage({0, -radius * 1.05}, radius, tone(c, jit(.12)), radius * .46);
}

void peak(double w, double h, Colour c, bool moss) {
    spot(w * .3, w * .2, w * 1.5, w * .55, GROUND_SHADOW, .5);
    rock(w, h, moss, c);
}

void lighthouse() {
    put([] { rock(44, 26, true); }, 0, 0);
    WITH(at(-2, -20, .82)) {
        standing([] {
            const Patch tower = turret({}, 96, 19, plaster(WHITE), 13);
            for (const double v : {.16, .56})
                fill(tower.cell(0, v, 1, v + .2), linear({tone(RED, .2), RED, tone(RED, -.5)}, {1, 0}));
            door(tower, .35, TEAL, .5);
            window(tower, .42, .78, NONE, .45);
            // The lantern is stacked by height: the gallery starts at 94 and is 5 high, the lamp
            // room starts at 99 and is 17 high, and the spire sits at 116. Change one and those
            // above must follow.
            painted(IRON)(drum(up(94), 5, 19));
            fill(disc(up(99), 19), tone(IRON, .4));
            painted("#ffe680")(drum(up(99), 17, 10).litAs(.3));
            spire(up(116), 20, 14, sheeting(RED, 6));
        });
        spot(0, -108, 44, 34, SUN, .7);
    }
}

void rockArch() {
    foam(74);
    const Colour sandstone = "#dca878";
    put([=] { boulder(25, 78, sandstone); }, 42, -2);
    put([=] { boulder(28, 72, sandstone); }, -40, 2);
    put([=] { boulder(62, 32, tone(sandstone, .1), true); }, 0, -66, 1, -5);
    put([=] { rock(18, 20, false, sandstone); }, 70, 10);
    put([=] { rock(15, 15, false, sandstone); }, -68, 12);
    put(props::starfish, -38, -14, .26, 20);
    put(gull, 20, -112, .6);
}

void sunkenShip() {
    // The clip runs from y = -170 to -38 and hides the tilted hull below that; the foam at y = -36
    // then covers the straight cut.
    WITH(clipped(rect(-120, -170, 240, 132)), at(10, 6, 1, 24)) {
        model("sh_3_4x1", .44)();
    }
    put([] { foam(52); }, 0, -36);
    put([] { rock(20, 26, false, "#8890a4"); }, 46, -34);
    put(props::barrel, -34, -28, .18, 60);
    put(props::crate, 4, -24, .18, -14);
}

void jetty(double length) {
    WITH(at(0, 0, .7)) {
        standing([=] {
            deck({-12, 0, 12, length}, 8);
            // Posts stand every 26 from 10: a length of 70 gives 10, 36 and 62. The + 1 keeps a
            // post that falls exactly on the end, since range leaves out its upper bound.
            for (const double y : range(10, length + 1, 26))
                post(13, y, 15);
            cask({-2, length * .4, 8}, .8);
            crate({0, length * .7, 8}, 6);
        });
    }
}

void ropeBridge() {
    put([] { peak(34, 62); }, -72, -4);
    put([] { peak(34, 62); }, 74, -4);
    // A point on the hanging bridge, with t from 0 at the left to 1 at the right. The term 72t(1 -
    // t) is 0 at both ends and 18 in the middle, so the planks sink from y = -60 to -42. Planks,
    // cords and hand rope all use it, at different lifts, and so sag together.
    const auto sag = [](double t, double lift) { return Point{lerp(-62, 62, t), -60 - lift + 72 * t * (1 - t)}; };
    WITH(outlined(.5)) {
        for (const double t : steps(15))
            form(poly({sag(t, 6) + Point{-2, 0}, sag(t, 6) + Point{5, 0}, sag(t, -6) + Point{2, 0},
                       sag(t, -6) + Point{-5, 0}}),
                 tone(PINE, jit(.2)), 1, .5);
        for (const double t : steps(7))
            line(segment(sag(t, -5), sag(t, 16)), HEMP, 1);
        rope({sag(0, 17), sag(.25, 16), sag(.5, 16), sag(.75, 16), sag(1, 17)}, 2.6);
        for (const double t : {0, 1})
            tube(segment(sag(t, -7), sag(t, 22) + Point{.5, 0}), OAK, 4);
    }
}

void stepTemple() {
    WITH(at(0, -34, .74)) {
        standing([] {
            // Four tiers, each 19 high, with half-widths of 56, 45, 34 and 23, the last one ending
            // at 76. The stairs repeat that 23 and 76 and the shrine starts at 76, so they must
            // change with the tiers.
            for (const double tier : range(0, 4)) {
                const Walls walls = slab(about(0, 0, 56 - tier * 11), tier * 19, tier * 19 + 19, stones("#b8bc98", 7),
                                         painted("#a8c070"));
                ivy(walls.right, rnd(.2, .8), 17);
            }
            stairs(-11, 11, 23, 76, 9, stones("#e0d8b0", 6));
            const Walls shrine = slab(about(0, 0, 15), 76, 104, stones("#d0cca0", 7));
            archway(shrine.left, .5, .6, GOLD, true);
            slab(about(0, 0, 19), 104, 110, painted(GOLD));
            prop([] { props::gem(); }, up(124), .42);
        });
    }
}

void treeHouse() {
    model("t_5_2x2", .46)();
    put(model("b3_2", .36), -40, -26);
    put(model("b3_1", .36), 42, -18);
    rope({{-30, -46}, {0, -38}, {30, -42}}, 2.4);
}

void crypt() {
    WITH(at(0, -26, .85)) {
        standing([] {
            const Colour granite = "#b0b0c0";
            slab({-34, -36, 34, 40}, 0, 6, stones(granite));
            const Walls walls = storey({-26, -30, 26, 24}, 6, 50, stones(granite));
            archway(walls.left, .5, 1, MARBLE, true);
            ivy(walls.right, .4, 34);
            // The columns stand on the slab's top at 6 and are 44 tall, so they meet the roof's
            // base at 50, as the walls do.
            for (const double x : {-22, 22})
                column({x, 33, 6}, 44, 4);
            const Gable roof =
                gable({-27, -30, 27, 32}, 50, 26, ALONG_Y, {shingles(town::SLATE), granite, 5}, stones(granite));
            mount(roof.end, .5, .1, .2, props::skull);
        });
    }
    for (const Point grave : {Point{-70, -8}, {-52, 4}, {66, -6}, {82, -22}})
        WITH(at(grave, 1, jit(10))) {
            form("M-6 0V-12Q0 -21 6 -12V0Z", "#c0c0cc", 2, .8);
            line("M0 -12v8M-3 -9h6", IRON, 1);
        }
}

void rampart(double length, bool alongX) {
    const Plan plan = alongX ? Plan{0, -7, length, 7} : Plan{-7, 0, 7, length};
    WITH(at(0, 0, .7)) {
        standing([=] {
            block(plan, 0, 26, stones("#d8c8ac", 7));
            battlements(plan, 26, "#d8c8ac");
        });
    }
}

void battery() {
    WITH(at(0, -30, .8)) {
        standing([] {
            const Plan plan{-56, -34, 56, 34};
            const Walls walls = block(plan, 0, 34, stones("#d8c8ac", 8), -3);
            banner(walls.left, .25, .9, BLUE, .7);
            banner(walls.left, .75, .9, BLUE, .7);
            archway(walls.left, .5, .7);
            battlements(plan.grown(-2), 34, "#d8c8ac", [] {
                flag({-42, -22, 34}, 58, BLUE);
                for (const double x : {-32, 0, 32})
                    gun({x, 8, 36}, 90, 1.15);
            });
        });
    }
}

void hedgeGarden() {
    fill(poly({{0, -84}, {96, -36}, {0, 12}, {-96, -36}}), "#f0dcb0", 1, "#c8a878", 2);
    const auto hedge = [](Point from, Point to) {
        for (const double t : steps(6))
            foliage(lerp(from, to, t), 9, "#2f9a48", 5);
    };
    // Back to front: the two far hedges, the centrepiece, then the two near ones, which may
    // overlap what stands behind them. The near pair stops at x = -24 and 24, leaving an entrance
    // 48 wide.
    hedge({0, -88}, {-90, -42});
    hedge({0, -88}, {90, -42});
    put(model("d_st_6", .6), 0, -36);
    hedge({-90, -42}, {-24, -8});
    hedge({90, -42}, {24, -8});
    for (const double x : {-46, 46})
        put([] { bush(LEAF, "#ff6a8a"); }, x, -36, .45);
}

void kraken() {
    const Colour hide = "#c060c8";
    foam(84);
    // A tentacle narrowing from 17 to 3 along the given points, with suckers spaced along it. The
    // two calls before the body go behind it, and the last one in the function crosses in front.
    const auto arm = [=](const Points& through) {
        form(taper(through, 17, 3), hide, 3);
        for (const Point p : spline(through, 9))
            fill(ell(p.x + 1, p.y + 1, 1.8), "#ffd0e8", .9);
    };
    WITH(outlined(.7)) {
        arm({{-48, -2}, {-70, -30}, {-60, -58}, {-78, -76}});
        arm({{48, -2}, {72, -24}, {62, -52}, {74, -66}});
        form("M-30 0C-52 -50 -36 -96 2 -96C40 -96 52 -50 30 0Q0 8 -30 0Z", hide, 9);
        for (const double x : {-14, 14}) {
            form(ell(x, -36, 10, 12), WHITE, 1.5, .8);
            ball(x + 1.5, -34, 4.6, "#241820", 0);
        }
        hoop(14, -36, 12, GOLD, 2);
        line("M-8 -15Q0 -8 8 -15", ink(hide), 2);
        put([] { props::tricorn(); }, 6, -86, .55, 10);
        put(props::teapot, 76, -62, .44, -18);
        put(props::goblet, -78, -72, .32);
        arm({{-24, 10}, {-46, -4}, {-40, -22}, {-50, -28}});
    }
}

// With town set, houses ride on the back; without it, the whale spouts. The tail is painted before
// the body, which hides the join.
void whale(bool town) {
    const Colour hide = "#4a78c8";
    foam(92);
    WITH(outlined(.7)) {
        form("M54 0Q88 -10 86 -42Q68 -46 64 -66Q84 -66 93 -54Q100 -70 120 -70Q118 -48 100 -42Q104 0 72 6Z", hide, 4);
        WITH(formed("M-86 2C-96 -62 -20 -66 24 -46Q58 -30 72 6Q0 18 -86 2Z", hide, 9)) {
            // The belly runs past the body's outline, down to y = 20, and relies on the formed
            // block around it to be held inside.
            fill("M-92 -16Q-60 -4 -34 -14Q-20 4 -10 20H-92Z", "#d8ecf8");
            line("M-90 -16Q-60 -4 -34 -14", ink(hide), 1.6);
        }
        form(ell(-40, -26, 5.5), WHITE, 1, .6);
        ball(-41, -26, 3, "#241820", 0);
    }
    if (!town) {
        for (const double side : {-1, 0, 1})
            fill(lens({-52, -54}, {-52 + side * 20, -92 + abs(side) * 12}, 8, side * 7), WHITE, .9);
        return;
    }
    put(model("b4_2_2x2", .2), -18, -54);
    put(model("b4_1_2x2", .17), -50, -48);
    put(model("b2_2_2x2", .19), 14, -42);
}

void cloud(double w, double h, Colour shade) {
    struct Puff {
        Point centre;
        double r;
    };
    // The puffs are kept because their places and sizes are random and the three passes below must
    // agree on them.
    std::vector<Puff> puffs;
    for (const auto& [share, y, count] : {std::tuple{.5, -.18, 3}, {.78, .02, 5}, {.64, .2, 5}})
        for (const double t : steps(count - 1)) {
            // Goes from -1 to 1 along a row. For w = 160 and h = 84 the top row's three puffs lie
            // at x = -40, 0 and 40 before jitter, with radii of about 17, 24 and 17. The lowest
            // row also loses .05h of radius.
            const double across = 2 * t - 1;
            puffs.push_back({{across * share * w / 2 + jit(w * .02), y * h + jit(h * .03)},
                             h * (.29 - .09 * across * across - max(0., y) * .25) * rnd(.9, 1.06)});
        }
    // One pass over all puffs for the dark rim, one for the flat body, one for the light.
    // Finishing puff by puff would leave rims across the middle of the cloud; here the second pass
    // covers the inner ones.
    for (const Puff& puff : puffs)
        fill(ell(puff.centre, puff.r + h / 110), tone(shade, -.2));
    for (const Puff& puff : puffs)
        fill(ell(puff.centre, puff.r), shade);
    for (const Puff& puff : puffs)
        fill(ell(puff.centre + Point{-.04, -.07} * puff.r, puff.r * .92),
             radial({{0, WHITE}, {.55, mix(WHITE, shade, .1)}, {1, mix(WHITE, shade, .7)}}, {.38, .25}, .8));
}

void iceberg() {
    const Colour ice = "#c8ecff";
    foam(82);
    put([=] { crystal(20, 104, ice); }, 40, -14, 1, 6);
    put([=] { crystal(16, 74, ice); }, -54, -12, 1, -10);
    WITH(tinted("#b8e4ff", .45)) {
        put(model("sh_3_4x1", .33), 22, -14);
    }
    // The floe is painted over the feet of the ice and the ship, so they seem frozen in; the
    // penguins then stand on it.
    form(rounded({{-76, -8}, {-40, -24}, {10, -14}, {70, -20}, {78, 2}, {10, 16}, {-60, 10}}, .2), "#f0faff", 5);
    for (const Point penguin : {Point{-44, 0}, {-28, 6}, {48, 0}})
        WITH(at(penguin)) {
            form(ell(0, -9, 6, 10), "#343058", 1.5, .6);
            fill(ell(1, -7, 3.8, 6.5) + ell(1.5, -15, 1.2), WHITE);
            fill("M4 -15l5 2l-5 1ZM-3 0h9l-3 -2Z", ORANGE);
        }
}

void openBook() {
    spot(6, 2, 84, 26, GROUND_SHADOW, .5);
    WITH(outlined(.7)) {
        form("M-76 2L-60 -52H60L76 2L8 6Q0 11 -8 6Z", "#a02848", 3);
        for (const double side : {-1, 1})
            WITH(mirrored(side)) {
                form("M0 2Q30 -10 70 -2L69 -9L0 -10Z", "#e0c898", 1, .6);
                form("M0 -2Q28 -20 69 -9L55 -58Q24 -70 0 -52Z", BONE, 3, .7);
                // The lines of text end farther right row by row, from x = 48 to 57.6, because the
                // page widens towards its lower edge.
                for (const double row : range(0, 5))
                    line(path("M9 {}Q28 {} {} {}", -48 + row * 8, -58 + row * 8, 48 + row * 2.4, -51 + row * 8), TEXT,
                         1.2, .45);
            }
        form("M2 -2l3 20l4 -5l5 4L9 -6Z", GOLD, 1, .6);
    }
    for (int star = 0; star < 7; ++star)
        sparkle(jit(50), rnd(-112, -60), rnd(4, 9));
}

void serpent() {
    const Colour scales = "#48b868";
    // One ring of foam for each place where the body meets the water; the numbers repeat the coil
    // ends and the start of the tail below.
    for (const double x : {-62, -28, 4, 32, 60, 84})
        put([] { foam(13); }, x, 0);
    WITH(outlined(.7)) {
        for (const Points& coil :
             {Points{{-28, 0}, {-22, -26}, {-2, -26}, {4, 0}}, Points{{32, 0}, {38, -19}, {54, -19}, {60, 0}},
              Points{{-62, 0}, {-54, -30}, {-60, -52}}}) {
            // Fins first, so that the body covers their roots.
            for (const Point p : spline(coil, 9))
                fill(poly({p + Point{-4, -3}, p + Point{3, -15}, p + Point{6, -2}}), ORANGE);
            tube(curve(coil), scales, 14, .8, BUTT);
        }
        form(taper({{84, 0}, {88, -16}, {100, -26}}, 10, 2), scales, 2);
        form("M-52 -58Q-62 -72 -76 -62L-94 -58Q-98 -48 -88 -46L-60 -42Q-50 -48 -52 -58Z", scales, 3);
        form(ell(-70, -59, 4.4), WHITE, 1, .6);
        ball(-71, -59, 2.2, "#241820", 0);
        line("M-92 -50Q-78 -47 -68 -50", ink(scales), 1.2);
    }
}

} // namespace art::scenery
