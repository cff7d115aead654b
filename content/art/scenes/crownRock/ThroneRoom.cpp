// The queen's throne room. Salt has grown over her seat, and Prigg has heaped his takings round it for a coronation.

#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {
namespace {

constexpr View VIEW{{640, 230}};
constexpr Colour WALL = "#a898c8", PEARL = "#ffe4e8", SEA_GREEN = "#18889c";

// Picks afresh on every call, so panes differ only when callers ask once per pane. The first blue
// fills two of the six entries.
Colour glassColour() {
    return tone(pick<Colour>({"#38b8f0", "#38b8f0", "#48e0d0", "#7880f0", "#f878a8", "#ffd860"}), rnd(0, .4));
}

void roseWindow(Point centre, double r) {
    constexpr Colour LEAD = "#383060";
    WITH(at(centre)) {
        window(
            ell(0, 0, r),
            [=] {
                // Wedges all start at the centre, so rings go from largest to smallest: later ones
                // cover the inner part of those before and leave bands. The 1.05 allows for
                // straight outer edges, whose middles lie nearer the centre than their corners:
                // 1.05 times cos 5 degrees is about 1.046, still past the rim.
                for (const double reach : {1.05, .84, .62})
                    for (const double angle : range(0, 360, 10))
                        fill(poly({{0, 0}, polar(r * reach, angle), polar(r * reach, angle + 10)}), glassColour(), 1,
                             LEAD);
                for (const double angle : range(0, 360, 30)) {
                    fill(lens(polar(r * .36, angle), polar(r, angle), r * .26), "#fff0b0", .8, LEAD, 3);
                    fill(ell(polar(r * .7, angle), r * .06), "#f05880", 1, LEAD, 1.5);
                }
                fill(ell(0, 0, r * .42), radial({"#68c8ff", NAVY}), 1, LEAD, 4);
                fitted(Box{}.grown(r * .28), [] { props::emblem(WHITE); });
            },
            MARBLE, 15);
        dashed(ell(0, 0, r), GILT, 6, "0.1 11");
    }
}

void lancet(Box box) {
    vault(box, MARBLE, [=] {
        for (const double y : range(box.y, box.bottom(), 20))
            for (const double x : range(box.x, box.right(), box.w / 4))
                fill(rect(x, y, box.w / 4, 20), glassColour());
        spot(box.centre(), box.w * .6, box.h * .6, WHITE, .7);
        leading(box, 20, "#383060");
    });
}

// Paints from the back forwards: wall, windows, panelling and floor, then the curtains, columns
// and plunder that overlap them. Later paint covers earlier, so the order matters.
void hall() {
    clad(Box{0, 0, WIDTH, 410}, stones(WALL, 30));
    vault({450, -30, 380, 440}, MARBLE, [] {
        fill(rect(440, -30, 400, 450), linear({"#203078", SEA_GREEN}));
        for (const Point p : ring(640, 200, 160, 190, 40, .15))
            fill(poly(star(p.x, p.y, 6, 2.4, 5)), GILT, .8);
    });
    roseWindow({640, 116}, 104);
    lancet({256, 60, 84, 190}), lancet({940, 60, 84, 190});
    for (const double x : {0., 850.})
        panelling({x, 300, 430, 108}, 5, SEA_GREEN), moulding(x, 290, 430, 12);
    paving(VIEW, 406, 44, MARBLE, "#486898");
    // Follows the panelling and paving so that it tints both, and precedes the light shafts and
    // curtains so that they keep their own colours.
    weather(rect(0, 290, WIDTH, 462), "#483878", .2);
    for (const double x : {412., 868.})
        shaft({x, 420}, {x, 720}, 46, 60, WHITE, .4);
    // The negative width mirrors the right curtain: 452 runs to 536 and 828 back to 744, both
    // starting 188 from the centre line at 640.
    curtain(452, 0, 84, 400, VELVET), curtain(828, 0, -84, 400, VELVET);
    for (const double x : {412, 868})
        column(x, 20, 420, 46);
    for (const double x : {120., 1160.})
        banner(x, 30, 104, 230, SEA_GREEN, "S");
    // Plunder fills just the middle of the shelf: for x 232 the shelf runs to 364 and the jumble
    // from 278 to 318. The ends stay free for the things hidden at 258 and 340, and at 946 and
    // 1022 on the other shelf.
    for (const double x : {232., 916.})
        VIEW.shelf(x, 254, 132, 30, MARBLE), jumble(PLUNDER, x + 46, x + 86, 252, 50);
    for (const double x : {412., 868.})
        ivy({{x - 22, 84}, {x + 20, 124}, {x - 20, 176}, {x + 20, 230}, {x - 20, 284}, {x + 18, 336}}, 5, YEW, PEARL);
    jumble(PLUNDER, 40, 90, 290, 44), jumble(PLUNDER, 156, 230, 290, 48);
    jumble(PLUNDER, 1056, 1130, 290, 50), jumble(PLUNDER, 1200, 1250, 290, 44);
    swags({0, 0, 450, 36}, 4, VELVET), swags({830, 0, 450, 36}, 4, VELVET);
}

void dais() {
    VIEW.shadowUnder({360, 480, 560, 40}, 200);
    // Starts with the top step, which is farthest back, so the nearer ones overlap it. Step 3
    // gives half 172 and y 392, step 0 gives half 280 and y 494. The top one is deeper, 150
    // instead of 36, because the throne stands there.
    for (const int step : {3, 2, 1, 0}) {
        const double half = 280 - step * 36, y = 494 - step * 34;
        VIEW.cuboid({640 - half, y, 2 * half, 24}, step == 3 ? 150 : 36, stones("#9890c0", 24), painted("#d8d0e0"));
        moulding(640 - half, y, 2 * half, 7);
    }
    // Repeats the y formula of the loop above and must change with it. Steps rise by 34: the 24
    // high riser plus the 10 high strip that carries the carpet over the tread.
    for (const int step : {3, 2, 1, 0}) {
        const double half = 96 - step * 10, y = 494 - step * 34;
        fill(rect(640 - half, y, 2 * half, 24), tone(VELVET, -.3), 1, GILT, 2);
        fill(poly({{640 - half, y}, {640 + half, y}, {630 + half, y - 10}, {650 - half, y - 10}}), tone(VELVET, .15), 1,
             GILT, 2);
    }
    // Starts where the stair carpet ends: y 518 is the lowest step's 494 plus 24, and 544 to 736
    // is 640 give or take that step's half of 96.
    const Path runner = "M544 518H736L850 760H430Z";
    fill(runner, linear({VELVET, tone(VELVET, .15)}), 1, GILT, 4);
    dashed("M556 520L456 760M724 520L824 760", GILT, 6, "10 7", .9, BUTT);
    // Here p.x is the size of the flourish, not a position; its x is fixed at 640. Sizes grow with
    // y, so the pattern seems to come nearer.
    for (const Point p : Points{{110, 566}, {160, 630}, {220, 716}})
        WITH(at(640, p.y, 1, 0, .6))
            flourish(0, 0, p.x);
    litter({400, 520, 480, 230}, 130, PEARL, 8, 4);
    jumble(PLUNDER, 470, 540, 392, 50), jumble(PLUNDER, 750, 820, 392, 52);
    jumble(PLUNDER, 478, 546, 458, 40), jumble(PLUNDER, 740, 850, 490, 42);
    cushion(756, 426, 60, SEA_GREEN), spiltSilk(530, 428, 60, PLUM);
}

// Everything is relative to (640, 384), 8 above the front edge of the top step, so that one point
// moves the whole seat. Crystals and fan come first because the seat stands in front of them.
void throne() {
    WITH(at(640, 384)) {
        for (const double side : {-1, 1})
            WITH(mirrored(side))
                for (const auto& [x, height, lean] :
                     Rows<double, double, double>{{62, 170, 14}, {84, 120, 26}, {100, 74, 42}})
                    WITH(at(x, 0, 1, lean))
                        crystal(15, height, SALT);
        // Pairs such as -168 and -12 mirror each other about the vertical. They run from the
        // lowest pair inwards, so the upright one at -90 is painted last, over its neighbours. All
        // turn about (0, -62), a hub that the seat's back covers afterwards.
        for (const double angle : {-168, -12, -148, -32, -129, -51, -109, -71, -90})
            WITH(at(0, -62, 1, angle)) {
                form("M0 -5L88 -19Q122 0 88 19L0 5Z", GILT, 3);
                form("M8 -2L86 -13Q108 0 86 13L8 2Z", PEARL, 4, .5);
                ball(110, 0, 6, WHITE, .6);
            }
        buttoned(archway({-42, -132, 84, 90}), {-42, -132, 84, 90}, SEA_GREEN);
        tube(archway({-42, -132, 84, 90}), GILT, 5);
        panelling({-58, -36, 116, 36}, 1, GILT, SUN);
        flourish(0, -16, 80, SUN);
        cushion(0, -32, 112, VELVET);
        for (const double side : {-1, 1})
            WITH(mirrored(side)) {
                tube("M66 0C50 -20 78 -40 62 -66", GILT, 13);
                ball(63, -72, 11, PEARL);
            }
    }
}

// Heaps coins on a base centred at x, y. The body is a quadratic curve with its control point at
// 1.9 times the height, so its top reaches half of that, .95 of the height, and coin rows then
// cover it. Height must be above zero, because the rows divide by it.
void hoard(double x, double y, double half, double height) {
    spot(x, y, half * 1.25, half * .2, SHADE, .6);
    fill(path("M{} {}Q{} {} {} {}Z", x - half, y, x, y - height * 1.9, x + half, y), tone(GILT, -.35));
    for (double rise = height; rise > -6; rise -= 5) {
        // Widens the rows downwards along a parabola like the body's. The 1.02 keeps the top row
        // from shrinking to nothing: at rise = height the root is about .14, so with half 190 it
        // still reaches 27 either way.
        const double reach = half * std::sqrt(1.02 - rise / height);
        // Uneven steps of 7 to 15 keep the coins from lining up. In their tone, off / half makes
        // the left end lighter and the right end darker.
        for (double off = -reach; off < reach; off += rnd(7, 15))
            WITH(at(x + off, y - rise + jit(3), 1, jit(24)))
                fill(ell(0, 0, 7, 3.8), tone(GOLD, jit(.3) + .1 - off / half * .2), 1, "#986018", .8);
    }
    // Gives even the smallest heap a sparkle: half 12 yields 1, half 190 yields 8.
    for (int glint = 0; glint < half / 26; ++glint)
        sparkle(x + jit(half * .6), y - rnd(0, height * .7), rnd(5, 9));
}

/// A suit of armour, about 210 high, on the origin.
void armour() {
    spot(4, 0, 50, 10, SHADE, .6);
    // Goes first so that the mirrored hand at x -43 is painted across the pole at -44 and seems to
    // grip it.
    spar({-44, 0}, {-44, -220}, 5, OAK);
    form(lens({-44, -212}, {-44, -254}, 13) + "M-44 -208L-68 -218Q-76 -198 -68 -180L-44 -194Z", STEEL, 2);
    for (const double side : {-1, 1})
        WITH(mirrored(side)) {
            shiny("M4 -96H26L21 -12L34 0H6Z", STEEL);
            ball(15, -52, 10, GILT);
            tube("M30 -152L42 -122L42 -98", STEEL, 14);
            ball(42, -122, 8, GILT), ball(43, -96, 8, STEEL);
        }
    // Bottom plate first, so the upper ones lap over it: they are 13 high but 8 apart.
    for (const double y : {-96, -104, -112})
        shiny(path("M-23 {}h46l7 13h-60z", y), STEEL, .8);
    shiny("M-28 -162H28Q30 -126 19 -110H-19Q-30 -126 -28 -162Z", STEEL);
    flourish(0, -138, 40);
    shiny("M-46 -144Q-44 -170 -18 -162Q-20 -144 -46 -144ZM46 -144Q44 -170 18 -162Q20 -144 46 -144Z", GILT);
    form(lens({0, -198}, {30, -222}, 16, -10), VELVET, 2);
    shiny("M-15 -162V-186C-15 -208 15 -208 15 -186V-162Q0 -156 -15 -162Z", STEEL);
    line("M-11 -186H11M-6 -178v9M0 -178v10M6 -178v9", INK, 2.2);
}

void takings() {
    VIEW.crate({1150, 350, 130, 100}, 60);
    giltFrame({1010, 318, 100, 100}, false, [] {
        fill(rect(1010, 318, 100, 100), linear({"#6898c8", "#f8d098"}));
        ocean({1010, 384, 100, 40});
        put([] { farShip(DARK_OAK, LINEN); }, 1060, 392, .5);
    });
    urn(940, 450, 110, "#9060b8");
    jumble(PLUNDER, 1120, 1176, 350, 56);
    jumble(PLUNDER, 980, 1260, 456, 76);
    hoard(1110, 520, 190, 90);
    for (const Point p : Points{{1010, 486}, {1070, 470}, {1150, 500}, {1236, 470}})
        WITH(at(p, 1, jit(40)))
            jumble(PLUNDER, -20, 20, 0, 54), hoard(0, 6, 26, 10);
    strongbox(VIEW, {930, 520, 170, 90}, 110, VELVET, GILT);
    hungCloth({1050, 518}, {1096, 518}, 76, PLUM, GILT);
    jumble(PLUNDER, 1130, 1260, 580, 70);
    hoard(1210, 630, 130, 64);
}

void banquet() {
    for (const double x : {70., 250.}) {
        buttoned(archway({x, 346, 84, 110}), {x, 346, 84, 110}, VELVET);
        tube(archway({x, 346, 84, 110}), GILT, 7);
        flourish(x + 42, 342, 64);
    }
    VIEW.shadowUnder({-20, 560, 370, 60}, 200);
    VIEW.cuboid({-80, 518, 420, 8}, 300, painted("#f8f0f0"));
    // The side cloth and the front cloth share the points from (340, 520) to (344, 618), so they
    // meet at the table's corner; alter both lists together.
    drape({{340, 520}, {342, 570}, {344, 618}}, {{415, 446}, {417, 480}, {419, 522}}, "#c8c0d8", 4);
    drape({{-20, 520}, {-20, 570}, {-20, 618}}, {{340, 520}, {342, 570}, {344, 618}}, "#f0e8f0", 12);
    swags({-20, 522, 360, 32}, 4, SEA_GREEN);
    bouquet(196, 468, 120, "#f878a8");
    jumble(PLUNDER, 20, 80, 470, 56), jumble(PLUNDER, 372, 408, 456, 44), flaskRow(232, 474, 36, 60);
    heap({104, 496, 44, 14}, 7, ORANGE), bowlStack(226, 510, 34, 3, GILT), spiltSilk(328, 508, 44, SEA_GREEN);
    for (const double x : {60, 170, 280})
        WITH(at(x, 504, 1, 0, .3))
            plate({}, 36, GILT);
}

void foreground() {
    chandelier(298, 96, 170), chandelier(982, 96, 170);
    column(8, -10, 700, 76), column(1272, -10, 700, 76);
    jumble(PLUNDER, 900, 1230, 730, 104), jumble(PLUNDER, 50, 330, 744, 100);
    hoard(1060, 780, 260, 80), hoard(170, 786, 220, 66);
    for (const double side : {-1, 1})
        WITH(at(640 + side * 246, 738, .94), mirrored(side))
            armour();
}

SCENE(5, 5, "The Throne Room") {
    // List order is depth: foreground goes last so that its columns and armour overlap the rest.
    for (const Draw& part :
         std::initializer_list<Draw>{hall, dais, shadowed(throne), shadowed(takings), shadowed(banquet), foreground})
        scene.paint(part);

    scene.hide("wig", 640, 340, 62).turn(-4);
    scene.hide("sceptre", 524, 418, 76).turn(-14);
    scene.hide("concertina", 756, 416, 48);
    scene.hide("cat", 640, 452, 58);
    scene.hide("ladysShoe", 716, 492, 42);
    scene.hide("rose", 560, 492, 54).turn(76).lying(.85);
    scene.hide("harp", 450, 452, 76);
    scene.hide("drum", 500, 498, 40);
    scene.hide("scroll", 808, 456, 54).turn(-8);
    scene.hide("present", 868, 492, 44);
    scene.hide("trident", 838, 400, 120).turn(4);
    hang(scene, "mask", 484, 132, 48).turn(-16);
    hang(scene, "seahorse", 792, 120, 50);
    scene.hide("starfish", 412, 210, 36).turn(14).hanging();
    scene.hide("bat", 868, 60, 48).dangling();
    scene.hide("key", 298, 134, 44).turn(90).dangling();
    scene.hide("bell", 982, 136, 34).dangling();
    scene.hide("crab", 258, 254, 44);
    scene.hide("swan", 340, 254, 48);
    scene.hide("conch", 946, 254, 44);
    scene.hide("bottledShip", 1022, 254, 54);
    hang(scene, "cutlass", 204, 84, 90).turn(84);
    hang(scene, "anchor", 1076, 110, 58);
    scene.hide("trumpet", 120, 290, 62).turn(-4);
    hang(scene, "compass", 1160, 176, 36);
    scene.hide("shield", 200, 316, 54).hanging();
    hang(scene, "tricorn", 374, 316, 50).turn(12);
    scene.hide("cake", 112, 472, 60);
    scene.hide("pineapple", 290, 470, 58);
    scene.hide("teapot", 346, 474, 46);
    scene.hide("lobster", 80, 514, 58).lying();
    scene.hide("grapes", 172, 510, 36);
    scene.hide("roast", 276, 514, 52);
    scene.hide("monkey", 1196, 348, 54);
    scene.hide("peacock", 940, 352, 66);
    scene.hide("spyglass", 1130, 450, 60).turn(-40);
    scene.hide("gem", 1040, 462, 32).turn(-16);
    scene.hide("letter", 990, 514, 46).turn(-10).lying();
    scene.hide("divingHelmet", 1194, 496, 56).turn(14);
    scene.hide("oyster", 1100, 500, 42);

    // These small heaps follow the hides so that they lie over the feet of the diving helmet,
    // spyglass and gem, whose positions they nearly share.
    scene.paint([] { hoard(1196, 500, 36, 12); });
    scene.paint([] { hoard(1116, 456, 22, 10); });
    scene.paint([] { hoard(1044, 467, 18, 7); });

    // Pools are tied by hand to what they light: 298 and 982 to the chandeliers, 1090 to the
    // plunder and 220 to the table.
    scene.light = [] {
        ambience("#d0c0e4", "#585090", {640, 300}, 900);
        pool(640, 300, 340, WHITE);
        pool(640, 560, 200, "#fff0e0", .7);
        for (const double x : {298, 982})
            pool(x, 130, 230, "#fff0d0", .9);
        pool(1090, 460, 220, "#fff0c0", .8);
        pool(220, 460, 220, "#fff0d8", .7);
    };
    scene.glow = [] {
        pool(640, 116, 190, "#68b8ff", .3);
        for (const double x : {400, 560, 720, 880})
            shaft({640, 116}, {x, 700}, 50, 130, "#b8e0ff", .2);
        pool(640, 310, 170, "#80d0ff", .16);
        for (const double x : {298, 982})
            pool(x, 70, 120, "#ffb050", .3);
        pool(1110, 470, 160, "#ffa020", .18);
        motes({480, 160, 320, 320}, 50, WHITE);
    };
    scene.thumbnail = {300, 0, 680};
}

} // namespace
} // namespace art::scenes::fort
