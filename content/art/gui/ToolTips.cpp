// The tooltips that stand over island objects: their cards and panels, buttons, digits and emblems.

#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {
namespace {

using ui::Glyph;

constexpr int CARD_WIDTH = 235, PANEL_WIDTH = 270, SHIPYARD_WIDTH = 345;
constexpr int BAR_WIDTH = 242, BAR_HEIGHT = 28, DIGIT_WIDTH = 16, DIGIT_HEIGHT = 26;
constexpr int BUTTON_HEIGHT = 46;
// The height kept free below the parchment for its tail.
constexpr double TAIL = 17;

/// Parchment from `top` down, whose tail touches the middle of the picture's bottom edge.
void sheet(double width, double height, double side, double top) {
    WITH(dropped(1, 2, 1.6, .45)) {
        // For a card 235 by 144 with side 8 and top 18, the parchment is 219 wide and 109 high,
        // and ends at y 127, 17 above the foot.
        ui::tooltip({side, top, width - 2 * side, height - top - TAIL}, {width / 2, height - 6});
    }
}

void banner(Box box, Colour c) {
    WITH(dropped(0, 1.6, 1.2, .45)) {
        ui::ribbon(box, c);
    }
}

/// A pool of light behind an emblem.
void halo(double x, double y, double r) {
    // The glow is an oval, half as wide again as it is high. The rays are flattened to .66 to lie
    // in nearly the same oval: for r = 26 the glow measures 39 by 26 and the rays about 42 by 27.
    spot(x, y, r * 1.5, r, "#ffd66a", .55);
    WITH(at(x, y, 1, 0, .66)) {
        ui::sunburst(0, 0, r * 1.6, WHITE, 12, .75);
    }
}

// Registers a card in three layers: parchment, decoration, then the ribbon over the parchment's
// top edge. The lambda captures copies, because the decoration may be a temporary that ends with
// the call.
void addCard(Library& lib, const std::string& name, int height, Colour c, const Draw& decorate = {}) {
    lib.picture(name, CARD_WIDTH, height, [=] {
        sheet(CARD_WIDTH, height, 8, 18);
        // The decoration is optional and empty by default, so it is tested before it is called.
        if (decorate)
            decorate();
        banner({0, 0, CARD_WIDTH, 44}, c);
    });
}

// A panel's parchment is set in by 44 on each side, 182 wide under a ribbon of 270, so the
// ribbon's ends stick out well beyond it.
void addPanel(Library& lib, const std::string& name, int height, Colour c) {
    lib.picture(name, PANEL_WIDTH, height, [=] {
        sheet(PANEL_WIDTH, height, 44, 26);
        banner({0, 3, PANEL_WIDTH, 56}, c);
    });
}

/// A row of scallops that is filled down to `bottom`.
Path swell(double from, double to, double y, double bottom, double length) {
    // The outline starts at the bottom left, climbs to y, runs along the scallops and drops back.
    // Each scallop dips by .18 of its length, which is 3.6 for a length of 20.
    Path d = path("M{} {}V{}", from, bottom, y);
    // The length must be positive or the loop would not end. The last scallop is drawn whole, so
    // the row can run past `to` by less than one length, and callers that need a sharp edge must
    // clip it.
    for (double x = from; x < to; x += length)
        d += path("q{} {} {} 0", length / 2, length * .36, length);
    return d + path("V{}Z", bottom);
}

void cloud(double x, double y, double r) {
    // The three ellipses are joined into one path and filled once, so that the overlaps do not
    // show through as denser patches.
    fill(ell(x, y, r * 1.9, r * .55) + ell(x - r * .6, y - r * .45, r * .7) + ell(x + r * .4, y - r * .6, r * .85),
         WHITE, .85);
}

/// A window on the harbour, for the ship to lie in.
void seaView(Box box, double waterline) {
    // The scene is built from the sky forwards inside a clip to the pane. The waterline is
    // measured in the coordinates of the picture, not of the box.
    const Path pane = rect(box, 11);
    WITH(clipped(pane)) {
        fill(pane, linear({"#7fd4f0", "#d8f6f4", "#fff4d0"}));
        spot(box.centre().x, waterline - 30, 110, 70, SUN, .8);
        cloud(box.x + 44, box.y + 36, 14);
        cloud(box.right() - 46, box.y + 54, 11);
        // The island's base lies 2 below the waterline, where the swells painted next hide it.
        form(path("M{} {}q22 -26 44 -14q16 -10 34 14Z", box.right() - 84, waterline + 2), "#6cc0a0", 3, 0);
        // The far swell starts 9 further left and has shorter waves than the near one, so their
        // crests do not line up. Both overrun the right edge, and the clip trims them.
        fill(swell(box.x - 9, box.right(), waterline - 4, box.bottom(), 20), "#4fe0d8", 1, WHITE, 1.6);
        fill(swell(box.x, box.right(), waterline + 6, box.bottom(), 26), linear({"#12b0d4", "#0d7cb8"}), 1, "#9cf0ee",
             1.4);
        // The clip cuts off the outer half of this stroke, which leaves a soft inner shadow 3
        // wide. The frame is drawn after the clip has ended and so keeps its full width.
        line(pane, SHADE, 6, .16);
    }
    line(pane, "#a8703a", 2);
}

// A small ship about the foot of its hull, painted from back to front: spars, rigging, flag,
// sails, hull, ports. It serves as an icon, as the emblem of a sign and as the ship on the
// slipway.
void sloop() {
    tube("M2 -14V-104", OAK, 4.5);
    tube("M40 -24L66 -36", OAK, 3.5);
    line("M2 -100L64 -36M2 -100L-44 -32", "#6a4428", 1);
    form("M2 -106q10 -6 16 -1t14 -1q-5 7 0 12q-8 5 -14 0t-16 1Z", RED, 2);
    form("M10 -88Q36 -66 56 -38Q32 -42 14 -34Q20 -60 10 -88Z", BONE, 4);
    WITH(formed("M-28 -88H22Q36 -62 26 -36Q-2 -44 -32 -36Q-18 -62 -28 -88Z", BONE, 6)) {
        for (const double x : {-17, 7})
            line(path("M{} -90q13 28 2 56", x), RED, 8, .92);
    }
    // The yard covers the top edge of the square sail.
    tube("M-32 -88H26", WOOD, 4);
    // The hull follows the mast and bowsprit, so that it hides their feet.
    WITH(formed("M-50 -36H-28L-24 -24Q10 -18 48 -30Q44 -2 22 4H-30Q-48 -6 -50 -36Z", WOOD, 6, 1.4)) {
        line("M-52 -12Q0 -2 50 -17M-50 -3Q0 6 46 -7", OAK, 1.1, .8);
        line("M-52 -22Q0 -10 50 -26", TEAL, 5);
    }
    tube("M-51 -36H-28L-24 -24Q10 -18 49 -30", GOLD, 2.6);
    // The ports rise slightly away from the middle to follow the curve of the hull: at x 20 the
    // height is -10.2, at x 2 about -9.1.
    for (const double x : {-16, 2, 20})
        ball(x, -9 - abs(x) * .06, 2.6, IRON);
}

void launching() {
    // Ship, blocks and slipway turn together, so the ship stays square to the slope it stands on.
    WITH(turned(9)) {
        put(sloop, 0, -9);
        for (const double x : {-40, -12, 16})
            form(rect(x, -8, 13, 12, 2), OAK, 2);
        // The plank comes last and hides the lower ends of the blocks.
        ui::board({-58, 0, 116, 11}, PINE, 3);
    }
}

void cottage() {
    // The chimney comes first and the roof last, so the roof covers the chimney's foot and the top
    // of the walls.
    form(rect(14, -78, 13, 30, 2), STONE, 3);
    WITH(formed("M-33 0L-36 -42H36L33 0Q0 5 -33 0Z", PLASTER, 6)) {
        spot(0, -40, 46, 12, SHADE, .35);
        line("M-33 -42V0M33 -42V0", OAK, 6);
    }
    form("M-20 1V-18a10 10 0 0 1 20 0V2Z", TEAL, 3);
    ball(-4, -10, 1.6, GOLD);
    form(rect(9, -26, 15, 14, 3), "#ffe27a", 0, 2);
    line("M16.5 -26v14M9 -19h15", OAK, 1.6);
    WITH(formed("M-48 -34Q-22 -52 -14 -76Q0 -71 14 -76Q22 -52 48 -34Q0 -26 -48 -34Z", "#e8542e", 6)) {
        // Given its own y as the bottom, a swell has no depth, and each call draws one row of
        // tiles.
        for (const double y : {-64, -53, -42})
            line(swell(-50 + y, 50, y, y, 11), ink("#e8542e"), 1, .55);
    }
}

void homeAndGift() {
    put(cottage, -8, 0);
    put([] { props::chest(); }, 34, 10, .46);
    sparkle(52, -40, 7);
    sparkle(-50, -58, 5);
}

void gamingTable() {
    put(props::cards, 0, -8, 1, -8);
    put([] { props::coins(22, 32, 20); }, -16, 32, .7);
    put(props::die, 24, 32, .8, 10);
}

void meal() {
    put([] { props::roast(); }, -12, 0);
    put(props::tankard, 52, 2, .62);
}

void gift() {
    form(rect(-32, -52, 64, 52, 5), TEAL, 6);
    form(rect(-7, -52, 14, 52), GOLD, 2);
    // The lid is 12 wider than the box and overlaps its top by 5, which hides the seam.
    form(rect(-38, -66, 76, 19, 5), tone(TEAL, .25), 4);
    form(rect(-8, -66, 16, 19), GOLD, 2);
    // One loop of the bow is drawn and mirrored, and the ball after it hides where the two meet.
    for (const double side : {-1, 1}) {
        WITH(mirrored(side)) {
            form("M0 -68Q12 -96 28 -88Q38 -72 0 -68Z", GOLD, 4);
        }
    }
    ball(0, -69, 7, GOLD);
}

void addBackgrounds(Library& lib) {
    // The halos sit on the middle line of the card, 117 of 235, each at the height where that
    // card's emblem is meant to stand.
    addCard(lib, "tt_res_bg", 160, "#3f9a34", [] { halo(117, 113, 26); });
    addCard(lib, "tt_work_bg", 144, ui::CRIMSON, [] { halo(117, 92, 28); });
    addCard(lib, "tt_const_bg", 138, "#e07a1c", [] { halo(117, 90, 27); });
    addCard(lib, "tt_ship_bg", 156, ui::LAGOON, [] { halo(117, 106, 26); });

    addPanel(lib, "tt_house_bg", 252, ui::CRIMSON);
    addPanel(lib, "tt_sh_bg", 302, ui::LAGOON);
    addPanel(lib, "tt_player_house_bg", 296, PLUM);
    lib.picture("tt_shipyard_bg", SHIPYARD_WIDTH, 302, [] {
        sheet(SHIPYARD_WIDTH, 302, 12, 26);
        // The view goes between parchment and ribbon. With the waterline at 164 in a pane from 48
        // to 218, the sea fills roughly the lower third.
        seaView({26, 48, SHIPYARD_WIDTH - 52, 170}, 164);
        banner({0, 3, SHIPYARD_WIDTH, 56}, ui::CRIMSON);
    });

    // Only its middle is stretched, so nothing there may vary from top to bottom.
    lib.picture("tt_house_bg2", 130, 60, [] {
        const Path slab = rect(4, 3.5, 122, 53, 7);
        // The direction 1, 0 runs the gradient from left to right, which keeps every row alike.
        fill(slab, linear({"#d8ac6c", "#fbeac0", "#fff4d6", "#fbeac0"}, {1, 0}));
        tube(slab, WOOD, 4.5, 1.2);
    });
}

void addUnitsBar(Library& lib) {
    // The back and the front of the bar share this trough, so the rim fits the well. The skin, 236
    // by 16, is as long as the trough and 3 lower, so it leaves 1.5 above and below when centred.
    const Box trough{3, 4.5, BAR_WIDTH - 6, 19};
    lib.picture("tt_res_barBg", BAR_WIDTH, BAR_HEIGHT, [=] { ui::well(trough, 5); });
    lib.picture("tt_res_barSkin", 236, 16, [] { ui::barFill({0, 0, 236, 16}); });
    lib.picture("tt_res_barFront", BAR_WIDTH, BAR_HEIGHT, [=] {
        tube(rect(trough, 6), BRASS, 3.4, 1.1);
        // The end caps are 12 wide and stand 1 in from either end, at x 1 and 229. Both entries
        // are written as doubles because a braced list must have a single type.
        for (const double x : {1.0, BAR_WIDTH - 13.0}) {
            form(rect(x, 1.5, 12, 25, 4), ui::SLATE, 3);
            ball(x + 6, 14, 3, GOLD, .8);
        }
    });

    // All digits have the same picture width, whatever the shape of the figure, so a number can be
    // set in even steps of 16. The percent sign takes two steps.
    for (int digit = 0; digit <= 9; ++digit)
        lib.picture("tt_res_" + to_string(digit), DIGIT_WIDTH, DIGIT_HEIGHT,
                    [=] { heading(DIGIT_WIDTH / 2.0, 19.5, to_string(digit), 24); });
    lib.picture("tt_res_perc", 2 * DIGIT_WIDTH, DIGIT_HEIGHT, [] { heading(9.5, 19.5, "%", 21); });
}

void addPlacementBar(Library& lib) {
    // The size of one button's cell. The plate is three cells wide, 204, so the width of the plate
    // follows from that of the buttons.
    constexpr int WIDTH = 68, HEIGHT = 58;
    lib.picture("tt_new_bg", 3 * WIDTH, 108, [] {
        WITH(dropped(1, 2, 1.4, .45)) {
            // The pointer is centred at x 102 and drawn before the board, which hides its upper
            // edge.
            form("M88 88L102 104L116 88Z", OAK, 2);
            ui::board({1, 1, 3 * WIDTH - 3, 94}, WOOD, 12);
        }
        ui::well({8, 6, 3 * WIDTH - 16, 25}, 8);
    });

    // The helper itself is used at once and may capture by reference, but the drawing inside it
    // captures copies, as its parameters end with the call.
    const auto add = [&](const std::string& name, Glyph sign, Colour c, double shift) {
        ui::addFaces(lib, "tt_new_" + name + "_*", WIDTH, HEIGHT, [=] {
            ui::button({3 + shift, 1, WIDTH - 6, HEIGHT - 3}, c);
            ui::glyph(sign, WIDTH / 2.0 + shift, 26, 27, c);
        });
    };
    // The shifts move the outer two buttons 3 towards the middle one when the cells stand in this
    // order, which widens the margin at the ends of the plate.
    add("ok", Glyph::TICK, GREEN, 3);
    add("rotate", Glyph::ROTATE, BLUE, 0);
    add("cancel", Glyph::CLOSE, RED, -3);
}

void addButtons(Library& lib) {
    ui::addButton(lib, "tt_work_btn_*", 192, BUTTON_HEIGHT, TEAL, [] {
        WITH(outlined(.7)) {
            // The coin is held to the right end, x 154 to 182 of 192, which leaves the rest of the
            // face for a caption.
            fitted({154, 7, 28, 28}, icons::guinea);
        }
    });
    ui::addButton(lib, "tt_house_btn_*", 156, BUTTON_HEIGHT, GREEN);
    ui::addButton(lib, "tt_sh_upgrade_*", 146, BUTTON_HEIGHT, GREEN);
    ui::addButton(lib, "tt_sh_action_*", 146, BUTTON_HEIGHT, ui::AMBER);
    // The names are spelt out here because this button has a third, inactive face.
    ui::addButton(lib, {"tt_play_btn_on", "tt_play_btn_off", "tt_play_btn_unactive"}, 156, BUTTON_HEIGHT, GREEN);
    ui::addGlyphButton(lib, "tt_house_ok_*", 76, BUTTON_HEIGHT, Glyph::TICK, GREEN);
    ui::addGlyphButton(lib, "tt_house_cancel_*", 76, BUTTON_HEIGHT, Glyph::CLOSE, RED);
    ui::addButton(lib, "tt_house_unlock_*", 76, BUTTON_HEIGHT, BLUE, [] {
        WITH(outlined(.7)) {
            fitted({14, 7, 48, 28}, [] { put(props::key, 0, 0); });
        }
    });

    // The town hall's early collection, over which the second picture spreads as the period passes.
    lib.picture("tt_rt_collect_btn", 150, BUTTON_HEIGHT, [] { ui::button({0, 0, 150, BUTTON_HEIGHT}, ui::LAGOON); });
    // The face is painted 150 wide, as on the button beneath, but moved 1.5 left in a picture of
    // 147, so 1.5 is cut from either end.
    lib.picture("tt_rt_collect_btn_mask", 147, BUTTON_HEIGHT, [] { ui::button({-1.5, 0, 150, BUTTON_HEIGHT}, GREEN); });
}

void addEmblems(Library& lib) {
    // The hammer is turned by 42 about its own origin before it is fitted to the icon.
    lib.icon("tt_const_hammer_ico", 50, 41, [] { put([] { icons::hammer(2); }, 0, 0, 1, 42); });
    lib.icon("tt_food_big", 84, 52, meal);
    lib.icon("tt_house_p_ico", 42, 40, icons::crew).also("tt_sh_crew_ico");
    lib.icon("tt_rt_gold", 34, 34, icons::gold);
    lib.icon("tt_reward", 52, 52, gift);
    lib.icon("tt_player_house_ico", 128, 102, homeAndGift);
    lib.icon("tt_mg_ico", 120, 110, gamingTable);
    lib.icon("tt_shipyard_ship_ico", 124, 116, sloop);
    lib.icon("i_ship_1", 64, 64, sloop);
    lib.icon("i_shipyard_1", 64, 64, launching);
    lib.picture("tt_level", 50, 50, [] {
        WITH(dropped(.5, 1.2, 1, .5)) {
            ui::badge(25, 25, 21, BLUE);
        }
    });
}

// The signs that bob over objects which have something waiting.

constexpr int SIGN_WIDTH = 76, SIGN_HEIGHT = 88;

/// A sign can stop on any frame, so it never strays far from its pose.
void sign(const Draw& emblem, Colour rim, double phase) {
    // The phase runs from 0 to 1 over one bob. Lift goes 0, 1, 0 and peaks at half way, while sway
    // is 1 at a quarter and -1 at three quarters, so the sign passes upright at its lowest and
    // highest points.
    const double lift = (1 - cos(phase * TAU)) / 2, sway = sin(phase * TAU);
    // The origin is the tip of the tail, so the sign stretches and squashes from the point it
    // stands on. When it widens by 2 percent it also grows shorter by as much.
    WITH(at(SIGN_WIDTH / 2.0, SIGN_HEIGHT - 4 - 5 * lift), scaled(1 - .02 * sway, 1 + .02 * sway)) {
        WITH(dropped(1, 1.5, 1.2, .45)) {
            // The arc makes a disc of radius 32 centred about 44 above the tip, which the face,
            // gleam and emblem below also use. At full lift its top is 3 from the picture's upper
            // edge, so a larger disc or a higher lift would soon be cut off.
            form("M0 0Q-4 -9 -11 -14A32 32 0 1 1 11 -14Q4 -9 0 0Z", rim, 3, 1.5);
        }
        fill(ell(0, -44, 26.5), radial({WHITE, "#fff6dc", mix("#f6d896", rim, .2)}, {.45, .4}, .6), 1, ink(rim), 1);
        gleam("M-25 -59A29 29 0 0 1 -9 -72", 2.2, .75);
        // The emblem moves a little on its own, growing by up to 6 percent with the lift and
        // rocking by 6 either way with the sway.
        WITH(at(0, -44, 1 + .06 * lift, 6 * sway), outlined(.8)) {
            fitted({-21, -21, 42, 42}, emblem);
        }
    }
}

void addSign(Library& lib, const std::string& name, Colour rim, const Draw& emblem, int frames = 10) {
    // The phase stops short of 1: with ten frames the last is .9, so the loop returns to frame 0
    // without showing that pose twice. The cast prevents an integer division, which would give 0
    // for every frame.
    lib.sheet(name, SIGN_WIDTH, SIGN_HEIGHT, frames, frames,
              [=](int frame) { sign(emblem, rim, static_cast<double>(frame) / frames); });
}

void emptyPlate() {
    form(ell(0, 0, 33), "#dfeaf2", 4, 2);
    form(ell(0, 0, 21), WHITE, 0, 1.4, linear({"#c8d8e6", WHITE}));
    // Fork and knife lean 38 to opposite sides to form a cross, and the knife, drawn second, lies
    // over the fork.
    WITH(turned(-38)) {
        tube("M0 -14V46", WOOD, 8, 1.6);
        shiny("M-11 -48h5v17h3.5v-17h5v17h3.5v-17h5v22q0 10 -8 12v10h-6v-10q-8 -2 -8 -12Z", ui::SLATE, 1.6);
    }
    WITH(turned(38)) {
        tube("M0 6V46", WOOD, 8, 1.6);
        shiny("M-4 8V-50Q14 -36 10 -4L4 0V8Z", ui::SLATE, 1.6);
    }
}

void exclamation() {
    // The bar and the dot are centred on x 0, and the two sparkles widen the emblem on either
    // side.
    form("M-13 -44Q0 -52 13 -44L7 10Q0 15 -7 10Z", RED, 5, 1.5);
    ball(0, 30, 11, RED, 1.5);
    sparkle(-28, -16, 11);
    sparkle(28, 8, 9);
}

LIBRARY("gui") {
    addBackgrounds(lib);
    addUnitsBar(lib);
    addPlacementBar(lib);
    addButtons(lib);
    addEmblems(lib);
}

LIBRARY("animatedObjects") {
    // The rim colours sort the signs: red for feeding, gold for rewards, the town hall and the
    // special item, blue for the ship and the goods.
    addSign(lib, "tt_feed", RED, emptyPlate);
    addSign(lib, "tt_reward", GOLD, gift);
    addSign(lib, "tt_townhall", GOLD, [] { props::purse(); });
    // This sign has 23 frames instead of ten, which cuts the same single bob into finer steps.
    addSign(lib, "tt_special_item", GOLD, exclamation, 23);
    addSign(lib, "tt_ship", BLUE, sloop);
    addSign(lib, "tt_woodplank", BLUE, icons::woodPlank);
    addSign(lib, "tt_food", BLUE, icons::food);
    addSign(lib, "tt_crystal", BLUE, icons::crystal);
    addSign(lib, "tt_stoneblock", BLUE, icons::stoneBlock);
    addSign(lib, "tt_canon", BLUE, icons::cannon);
    addSign(lib, "tt_rope", BLUE, icons::rope);
    addSign(lib, "tt_cloth", BLUE, icons::cloth);
    addSign(lib, "tt_metal", BLUE, icons::metal);
}

} // namespace
} // namespace art
