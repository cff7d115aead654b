// The story book, lying open on a table at each of its six yarns. The game writes the yarn itself, between the title
// and the illustration.

#include "scenes/tallTales/Cast.h"

namespace art::scenes::tales {
namespace {

// Page drawings measure from here, but the cover is written in picture coordinates: it runs from
// 82 to 1198, with its middle at 640. The two have to agree.
constexpr double SPINE = WIDTH / 2;
constexpr Colour LEATHER = "#8c2838", PAGE = "#fcefcc", SEPIA = "#a87038";
/// The right-hand page, from the spine.
const Path LEAF_OUTLINE = "M0 72C70 30 300 42 520 52Q530 370 532 682C300 668 80 660 0 700Z";
// Left open towards the spine. Its outer corners, 496 76 and 506 656, are repeated in border for
// the stars, so move them together.
const Path FRAME = "M40 84C130 62 300 68 496 76Q504 370 506 656C300 644 130 640 40 660";

// The heading and the title are two lines of one name, as in "The Kraken's" and "Tea Party". The
// ink colours the titles and the border, and the wash tints the paper. The illustration is called
// once for the whole spread, in picture coordinates.
struct Yarn {
    const char *ordinal, *heading, *title;
    Colour ink, wash;
    void (*illustration)();
};

void table() {
    // The planks reach past the picture on all sides, so that no end of the boarding shows.
    clad({{-20, 770}, {1300, 770}, {1300, -20}, {-20, -20}}, planks("#7c4828", 96, 1500));
    grain(rect(0, 0, WIDTH, HEIGHT), INK, .3, .004, .16);
    // These lie around the edge because the book is painted over the middle of the table
    // afterwards.
    WITH(dropped(5, 6, 5)) {
        prop("chart", 70, 790, 300, 24);
        prop("spyglass", 1200, 60, 230, 62);
        prop("compass", 40, 130, 104, -20);
        prop("feather", 1226, 640, 190, 98);
        for (const Point p : Points{{1236, 300}, {1250, 340}, {36, 400}})
            prop("coin", p.x, p.y, 44, jit(40));
    }
}

void binding() {
    // The stitching runs 9 inside the cover on every side: 82 + 9 is 91, and 1116 - 18 is 1098.
    WITH(dropped(6, 10, 10, .7), formed(rect(82, 44, 1116, 676, 18), LEATHER, 5))
        dashed(rect(91, 53, 1098, 658, 12), GOLD, 1.6, "7 5", .7);
    form(rect(SPINE - 44, 44, 88, 682, 14), tone(LEATHER, -.25), 5);
    // One brass corner is drawn four times. The points are not places here: the first number is
    // the height and the second, 1 or -1, turns the shape upside down for the foot of the cover.
    for (const double side : {-1, 1})
        for (const auto& [y, up] : Points{{42, 1}, {722, -1}})
            WITH(at(SPINE + side * 560, y), scaled(side, up))
                form("M0 70V16Q0 0 -16 0H-70Q-56 14 -56 30L-30 56Q-14 56 0 70Z", BRASS, 3);
    // The ribbon's upper end lies where the pages will cover it, and the tails hang out below the
    // cover, whose foot is at 720.
    form("M650 690L660 750L676 736L694 748L682 686Z", TEAL, 3);
}

void page() {
    // The lowest sheet comes first. At k = 5 it lies 18 down, 2.5% wider and darkest; at k = 1
    // only 3.6 down. Counting upwards instead would bury the narrower sheets, and the stepped edge
    // would be lost.
    for (const double k : {5, 4, 3, 2, 1})
        WITH(at(0, k * 3.6), scaled(1 + k * .005, 1))
            fill(LEAF_OUTLINE, tone(PAGE, -.1 - k * .04), 1, SEPIA, .7);
    fill(LEAF_OUTLINE, PAGE, 1, SEPIA, .8);
    WITH(clipped(LEAF_OUTLINE)) {
        stains({0, 40, 540, 660}, 14, "#d8a050", 70, .14);
        // Half of each stroke falls outside the leaf and is clipped away, which leaves bands 30,
        // 18 and 8 deep. All three overlap at the rim, so the paper darkens in steps towards it.
        for (const double width : {60, 36, 16})
            line(LEAF_OUTLINE, "#d09848", width, .08);
    }
}

void border(Colour c) {
    line(FRAME, c, 2.4, .7);
    // Shrinking moves the frame towards the spine and the top, and the shift brings it back. The
    // corner at 496, 76 lands near 488, 83, so the dots run about 8 inside the line.
    WITH(at(6, 9), scaled(.972, .975))
        dashed(FRAME, SEPIA, 2.2, "0.1 7", .8);
    for (const Point corner : Points{{496, 76}, {506, 656}})
        form(poly(star(corner.x, corner.y, 13, 5, 4)), GOLD, 1, .8);
}

// The shade is strongest at the spine and gone 11% of the way across the leaf.
void gutter() {
    fill(LEAF_OUTLINE, linear({{0, "#583018", .6}, {.025, "#805028", .28}, {.11, SEPIA, 0}}, {1, 0}));
}

// Runs draw twice, with x counted outwards from the spine each time. The left page is a mirror
// image, so lettering can't go through here; titles places its own.
void bothPages(const Draw& draw) {
    for (const double side : {-1, 1})
        WITH(at(SPINE, 0), mirrored(side))
            draw();
}

// The scrolls begin 14 from the middle, which leaves a gap for the star of radius 9.
void flourish(double x, double y, Colour c) {
    for (const double side : {-1, 1})
        WITH(at(x, y), mirrored(side))
            line("M14 0Q40 -10 70 0T124 -2Q132 -10 122 -12Q116 -10 120 -6", c, 2, .8);
    form(poly(star(x, y, 9, 4, 4)), GOLD, 1, .7);
}

void titles(const Yarn& yarn) {
    caption(440, 112, std::string("The ") + yarn.ordinal + " Yarn", 21, SEPIA);
    heading(440, 154, yarn.heading, 36, yarn.ink, NONE);
    heading(440, 196, yarn.title, 44, yarn.ink, NONE, 1);
    // The second flourish, on the right page, is a shelf for the small object that each
    // illustration puts at x = 810. Moving it means moving all six of them.
    flourish(440, 221, SEPIA);
    flourish(810, 221, SEPIA);
}

/// Keeps the illustration's ground to a soft band along the foot of the pages.
Scope vignetted() {
    // White is what the mask lets through, and the blur softens the band's edge.
    return masked([] {
        WITH(blurred(9))
            fill("M160 470H1120L1124 632Q800 616 640 646Q480 616 156 632Z", WHITE);
    });
}

void seaBand(Colour c) {
    // The rows lie at 566, 594 and 622. Their tones fall from .2 through .06 to -.08, so the
    // nearest water is the darkest and overlaps the rest.
    WITH(vignetted())
        for (const double row : {0, 1, 2})
            waveRow(130, 1150, 566 + row * 28, 52 + row * 12, tone(c, .2 - row * .14));
}

void teaParty() {
    // The clip cuts the kraken off at 600, below the water line, and at 1116 on the right. The hat
    // and the bow are placed by hand to suit its position and scale.
    WITH(clipped(rect(0, 0, 1116, 600)))
        put(kraken, 1030, 590, .74);
    put(topHat(NAVY, GOLD), 1036, 374, .9, 10);
    put(bow(TEAL), 1030, 548, .6);
    tentacle({{226, 586}, {186, 500}, {216, 410}, {196, 336}, {166, 330}, {164, 356}}, 54, -1);
    prop("teapot", 214, 330, 104, -12);
    tentacle({{846, 590}, {826, 552}, {780, 540}, {748, 546}, {738, 532}}, 36, -1);
    prop("teacup", 786, 532, 46);
    // The sailor comes before the dinghy, at the same point, so that the hull hides his lower
    // half. The sea then covers the foot of both.
    put(sailor({.hat = figures::Hat::BANDANA, .stripes = BLUE}, Gesture::WAVE, 50), 420, 574, .85);
    put([] { dinghy(RED); }, 420, 574, .9);
    seaBand("#38b0c0");
    put(cake(ROSE, 3), 810, 182, .95);
}

void whaleTown() {
    WITH(clipped(rect(0, 0, WIDTH, 600)), at(986, 552, .46)) {
        // Cottages go first, in the whale's own coordinates, so its back covers their feet.
        for (const auto& [x, y, height, roof] :
             Rows<double, double, double, Colour>{{20, -66, 130, BLUE}, {100, -44, 84, TEAL}, {-70, -76, 60, RED}})
            WITH(at(x, y, 1.5))
                cottage(PLASTER, roof, height);
        whale();
    }
    put(balloon(RED, CREAM), 214, 300, 1.4);
    put(flyingGull, 1050, 250, .9);
    put(sloop, 226, 562, 1.35, -5);
    seaBand("#40a8e0");
    // The eye is painted again over the waves. It needs the same place and scale as the whale
    // above, or it slides off the head.
    WITH(at(986, 552, .46))
        eye({-170, -22}, 19, {-.3, 0}, BLUE);
    WITH(at(810, 184))
        cottage(PLASTER, RED, 44);
}

void musicRoom() {
    WITH(vignetted()) {
        ground("M130 590Q400 550 640 584T1150 570V670H130Z");
        for (const double x : {350, 520, 760, 880})
            reefClump(x, 612, 44, STONE);
    }
    seaweed(1100, 590, 250, "#58b888");
    put([] { rock(54, 100, false, "#a8a0c8"); }, 212, 590);
    put([] { rock(60, 100, false, "#a8a0c8"); }, 1040, 590);
    // Each mermaid is put 96 above the foot of her rock and after it, so that she sits on the
    // stone rather than behind it.
    put([] { mermaid({.singing = true}); }, 210, 494, 1.15);
    WITH(at(1044, 494, 1.15), mirrored())
        mermaid({.skin = "#b87850", .hair = NAVY, .tail = ROSE, .bodice = GOLD});
    put(quavers(2, PLUM), 226, 320, .9, -10);
    put(quavers(1, TEAL), 186, 250, .9, 10);
    put(reefFish(ORANGE, WHITE), 1030, 270, .9);
    prop("conch", 810, 196, 110);
}

void ghostBall() {
    // Here the sea is painted first, so the dancers stand in front of the waves.
    seaBand("#7878c8");
    put([] { ghost({.dress = "#58b8c0"}); }, 214, 560, 1.45);
    WITH(at(1036, 560, 1.45), mirrored())
        ghost({.dress = "#c898f0", .lady = true});
    put(crescentMoon, 1050, 200, 1.1);
    put(quavers(2, TEAL), 196, 250, .9, -10);
    prop("candlestick", 810, 198, 104);
}

void cloudVoyage() {
    put(cloudShip, 1022, 500, .41, -8);
    // The clouds come after the ship and cover its keel, the lower row over the upper.
    WITH(vignetted()) {
        billows({{130, 540}, {330, 580}, {640, 570}, {900, 570}, {1150, 540}}, 36, WHITE, "#e8b8d8");
        billows({{130, 620}, {640, 616}, {1150, 610}}, 34, WHITE, "#c0b0e8");
    }
    put([] { sheep(); }, 210, 470, 1.3, -10);
    put([] { sheep("#ffd8e8"); }, 470, 560, .9, 8);
    put(balloon(TEAL, CREAM), 210, 270, 1.3);
    put(goldStar(), 1060, 220, .8, 12);
    put(crescentMoon, 810, 150, 1.1);
}

void penguinParade() {
    WITH(vignetted()) {
        farLand({130, 510, 1020, 80}, "#a8d0f0", SNOW);
        fill("M130 590Q400 560 640 584T1150 576V670H130Z", linear({WHITE, "#a8d0f0"}));
    }
    put(penguin({.farFlipper = 110, .captain = true}), 212, 596, 2.3);
    // penguin returns a drawing. put takes it as it is, but inside a bare WITH it has to be
    // called, hence the second pair of brackets.
    WITH(at(1040, 596, 2.1), mirrored())
        penguin({.nearFlipper = 50, .scarf = RED, .cap = TEAL})();
    for (const double x : {380, 450, 520, 740, 810, 880})
        put(penguin({.nearFlipper = rnd(10, 70), .chick = chance(.4)}), x, 612, rnd(.7, 1.05), jit(8));
    for (const Point p : Points{{200, 260}, {250, 180}, {1020, 200}, {1080, 300}})
        for (const double angle : range(0, 360, 60))
            WITH(at(p, 1, angle))
                line("M0 0V-20M-6 -17L0 -11L6 -17", "#68a8e0", 2.2);
    prop("helm", 810, 198, 100);
}

// The row number becomes the picture's number, so "First" is Island_4_0 and "Last" Island_4_5.
// Keep the size equal to the number of rows: a row left out would have a null illustration, which
// spread calls without a check.
constexpr std::array<Yarn, 6> YARNS{{
    {"First", "The Kraken's", "Tea Party", "#8a3898", "#ffb0a0", teaParty},
    {"Second", "The Town on", "a Whale's Back", "#2860b0", "#90d0f8", whaleTown},
    {"Third", "The Mermaids'", "Music Room", "#108088", "#70e0d0", musicRoom},
    {"Fourth", "The Ghost", "Ship's Ball", "#504098", "#9890e0", ghostBall},
    {"Fifth", "The Ship That", "Sailed the Clouds", "#c84868", "#a8c8f8", cloudVoyage},
    {"Last", "The Frozen", "Galleon", "#2870a8", "#98d0f0", penguinParade},
}};

// The order is the layering: table, cover, paper, picture, titles. The gutter's shade follows so
// that it falls on the illustration as well as the paper.
void spread(const Yarn& yarn) {
    table();
    binding();
    bothPages([&] {
        page();
        spot(410, 420, 120, 250, yarn.wash, .65);
        spot(240, 570, 300, 80, yarn.wash, .6);
        border(yarn.ink);
    });
    yarn.illustration();
    titles(yarn);
    bothPages(gutter);
    // Multiplying by white changes nothing, so the middle keeps its colours and only the
    // surroundings are dimmed.
    WITH(blended("multiply"))
        ambience(WHITE, "#c8a8a0", {620, 360}, 1100);
}

LIBRARY("emptyBook") {
    // All six share one seed, and the table and cover are drawn before anything that depends on
    // the yarn, so that the setting stays the same from picture to picture.
    for (std::size_t number = 0; number < YARNS.size(); ++number)
        lib.picture("Island_4_" + to_string(number), WIDTH, HEIGHT, [=] { spread(YARNS[number]); }).seeded("book");
}

} // namespace
} // namespace art::scenes::tales
