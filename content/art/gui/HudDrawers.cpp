// The slide menu and the resource strip at the right edge. Both run off the edge of the screen, and so of their
// pictures.

#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {
namespace {

using ui::Glyph;

// The board for the chart spans two tiles, so chartButton takes its width from TILE_WIDTH and
// follows it.
constexpr int TILE_WIDTH = 116, TILE_HEIGHT = 100, TAB_WIDTH = 62;

// These are the two faces of one button, and ui::addFaces makes both from a single drawing.
// addMode builds similar names by hand, because there they tell whether the mode is on.
ui::Faces facesOf(const std::string& name) {
    return {name + "_on", name + "_off"};
}

void menuBoard() {
    WITH(dropped(-2, 1, 3, .45)) {
        // The board reaches x = 364 in a picture 340 wide, so its right side and corners are cut
        // off.
        ui::board({34, 44, 330, 240}, WOOD, 18);
    }
    WITH(clipped(rect(43, 55, 300, 205, 12))) {
        ui::planking({43, 55, 300, 205}, tone(OAK, -.15), 52);
    }
    // This is 10 wider than the planking it surrounds, which puts its right edge at 353, out of
    // sight.
    line(rect(43, 55, 310, 205, 12), ink(OAK), 2);
    // The ropes leave a gap from 96 to 206, which is 110, the height of the menu's handle.
    rope({{37, 96}, {37, 62}, {42, 50}, {56, 47}, {200, 47}, {346, 47}}, 7);
    rope({{37, 206}, {37.2, 276}}, 7);
    // Their boxes end at 49 and 47, a little below the board's top at 44, so the skull and coins
    // sit on its rim.
    WITH(dropped(1, 2, 1.2), outlined(.8)) {
        fitted({66, 2, 44, 47}, props::skull, {.5, 1});
        fitted({104, 22, 44, 25}, [] { props::coins(14, 30, 16); }, {.5, 1});
    }
}

void stripBoard() {
    // The ropes start at 398 and the board, painted after them, ends at 410, so their upper ends
    // are hidden behind it.
    for (const double x : {56, 168}) {
        rope({{x, 398}, {x + .3, 441}}, 6);
        hoop(x, 441, 5, IRON, 3);
    }
    WITH(dropped(-2, 2, 3, .45)) {
        ui::board({15, 12, 210, 398}, WOOD, 16);
    }
    for (const double x : {34, 106, 180})
        for (const double y : {21, 401})
            ui::nail(x, y, 3.4);
}

void stripRow() {
    ui::card({0, 1, 167, 32}, PAPER, 10);
    ui::well({76, 4, 87, 24}, 9);
}

// Makes four pictures: two faces for opening, with an arrow to the left, and two for closing, with
// one to the right. middle is half the button's width: 22 fills the 45 of the picture, while 17
// gives a button of 35 and leaves the rest empty.
void addHandle(Library& lib, const std::string& name, int height, Colour c, const Draw& emblem, double middle) {
    for (const bool opens : {true, false})
        ui::addFaces(lib, facesOf(name + (opens ? "_show" : "_hide")), 45, height, [=] {
            ui::button({0, 0, 2 * middle + 1, double(height)}, c);
            ui::glyph(opens ? Glyph::LEFT : Glyph::RIGHT, middle, height * .68, middle * 1.1, c);
            WITH(dropped(.5, 1.5, 1), outlined(.8)) {
                // The square emblem centres near 30% of the height and the arrow at 68%. For a
                // height of 110 and a middle of 22 the emblem runs from 15 to 52, clear of the
                // arrow at about 75.
                fitted({4, height * .3 - middle + 4, 2 * middle - 7, 2 * middle - 7}, emblem);
            }
        });
}

void tile(double width, Colour c, const Draw& emblem, const std::string& label) {
    ui::button({2, 1, width - 4, TILE_HEIGHT - 2}, c);
    WITH(dropped(1, 2.5, 1.5), outlined(1)) {
        // The emblem's box ends at 70 and leaves the foot of the tile to the label at 85.
        fitted({width / 2 - 42, 8, 84, 62}, emblem);
    }
    heading(width / 2, 85, label, 22, WHITE, ink(c));
}

void addTile(Library& lib, const std::string& name, Colour c, const Draw& emblem, const std::string& label) {
    ui::addFaces(lib, facesOf("hud_menu_" + name), TILE_WIDTH, TILE_HEIGHT,
                 [=] { tile(TILE_WIDTH, c, emblem, label); });
}

/// A sound switch, with a further face for when it is off.
void addSwitch(Library& lib, const std::string& name, const Draw& emblem, const std::string& label) {
    addTile(lib, name, ui::LAGOON, emblem, label);
    // The stroke is drawn outside the greyed scope, so that it stays bright red on the dull tile.
    lib.picture("hud_menu_" + name + "_press", TILE_WIDTH, TILE_HEIGHT, [=] {
        WITH(greyed(.2)) {
            tile(TILE_WIDTH, ui::SLATE, emblem, label);
        }
        tube("M32 62L84 14", RED, 8, 1.6);
    });
}

/// An edit mode, which is lit up for as long as it is on.
void addMode(Library& lib, const std::string& name, const Draw& emblem, const std::string& label) {
    // Two plain pictures rather than button faces: the pair differs by colour, green for on.
    for (const bool on : {true, false})
        lib.picture("hud_menu_" + name + (on ? "_on" : "_off"), TILE_WIDTH, TILE_HEIGHT,
                    [=] { tile(TILE_WIDTH, on ? GREEN : ui::LAGOON, emblem, label); });
}

void addTab(Library& lib, const std::string& name, const Draw& emblem) {
    // One drawing with the colour left open, so the ordinary faces and the green pressed tab can't
    // drift apart in layout.
    const auto tab = [=](Colour c) {
        ui::button({2, 2, TAB_WIDTH - 4, TILE_HEIGHT - 2}, c);
        WITH(dropped(1, 2, 1.2), outlined(1)) {
            fitted({8, 20, TAB_WIDTH - 16, 58}, emblem);
        }
    };
    ui::addFaces(lib, facesOf("hud_menu_" + name), TAB_WIDTH, TILE_HEIGHT, [=] { tab("#c8864a"); });
    lib.picture("hud_menu_" + name + "_press", TAB_WIDTH, TILE_HEIGHT, [=] { tab(GREEN); });
}

void chartButton() {
    // Two tiles, 232 in all. The chart and compass end at 114, and the words centre at 170 in the
    // half that is left.
    constexpr double WIDTH = 2 * TILE_WIDTH;
    ui::button({2, 1, WIDTH - 4, TILE_HEIGHT - 2}, "#2a9cd8");
    for (const Point crest : Points{{136, 22}, {190, 30}, {150, 80}, {196, 76}})
        line(path("M{} {}q5 5 10 0q5 5 10 0", crest.x, crest.y), WHITE, 2, .45);
    WITH(dropped(1, 2.5, 1.5), outlined(1)) {
        fitted({12, 10, 100, 72}, [] { put(props::chart, 0, 0, 1, -8); });
        fitted({72, 44, 42, 44}, props::compass);
    }
    heading(170, 59, "Set Sail", 29, WHITE, ink(BLUE));
}

void stall() {
    for (const double x : {-38, 38})
        tube(path("M{} -48L{} 0", x, x + .2), OAK, 6);
    put(props::pineapple, -18, -14, .36);
    put([] { props::coins(12, 30, 22); }, 16, -15, .55);
    ui::board({-45, -17, 90, 21}, WOOD, 4);
    // Five stripes of 14.4 span 72 at the top, and five of 20 span 100 at the bottom, so the
    // awning flares while neighbours still touch. Even stripes are red, which makes both outer
    // ones red. It comes last, over the tops of the posts.
    for (int stripe = 0; stripe < 5; ++stripe) {
        const double top = -36 + stripe * 14.4, bottom = -50 + stripe * 20;
        form(path("M{} -72h14.4L{} -50q-1 10 -10 10t-10 -10Z", top, bottom + 20), stripe % 2 ? BONE : RED, 3, 1);
    }
}

void stores() {
    put(props::barrel, 24, -4, .78);
    put(props::sack, -20, 2, .8);
    put([] { icons::axe(1); }, 2, -2, .75, 16);
}

void cog() {
    // Each corner is a radius and an angle, not x and y. A tooth is 32 degrees wide at radius 33
    // and 18 at radius 46, with 13 degrees between teeth. The angles must keep rising, or the
    // outline crosses itself.
    Points teeth;
    for (const double angle : range(0, 360, 45))
        for (const Point corner : Points{{33, -16}, {46, -9}, {46, 9}, {33, 16}})
            teeth.push_back(polar(corner.x, angle + corner.y));
    form(rounded(teeth, .15), STEEL, 6, 2);
    line(ell(0, 0, 23), tone(STEEL, -.4), 3);
    fill(ell(0, 0, 14), tone(OAK, -.3), 1, ink(STEEL), 2);
}

void notes() {
    for (const Point head : Points{{-22, 26}, {22, 18}}) {
        // A stem stands 11 to the right of its head and rises 56. The beam is drawn afterwards and
        // covers both tops, at -30 and -38.
        tube(path("M{} {}v-56", head.x + 11, head.y), GOLD, 6, 1.4);
        WITH(turned(-20, head)) {
            form(ell(head, 15, 11), GOLD, 4, 1.4);
        }
    }
    form("M-14 -36L36 -45V-28L-14 -19Z", GOLD, 4, 1.4);
}

void ringingBell() {
    // Fitting the bell around 0, 0 lets the sound marks, from 34 outwards, clear its sides at 30
    // equally.
    fitted({-30, -36, 60, 72}, props::bell);
    for (const double side : {-1, 1}) {
        WITH(mirrored(side)) {
            line("M34 -18q8 12 4 24M45 -25q11 18 6 36", WHITE, 4);
        }
    }
}

Draw sign(Glyph glyph) {
    return [=] { ui::glyph(glyph, 0, 0, 60, ui::LAGOON, BONE); };
}

LIBRARY("gui") {
    lib.picture("hud_menu_bg", 340, 270, menuBoard);
    addHandle(lib, "hud_menu", 110, GREEN, props::helm, 22);
    addTab(lib, "set", cog);
    addTab(lib, "obj", [] { put([] { icons::hammer(2); }, 0, 0, 1, 20); });

    // Goes straight to addFaces, since addTile is tied to the width of a single tile.
    ui::addFaces(lib, facesOf("hud_menu_map"), 2 * TILE_WIDTH, TILE_HEIGHT, chartButton);
    addTile(lib, "mar", GREEN, stall, "Market");
    addTile(lib, "inv", ui::AMBER, stores, "Inventory");
    addTile(lib, "help", ui::LAGOON, props::tomes, "Help");
    addTile(
        lib, "cnc", RED, [] { ui::glyph(Glyph::CLOSE, 0, 0, 60, RED, BONE); }, "Cancel");
    addSwitch(lib, "voice", ringingBell, "Sound");
    addSwitch(lib, "music", notes, "Music");
    addMode(lib, "move", sign(Glyph::MOVE), "Move");
    addMode(lib, "rot", sign(Glyph::ROTATE), "Rotate");
    addMode(
        lib, "sell", [] { props::coins(22, 36, 40); }, "Sell");

    lib.picture("hud_inventor_bg", 200, 450, stripBoard);
    lib.picture("hud_inventor_ico_bg", 167, 33, stripRow);
    // The smaller middle makes this handle narrower than the menu's, within the same picture
    // width.
    addHandle(lib, "hud_inventor", 88, ui::AMBER, props::crate, 17);
    int row = 0;
    // The order sets the numbers in the names, from 0 for the crew to 10 for crystal. Adding one
    // in the middle would rename those after it.
    for (const auto icon : {icons::crew, icons::wood, icons::stone, icons::linen, icons::woodPlank, icons::stoneBlock,
                            icons::rope, icons::cloth, icons::cannon, icons::metal, icons::crystal})
        lib.icon("hud_inventor_ico_" + to_string(row++), 46, 36, icon);
}

} // namespace
} // namespace art
