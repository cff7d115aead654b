/*
 * Draws the pictures of the level-up window: sixteen beach scenes, the frame with the star that
 * lies over them, the title and the box for an item. A scene is put together from its index, which
 * selects the time of day, the side of the sun and the two things on the beach. The seascape is
 * painted first and without a tint; the shore follows, tinted towards the colour of the sky. The
 * frame is 20 larger than a scene in both directions, so its coordinates are shifted by 10.
 */
#include "kit/Nature.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {

namespace {

constexpr Box VIEW{0, 0, 600, 260};
constexpr double HORIZON = 138;

struct Hour {
    Colour zenith, horizon, water, light;
    /// How far the shore takes the colour of the sky.
    double dusk;
    bool night = false;
};

// Taken in turn by the scenes, so the fifth starts again with the first hour.
constexpr Hour HOURS[] = {{"#38a8f0", "#d0f4ff", "#18b4d8", WHITE, 0},
                          {"#7a54b8", "#ffb060", "#3a78b8", "#ffe9a0", .16},
                          {"#6cc8e8", "#ffdcd0", "#38c8c8", "#fff8d8", .06},
                          {"#141c58", "#4a68b8", "#183c80", "#e8f0ff", .3, true}};

/// What stands on the beach to either side of the level's star.
struct Keepsakes {
    Draw left, right;
};

// Needs an entry for each of the sixteen scenes, because view uses the index without a check.
std::vector<Keepsakes> keepsakes() {
    using namespace props;
    // For things drawn around their middle: lifts them by 42 so that they rest on the ground, and
    // leans them a little.
    const auto standing = [](Draw centred) { return [=] { put(centred, 0, -42, 1, 12); }; };
    return {{chest, shovel},
            {cannon, barrel},
            {anchor, coil},
            {lantern, [] { shutChest(); }},
            {parrot, crate},
            {standing(helm), [] { bottle(); }},
            {pineapple, bananas},
            {cauldron, tankard},
            {globe, standing(spyglass)},
            {[] { tricorn(); }, standing(cutlass)},
            {shell, standing(starfish)},
            {skull, candle},
            {cat, bucket},
            {fiddle, jug},
            {bottledShip, hourglass},
            {crown, [] { coins(); }}};
}

void cloud(Colour c) {
    fill(ell(-30, 2, 22, 11) + ell(-6, -7, 24, 17) + ell(22, -1, 21, 13) + ell(42, 4, 18, 8), linear({tone(c, .8), c}),
         .9);
}

void seascape(const Hour& hour, double sunX) {
    // Only the second hour, with a dusk of .16, gets a low sun at 126. The night has a higher
    // value but is excluded, so its moon stays up at 52.
    const double sunY = hour.dusk > .1 && !hour.night ? HORIZON - 12 : 52;
    fill(rect(0, 0, VIEW.w, HORIZON + 1), linear({hour.zenith, hour.horizon}));
    spot(sunX, sunY, 130, 110, hour.light, .6);
    fill(ell(sunX, sunY, 24), hour.light);
    for (int i = 0; i < (hour.night ? 30 : 4); ++i) {
        if (hour.night)
            sparkle(rnd(0, VIEW.w), rnd(6, 110), rnd(1.5, 4.5));
        else
            put([&] { cloud(mix(hour.horizon, WHITE, .5)); }, i * 160 + rnd(20, 110), rnd(26, 96), rnd(.6, 1.1));
    }
    // The first island lies opposite the sun, the second one anywhere. Their feet reach 3 below
    // the horizon and are covered by the water, which therefore has to be painted after them.
    for (const double x : {VIEW.w - sunX + jit(30), rnd(0, VIEW.w)})
        fill(curve({{x - 80, HORIZON + 3},
                    {x - 34, HORIZON - rnd(12, 26)},
                    {x, HORIZON - rnd(26, 50)},
                    {x + 38, HORIZON - rnd(10, 22)},
                    {x + 86, HORIZON + 3}}),
             mix(JUNGLE, hour.horizon, .5));

    fill(rect(0, HORIZON, VIEW.w, VIEW.h - HORIZON), linear({hour.water, mix(hour.water, "#a0f8e0", .7)}));
    for (int i = 0; i < 46; ++i) {
        // The first 14 glints form the path of light below the sun. It widens towards the viewer:
        // the scatter is 4 near the horizon and up to 77 at 215, so y must be known before x.
        const double y = rnd(HORIZON + 4, 215), x = i < 14 ? sunX + jit(y - HORIZON) : rnd(0, VIEW.w);
        fill(lens({x - rnd(6, 18), y}, {x + rnd(6, 18), y}, 1.8), hour.light, i < 14 ? .8 : .35);
    }
}

void shore(const Keepsakes& things) {
    const Path waterline =
        curve({{-10, 188}, {110, 196 + jit(6)}, {300, 222 + jit(6)}, {490, 196 + jit(6)}, {610, 186}});
    // The sand covers the lower half of this line, and the upper half remains as foam.
    line(waterline, WHITE, 11, .8);
    // Continues the open curve from its right end down and back along the bottom; the curve must
    // therefore run from left to right.
    fill(waterline + "V270H-10Z", linear({"#ecc880", SAND}));
    for (const double side : {-1, 1}) {
        WITH(at(300, 0), mirrored(side)) {
            put([] { palm(rnd(120, 160), rnd(14, 34)); }, -272, 226, 1.05);
            put([] { rock(); }, -232, 214, .7);
            put([] { pick({true, false}) ? fern() : bush(LEAF, pick({RED, GOLD, WHITE})); }, -278, 262, 1.25);
        }
        // Outside the mirrored block, so the things keep their own direction and light on both
        // sides. They are set with their foot at 244, whatever their size.
        const double x = 300 + side * 168;
        spot(x + 6, 242, 56, 11, GROUND_SHADOW, .45);
        WITH(outlined(.8)) {
            fitted({x - 56, 140, 112, 104}, side < 0 ? things.left : things.right, {.5, 1});
        }
    }
}

void view(int index) {
    const Hour& hour = HOURS[index % std::size(HOURS)];
    seascape(hour, index % 3 == 0 ? rnd(120, 180) : rnd(420, 480));
    WITH(tinted(hour.zenith, hour.dusk)) {
        // The temporary vector lives until shore has returned, so passing a reference to one of
        // its entries is enough. Index 5 gives the second hour, a sun on the right, and the helm
        // with the bottle.
        shore(keepsakes()[index]);
    }
}

void frameAndStar() {
    const Path edge = rect(10, 10, VIEW.w, VIEW.h, 6);
    line(rect(16, 17, VIEW.w - 10, VIEW.h - 10), INK, 8, .2);
    tube(edge, GOLD, 11, 1.5);
    // The middle of the scene, 300, lies at 310 here because of the border of 10.
    ui::sunburst(310, 140, 150, SUN, 16, .7);
    WITH(dropped(2, 5, 4)) {
        form(rounded(star(310, 144, 112, 66, 5), .12), GOLD, 9, 2.2);
        form(rounded(star(310, 144, 90, 54, 5), .14), BLUE, 8, 1.6);
    }
    sparkle(256, 84, 15);
    sparkle(384, 196, 10);
}

void title() {
    ui::ribbon({0, 8, 560, 112});
    heading(280, 76, "Level Up!", 68, linear({"#fff6b0", GOLD}), INK, 2);
}

LIBRARY("newLevelWindow") {
    lib.picture("bg", 780, 660, [] { ui::window({0, 46, 780, 614}, {.beam = 36}); });
    for (int index = 0; index < 16; ++index)
        lib.picture("levelBg_" + to_string(index + 1), VIEW.w, VIEW.h, [=] { view(index); });
    lib.picture("levelFg", VIEW.w + 20, VIEW.h + 20, frameAndStar);
    lib.picture("lvlUpTxt", 560, 124, title);
    lib.picture("itemBg", 140, 140, [] {
        ui::card({0, 0, 140, 140});
        ui::showcase({7, 7, 125, 122}, ui::SKY_GLOW, true);
    });
}

} // namespace

} // namespace art
