// The sea chart: the sea and its frame, the eight islands in miniature, the ship, the clouds and the two small windows.

#include "HOmapa1/RedAnchor.h"
#include "HOmapa1/Scenery.h"
#include "kit/Icons.h"
#include "kit/Nature.h"
#include "kit/Props.h"
#include "kit/Ui.h"
#include "objects/parts/Parts.h"

namespace art::scenery {
namespace {

// The library entries for the sea and its margin repeat this size as plain numbers; change them
// together.
constexpr Box SCREEN{0, 0, 1280, 752};
constexpr double DETAIL = .26;
// Both the rays across the sea and the compass itself start from here.
constexpr Point ROSE{1128, 360};
constexpr int MARKER_FRAMES = 24;

// The box's width and height size the island's own picture, while sea uses its x and y to lay the
// shallows. For home the shore's middle falls at 805 + 124 and 478 + 78, so 929, 556 on the chart.
struct Island {
    /// The picture's place on the chart, and the middle and the radii of its shore within the picture.
    Box box;
    Point centre, radii;
    /// Draws round the shore's middle.
    void (*furnish)(Crowd&, const Points& coast);
};

// Each island calls this last, when its buildings are already in the crowd. The trees keep 17 in
// from the coast, and a smaller room sets them closer: 5.5 in emeraldTangle against 11 in
// castawayCay.
void plant(Crowd& crowd, const Points& coast, const std::vector<Draw>& trees, double room = 6.5) {
    crowd.scatter(inland(coast, 17), room, trees);
}

std::vector<Draw> palms() {
    return {model("t_1", .14), model("t_2", .13), model("t_9", .13)};
}

// The colour is captured by value in both closures, since the drawing runs long after this call is
// over.
Draw tree(Colour c) {
    return [c] { put([c] { canopy(c); }, 0, 0, .42); };
}

// As for every island, positions count from the middle of the shore, with negative y towards the
// top.
void home(Crowd& crowd, const Points& coast) {
    crowd.add(
        {-46, -10}, [] { peak(22, 40); }, 17);
    crowd.add({-4, 14}, model("bp3_3x3", .18), 26);
    crowd.add({48, 16}, model("sb1_3_2x2", .17), 20);
    crowd.add({-56, 20}, model("b2_1_2x2", .14), 17);
    // The negative width turns the jetty round to face the other way.
    crowd.add({88, 20}, [] {
        WITH(scaled(-.45, .45))
            jetty(70);
    });
    plant(crowd, coast, palms(), 10);
}

void castawayCay(Crowd& crowd, const Points& coast) {
    crowd.add(
        {40, -4}, [] { put(lighthouse, 0, 0, .52); }, 14);
    crowd.add({-40, 12}, model("b5_1_3x3", .16), 22);
    crowd.add({8, 18}, model("b3_2", .24), 13);
    plant(crowd, coast, palms(), 11);
}

void portTankard(Crowd& crowd, const Points& coast) {
    crowd.add({2, -2}, model("rt2_3x3", .19), 24);
    crowd.add({-34, 16}, model("sb2_2_3x3", .13), 20);
    crowd.add({36, 14}, model("b2_2_2x2", .17), 16);
    crowd.add({6, 28}, model("b4_1_2x2", .14), 14);
    plant(crowd, coast, {tree(LEAF)});
}

void emeraldTangle(Crowd& crowd, const Points& coast) {
    crowd.add(
        {-10, 6}, [] { put(stepTemple, 0, 0, .5); }, 24);
    crowd.add({48, 0}, model("s_15_5x4", .13), 16);
    plant(crowd, coast, {tree(JUNGLE), tree("#2f9a48"), tree("#1f8a58"), model("t_1", .14)}, 5.5);
}

void smugglersHollow(Crowd& crowd, const Points& coast) {
    crowd.add(
        {-28, -4}, [] { peak(20, 52, "#8c8ca4", false); }, 14);
    crowd.add({36, 0}, model("s_5_4x4", .13), 14);
    crowd.add({2, 14}, model("s_3_5x5", .19), 26);
    plant(crowd, coast, {tree("#2a7080"), model("s_13", .2)});
}

void tallTales(Crowd& crowd, const Points& coast) {
    crowd.add({-4, -8}, model("t_7_2x2", .24), 14);
    crowd.add(
        {2, 18}, [] { put(openBook, 0, 0, .5); }, 26);
    plant(crowd, coast, {tree("#b070e0"), tree("#f080b8"), tree("#48c0a8")});
}

// The rock, its grass and the fort are one entry in the crowd, which keeps their order fixed:
// cliff, then the meadow over its top, then the building.
void crownRock(Crowd& crowd, const Points& coast) {
    crowd.add(
        {0, 0},
        [] {
            // The plateau is a second, smaller coast, 50 by 21 against the shore's 98 by 44, and
            // raised by 18.
            const Points top = shoreline(ring(0, -18, 50, 21, 9, .1), DETAIL);
            cliff(top, 24, "#d0b8a0");
            meadow(top, DETAIL);
            put(model("bp6_3x3", .19), 0, -12);
        },
        48);
    crowd.add({-62, 16}, model("b4_2_2x2", .15), 12);
    crowd.add({56, 22}, model("bp5_3x3", .12), 18);
    plant(crowd, coast, {tree(LEAF), model("t_8", .18)});
}

void farShore(Crowd& crowd, const Points& coast) {
    crowd.add({0, 6}, model("s_5_4x4", .24), 24);
    plant(crowd, coast, {model("s_14", .26), model("t_1", .18)}, 8);
}

// The order gives the names i_0 to i_7, and home has to stay first because i_0_bg is its wider
// name plate. The shore must fit its box: home's runs from 20 to 228 in a width of 260.
constexpr std::array<Island, 8> ISLANDS{{{{805, 478, 260, 140}, {124, 78}, {104, 44}, home},
                                         {{650, 276, 205, 140}, {102, 80}, {84, 42}, castawayCay},
                                         {{950, 35, 175, 150}, {88, 92}, {70, 40}, portTankard},
                                         {{415, 495, 240, 135}, {120, 74}, {100, 42}, emeraldTangle},
                                         {{670, 70, 170, 130}, {85, 74}, {67, 38}, smugglersHollow},
                                         {{417, 165, 165, 150}, {82, 94}, {64, 39}, tallTales},
                                         {{168, 295, 235, 160}, {117, 98}, {98, 44}, crownRock},
                                         {{127, 20, 160, 130}, {80, 82}, {60, 30}, farShore}}};

void island(const Island& isle) {
    WITH(at(isle.centre)) {
        // One coast serves both the land and the things on it, so nothing is placed by a different
        // outline from the one drawn.
        const Points coast = shoreline(ring(0, 0, isle.radii.x, isle.radii.y, 11, .1), DETAIL);
        islet(coast, DETAIL);
        Crowd crowd;
        isle.furnish(crowd, coast);
        // furnish only fills the crowd; the drawing waits until everything has been added.
        crowd.draw();
    }
}

void compassRose() {
    WITH(at(ROSE), dropped(2, 4, 3, .35)) {
        // The paper ring is 3 narrower than the dark one beneath, which leaves a rim of 1.5 on
        // either side.
        line(ell(0, 0, 66), ink(GOLD), 13);
        line(ell(0, 0, 66), PAPER, 10);
        // A dash and its gap make 8.64, and the circle of radius 66 is about 414.7 round, so
        // exactly 48 ticks fit, one every 7.5 degrees. Another radius needs another gap.
        dashed(ell(0, 0, 66), TEXT, 6, "1.2 7.44", .8, BUTT);
        // The short diagonal points come first, so that the four long ones lie over them.
        for (const auto& [first, length, c] : {std::tuple<double, double, Colour>{45, 62, TEAL}, {0, 96, GOLD}})
            for (const double angle : range(first, 360, 90))
                WITH(turned(angle)) {
                    // Only the second group starts at 0, so the one red point is north.
                    const Colour point = angle == 0 ? RED : c;
                    // Each point is two halves, the left lighter and the right darker, which makes
                    // it look folded.
                    fill(path("M0 0L-14 -16L0 {}Z", -length), tone(point, .4), 1, ink(point), 1);
                    fill(path("M0 0L14 -16L0 {}Z", -length), tone(point, -.3), 1, ink(point), 1);
                }
        ball(0, 0, 11, GOLD);
        heading(0, -102, "N", 30, BONE);
    }
}

void sea() {
    // The shallows repeat the islands' middles and radii in chart coordinates, so that the pale
    // water lies under the separate island pictures.
    std::vector<Points> shallows;
    for (const Island& isle : ISLANDS)
        shallows.push_back(
            ring(isle.box.x + isle.centre.x, isle.box.y + isle.centre.y, isle.radii.x, isle.radii.y, 14, .1));
    openSea(SCREEN, shallows, .3);
    // One loop draws both sets of grid lines, 120 apart. The first pass gives x = 40 and y = 16;
    // once x - 24 is over 752 the level line falls below the picture and does no harm.
    for (const double x : range(40, 1280, 120))
        line(path("M{} 0V752M0 {}H1280", x, x - 24), WHITE, 1, .1);
    // The farthest corner is about 1194 from the rose, so rays of 1300 reach the edge in every
    // direction. The rose is drawn next and hides the point where they meet.
    for (const double angle : range(0, 360, 22.5))
        dashed(segment(ROSE, ROSE + polar(1300, angle)), SUN, 1, "9 7", .2);
    compassRose();
    put(serpent, 250, 610, .85);
    put([] { whale(false); }, 730, 690, .5);
    put(kraken, 1186, 150, .42);
    put(sunkenShip, 420, 130, .5);
    for (const Point p : {Point{100, 250}, {570, 420}, {1150, 560}, {920, 270}, {420, 690}, {590, 70}})
        WITH(at(p, rnd(.5, .8))) {
            foam(26);
            rock(20, 24);
        }
    for (const Point p : {Point{960, 410}, {990, 428}, {330, 210}, {130, 520}})
        put(gull, p.x, p.y, .55, jit(14));
    // Clear up to .6 and darkest at the rim. It comes last so that it dims the creatures and rocks
    // too.
    fill(rect(SCREEN), radial({{.6, "#082858", 0}, {1, "#082858", .45}}, {.5, .5}, .75));
}

/// The chart's torn margin, and the weather that gathers in its corners.
void margin() {
    Points tear;
    const Points corners{{17, 15}, {1263, 15}, {1263, 737}, {17, 737}};
    // Each side gives 46 points and stops short of its end, since the next side begins with that
    // corner. The remainder brings the fourth side back to the first corner.
    for (std::size_t side = 0; side < corners.size(); ++side)
        for (const double t : range(0, 1, .022))
            tear.push_back(lerp(corners[side], corners[(side + 1) % 4], t) + Point{jit(3.5), jit(3.5)});
    // Painted before the paper, which then covers the outer half; what remains is a soft shadow 7
    // wide on the sea.
    line(poly(tear), "#082858", 14, .22);
    // The torn outline is a hole in the sheet, so the sea picture shows through the middle.
    fillPierced(rect(SCREEN) + poly(tear), radial({{.6, PAPER}, {1, "#d8a860"}}, {.5, .5}, .75));
    line(poly(tear), "#a8703a", 1.6);
    line(rect(SCREEN.grown(-6)), TEXT, 4.5, .8);
    // Pale dashes of 40 on a wider dark line give the chequered border, with 1 of the dark showing
    // on either side.
    dashed(rect(SCREEN.grown(-6)), PAPER, 2.5, "40 40", 1, BUTT);
    // x and y say where the cloud is put, not the corner of a box. The places lie on or near the
    // picture's edge, so part of each bank is cut off.
    for (const Box bank : {Box{1230, 726, 260, 130}, {1080, 756, 200, 90}, {40, 736, 240, 120}, {1270, 20, 200, 100}})
        put([=] { cloud(bank.w, bank.h); }, bank.x, bank.y);
}

/// Side on and facing left, so that it can be mirrored.
void ship() {
    put([] { foam(34); }, 42, 68);
    // From here on 0, 0 is a point on the water line, with the masts above it in negative y.
    WITH(outlined(.7), at(42, 66)) {
        tube("M-8 -10l.1 -50M15 -12l.1 -36M-26 -14l-13 -7", OAK, 2.4, .5);
        form("M-10 -52L-38 -21L-14 -19Q-19 -36 -10 -52Z", BONE, 2, .6);
        // Both upright edges bow towards negative x, the way the ship is heading. The stripes use
        // the same curve, so they follow the cloth.
        for (const Box sail : {Box{4, -44, 22, 24}, {-22, -52, 28, 34}})
            WITH(formed(path("M{} {}h{}q-7 {} 0 {}h{}q-8 {} 0 {}Z", sail.x, sail.y, sail.w, sail.h / 2, sail.h, -sail.w,
                             -sail.h / 2, -sail.h),
                        BONE, 3, .6)) {
                for (const double x : range(sail.x + 2, sail.right(), 11))
                    line(path("M{} {}q-8 {} 0 {}", x, sail.y, sail.h / 2, sail.h), RED, 5);
            }
        form("M-8 -62q7 -3 15 1l-4 3l4 3q-8 -3 -15 0Z", town::PITCH, 1, .5);
        // The hull comes after the masts and covers their feet.
        WITH(formed("M-31 -17Q-10 -10 14 -13V-21L33 -23Q32 -4 25 3H-18Q-28 -4 -31 -17Z", WOOD, 3, .8)) {
            line("M-32 -11Q-8 -4 34 -9", TEAL, 4.5);
            line("M-32 -15Q-8 -8 34 -13", GOLD, 1.2);
        }
        fill(dots({{-14, -7.5}, {-3, -7}, {8, -7}, {21, -17}, {27, -17.5}}, 1.6), "#ffe27a");
    }
}

void marker(int frame) {
    // Runs from 0 to 23/24 and never reaches 1, where the ring would be invisible.
    const double phase = 1.0 * frame / MARKER_FRAMES;
    line(ell(28, 42, 8 + 18 * phase, 3.5 + 8 * phase), WHITE, 2.4, 1 - phase);
    WITH(outlined(.9)) {
        // The anchor is at y = 7 in frame 0, at 3 in frame 12, and on its way back to 7 at the
        // end, so the loop closes without a jump.
        fitted({13, 7 - 4 * std::sin(PI * phase), 30, 36}, redAnchor);
    }
}

/// The skull and bones, `size` high, on a pole that stands in the bottom-left corner.
void flag(double size) {
    // Drawn 40 high and scaled to suit: 34 gives .85 and 54 gives 1.35. The foot of the pole, at
    // 40, then meets the bottom of either picture.
    WITH(outlined(.5), at(0, 0, size / 40)) {
        tube("M4 40l.1 -36", OAK, 2.4, .5);
        ball(4, 3, 2.4, GOLD, .5);
        form("M5 6Q13 2 20 6T34 6L31 15L34 24Q27 27 20 23T5 23Z", town::PITCH, 2, .5);
        fitted({11, 8, 15, 13}, [] { town::skullAndBones(); });
    }
}

void plate(double width, Colour c) {
    const Box cloth{0, 2, width, 36};
    // At a width of 176 a tail runs from 62 to 87 off the middle, and the cloth ends at 76. So 14
    // of the tail is hidden and 11 shows, with its notch.
    for (const double side : {-1, 1})
        WITH(at(width / 2, 0), mirrored(side)) {
            form(path("M{} 11H{}l-7 13l7 13H{}Z", width / 2 - 26, width / 2 - 1, width / 2 - 26), c, 2, 1);
        }
    fill(rect(cloth.x + 13, cloth.y + 5, cloth.w - 24, cloth.h - 4, 5), INK, .35);
    form(rect(cloth.x + 12, cloth.y + 2, cloth.w - 24, cloth.h - 5, 5), PAPER, 2.5, 1.1);
}

void emblem(Box box, const Draw& draw) {
    WITH(dropped(.5, 1.5, 1), outlined(.7)) {
        fitted(box, draw);
    }
}

LIBRARY("gameMapObjects") {
    lib.picture("mapBg", 1280, 752, sea);
    lib.picture("cloudsBg", 1280, 752, margin);
    for (std::size_t i = 0; i < ISLANDS.size(); ++i) {
        const Box box = ISLANDS[i].box;
        lib.picture("i_" + to_string(i), static_cast<int>(box.w), static_cast<int>(box.h), [=] { island(ISLANDS[i]); });
    }
    lib.picture("i_name_bg", 176, 40, [] { plate(176, TEAL); });
    // The plate is pushed down by 52, which leaves the upper part of the picture empty.
    lib.picture("i_0_bg", 200, 92, [] { put([] { plate(200, RED); }, 0, 52); });
    // The number goes into the name alone; the drawing code is the same for all three.
    for (int i = 0; i < 3; ++i)
        lib.picture("cld_" + to_string(i), 268, 168, [] {
            WITH(dropped(3, 6, 3, .25)) {
                put([] { cloud(232, 150); }, 132, 84);
            }
        });
    lib.picture("sm_1", 84, 80, ship);
    lib.clip("anchorIco", 56, 56, MARKER_FRAMES, marker);
    lib.picture("miniPirateFlag", 32, 34, [] { flag(34); });
    lib.picture("bigPirateFlag", 48, 54, [] { flag(54); });

    lib.picture("uw_bg", 280, 210, [] { ui::panel({8, 0, 264, 176}, 11); });
    lib.picture("uw_pbSkinBg", 178, 26, [] { ui::inset({0, 0, 178, 26}, 11); });
    // The filling has the same box and corner as the inset above, so that it covers the trough
    // exactly.
    lib.picture("uw_pbContent", 178, 26, [] { ui::barFill({0, 0, 178, 26}, "#d0a0f8"); });
    lib.icon("uw_repoIcon", 44, 46, icons::reputation);
    ui::addButton(lib, {"skip_for_ON", "skip_for_OFF"}, 204, 56, GREEN, [] {
        emblem({162, 11, 28, 29}, icons::guinea);
    });

    lib.picture("nsh_bg", 500, 330, [] {
        ui::window({0, 0, 500, 330});
        ui::inset({196, 160, 250, 76}, 14);
    });
    lib.picture("nsh_shipIcon", 124, 124, [] {
        ui::showcase({0, 0, 124, 124});
        emblem({10, 8, 104, 108}, model("sh_4_4x1", 1));
    });
    ui::addButton(lib, {"okBtnON", "okBtnOFF"}, 190, 64);
}

} // namespace
} // namespace art::scenery
