// The deck of the Merry Widow under a full moon, looking aft to where the band has played since she sank.

#include "scenes/tallTales/Cast.h"

namespace art::scenes::tales {
namespace {

// Builds a moonlit dance on a sunken ship as a stack of layers, then strews it with separate items
// that can differ between two versions of the picture. The plain functions draw the fixed backdrop
// from the sky forward, and SCENE queues them before aloft, theBand and onDeck put the items on
// top. The two halves are tied together by coordinates typed in both, so a lantern and its cord,
// or a lit window and its dark twin, have to move together. The light and glow settings at the end
// reuse the same positions.
constexpr Colour TIMBER = "#70608c", DECK = "#7888a8", SPECTRAL = "#80ffd0", RAGS = "#a8c0d0";

void night() {
    fill(rect(0, 0, HALF, 400), linear({"#141848", "#303888", "#4888a8"}));
    stars({0, 0, HALF, 280}, 110);
    orb(440, 138, 92, "#e8f8d8", "#78c8d0");
    for (const auto& [x, y, r] :
         Rows<double, double, double>{{400, 100, 15}, {490, 170, 19}, {470, 86, 9}, {384, 160, 8}})
        fill(ell(x, y, r), linear({"#a8c8b8", "#d8ecd0"}, {1, 1}), .7);
    // The clip repeats the orb's centre and radius. The stain box runs from 350, 50 to 530, 230
    // and its corners lie outside the disc, so without the clip blotches could land on the sky.
    WITH(clipped(ell(440, 138, 92)))
        stains({350, 50, 180, 180}, 22, "#88b8b0", 30, .3);
    wisps({300, 150, 340, 70}, 4, "#6888b8", .7);
    billows({{-20, 230}, {100, 256}, {240, 240}, {420, 270}, {560, 236}, {660, 214}}, 32, "#78a0c8", "#384888");
    ocean({0, 310, HALF, 160}, "#284880", "#183060", "#a0f0e0");
}

// The outline runs from a to b along the spar, then back from b to a along the torn hem, which
// keeps the polygon from folding over itself. The hem factor grows from .35 to 1 on the way back,
// then chance cuts it to between 55 and 100 per cent. With a drop of 120 the cloth hangs about 23
// to 42 at b and 66 to 120 at a, so the point passed first gets the long side.
void tatteredSail(Point a, Point b, double drop) {
    Points cloth{a, b};
    for (const double t : steps(14))
        cloth.push_back(lerp(b, a, t) + Point{jit(4), drop * (.35 + .65 * t) * rnd(.55, 1)});
    WITH(faded(.85), formed(poly(cloth), RAGS, 4, .8))
        for (const double t : steps(9))
            fill(lens(lerp(a, b, t), lerp(a, b, t) + Point{jit(8), drop}, 4, 4), tone(RAGS, -.6), .35);
    // The spar comes after the cloth so that it covers the straight upper edge.
    spar(a - Point{10, 0}, b + Point{14, 0}, 9, TIMBER);
}

void quarterdeck() {
    clad({{96, 392}, {544, 392}, {536, 284}, {104, 284}}, planks(TIMBER, 14, 150), -.1);
    fill(rect(104, 284, 432, 40), linear({{0, SHADE, .6}, {1, SHADE, 0}}));
    for (const double x : {106, 264, 376, 534})
        timber({x, 392}, {x, 284}, 11, tone(TIMBER, .15));
    // The pane at 468, 310 has a dark twin in onDeck with the same box, so change both together.
    for (const double x : {140, 204, 404, 468})
        pane({x, 310, 32, 46}, SPECTRAL, "#a89868");
    // The light inside the arch spans 280 to 360 by 300 to 400, a little more than the opening of
    // 290 to 350 by 304 to 394, so no gap shows at the frame. The ghost has to follow it or the
    // light would paint her out.
    window(
        archway({290, 304, 60, 90}),
        [] {
            fill(rect(280, 300, 80, 100), linear({"#38b8a0", "#e0ffe8"}));
            WITH(at(320, 392, .44), faded(.5))
                ghost({.dress = TEAL, .lady = true});
        },
        "#a89868", 7);
    timber({94, 284}, {546, 284}, 10, tone(TIMBER, .25));
}

void deck() {
    // Boards fan out from the centre line at x 320: an offset at the far edge is multiplied by 3.4
    // at the near one. The board at x = 20 is 340 to 360 wide at the back and 388 to 456 at the
    // front. Its right edge uses x + 20, which is the next board's left edge, so neighbours meet
    // without gaps.
    for (const double x : range(-340, 340, 20))
        clad({{320 + x, 390}, {320 + x * 3.4, 760}, {320 + (x + 20) * 3.4, 760}, {340 + x, 390}},
             planks(tone(DECK, jit(.1)), 200, 190));
    grain(rect(0, 390, HALF, 362), NAVY, .25, .12, .012);
    fill(rect(0, 390, HALF, 60), linear({{0, SHADE, .55}, {1, SHADE, 0}}));
    stains({0, 400, HALF, 350}, 30, "#38a888", 50, .25);
    // One set of coordinates, measured from x 320, serves both sides. The -216 becomes 104 on one
    // side and 536 on the other, in line with the upper corners of the quarterdeck.
    for (const double side : {-1, 1})
        WITH(at(320, 0), mirrored(side)) {
            clad({{-340, 470}, {-216, 392}, {-216, 352}, {-340, 396}}, planks(TIMBER, 14, 200), -.2);
            tube("M-340 396L-216 352", tone(TIMBER, .2), 8);
            shrouds({-300, -120}, {-330, 390}, {-262, 366}, "#202850");
        }
    spot(320, 470, 150, 90, SPECTRAL, .4);
}

void rigging() {
    spar({70, 440}, {84, -10}, 24, TIMBER);
    // The small shift in x follows the lean of the mast, which moves 14 sideways over a height of
    // 450. At y 410 the lashing sits at 70.7, where the mast's middle is about 70.9.
    for (const double y : {200, 330, 410})
        lashing({77 - (y - 200) * .03, y}, 26);
    tatteredSail({-10, 30}, {290, 16}, 120);
    // Giving the right end first puts the long tatters at the edge of the picture.
    tatteredSail({650, 14}, {540, 22}, 70);
    hangingWeed({{550, 366}, {630, 394}}, 30, "#388878");
    hangingWeed({{4, 394}, {44, 380}}, 30, "#388878");
    cobweb({88, 210}, 44, 0);
    // A swag ends at x + 106, where the next begins. The bow at x is drawn after both swags that
    // meet there, so it hides the join.
    for (const double x : range(108, 520, 106)) {
        drape({{x, 288}, {x + 53, 290}, {x + 106, 288}}, {{x, 291}, {x + 53, 306}, {x + 106, 291}}, "#b85890", 2);
        put(bow(GOLD), x, 291, .26);
    }
    barnacles({60, 380, 22, 60}, 16, 3);
    chain({250, 20}, {250, 76}, 7, "#a89868");
}

// The arms end at x -44, -22, 0, 22 and 44, with the second and fourth 6 lower than the rest. The
// argument is a switch more than a count: 5 lights every arm, and another value leaves out just
// the candle at x 22.
void chandelier(int candles) {
    for (int i = 0; i < 5; ++i) {
        const double x = (i - 2) * 22., y = -8 + (i % 2) * 6;
        tube(path("M0 8Q{} 34 {} {}", x * .9, x, y), BRASS, 3.4, .7);
        form(lens({x * .8, 22}, {x * .8, 38}, 3.4), "#c0f8ff", 1, .5);
        form(ell(x, y, 7, 2.6), BRASS, 1, .6);
        if (i != 3 || candles == 5) {
            tube(path("M{} {}v-15", x, y - 3), CREAM, 5.5, .5);
            form(lens({x, y - 20}, {x + 1, y - 36}, 5), SPECTRAL, 1, .4);
        }
    }
    tube("M0 -44V-38M0 4V22", BRASS, 5);
}

// Returns a drawing to be run later, so the colour and turn are captured by value. For the
// instrument only the pointer is copied, which means the text must outlive the drawing, as the
// string literals used here do.
Draw bandsman(Colour coat, const char* instrument, double turn) {
    return [=] {
        tube("M-7 -30L-11 -15L-8 0H-14M7 -30L12 -16L9 0H16", BONE, 4);
        WITH(formed("M-15 -66H15L20 -22L10 -28L0 -24L-10 -28L-20 -22Z", coat, 3)) {
            fill(rect(-7, -66, 14, 44), SHADE);
            line("M0 -66V-26M-7 -58H7M-7 -51H7M-6 -44H6", BONE, 2.6);
        }
        prop("skull", 0, -64, 34, turn * .08);
        // The name is turned into a std::string because comparing two char pointers would compare
        // addresses, not letters. A fiddle sits 10 lower than the other instruments.
        WITH(at(6, -48, 1, turn))
            prop(instrument, 0, std::string(instrument) == "fiddle" ? 24 : 14, 50);
        // Arms go on last so that the hands lie over the instrument.
        tube("M-15 -62L-26 -46L-12 -42M15 -62L28 -52L26 -44", BONE, 4);
    };
}

// The shadow and glow are painted outside the transform, so their sizes and offsets are scaled by
// hand. At scale 1.12 the glow is centred about 95 above the feet.
void dancer(const Ghost& who, Point foot, double scale, double side, double lean) {
    spot(foot.x, foot.y + 10, 50 * scale, 10 * scale, SHADE, .35);
    spot(foot.x, foot.y - 85 * scale, 70 * scale, 105 * scale, SPECTRAL, .4);
    WITH(at(foot, scale, lean), mirrored(side), faded(.92))
        ghost(who);
}

// Size follows how low the feet stand: .46 at y 432, .62 at 470 and 1.12 at 536. The nearest pair
// is drawn last, in front of the others. Opposite values of side turn partners towards each other.
void dancers() {
    dancer({.dress = "#f0d890", .lady = true}, {116, 470}, .62, 1, -4);
    dancer({.dress = "#7088e8"}, {184, 470}, .62, -1, 0);
    dancer({.dress = "#f07878"}, {466, 432}, .46, -1, 6);
    dancer({.dress = "#38a8b0"}, {262, 536}, 1.12, 1, -3);
    dancer({.dress = "#d8a0f8", .lady = true}, {386, 536}, 1.12, -1, 3);
}

void buffet() {
    spot(566, 530, 110, 20, SHADE, .6);
    roundTable({566, 462}, 92, 26, 44, "#c8d0e8", "#8860b8");
    cask(40, 540, 66, 74, "#88708c");
}

void foreground() {
    for (const double y : {600, 670})
        for (const double x : range(0, HALF, 70))
            spot(x + jit(30), y + jit(30), 110, 22, "#b0ffe8", .2);
    litter({60, 520, 520, 200}, 60, "#d880b8", 6, 3);
    WITH(tinted(NAVY, .3)) {
        lumber(props::cannon, 480, 630, 124);
        lumber(props::coil, 384, 628, 60);
        lumber(props::chest, 84, 630, 84);
    }
    // The comma keeps both calls inside the unbraced loop, so a candle gets its glow first and
    // then stands on top of it.
    for (const auto& [x, y] : Points{{176, 612}, {204, 626}, {590, 590}, {18, 600}})
        spot(x, y - 26, 30, 30, GOLD, .3), lumber(props::candle, x, y, 38);
    spot(286, 616, 34, 8, SHADE, .6);
    prop("boot", 272, 616, 36, -12);
    prop("boot", 304, 600, 36, 34);
}

void bat() {
    for (const double side : {-1, 1})
        WITH(mirrored(side))
            form("M2 -4Q16 -22 40 -12Q32 -6 32 4Q24 -2 19 8Q12 2 2 10ZM1 -10L7 -20L8 -6Z", "#604888", 2);
    form(ell(0, 0, 8, 12), "#604888", 2);
    fill(dots({{-3.4, -5}, {3.4, -5}}, 2), GOLD);
}

// Wraps the call in a function without arguments, the shape scene.put is handed for a drawing.
void fan() {
    scallop(40, ROSE);
}

void wisp() {
    form("M-16 -8Q-16 -30 2 -30Q20 -30 18 -6Q16 20 -24 26Q-10 14 -16 -8Z", "#d8fff4", 3, .7);
    fill(ell(0, -14, 2.6, 4) + ell(11, -14, 2.4, 3.8) + ell(6, -3, 2.6, 3), NAVY);
}

// The closing call on an item, such as removed, swapped or recoloured, sets how it differs in the
// altered picture. The third bat has none and stays the same in both.
void aloft(Scene& scene) {
    scene.put([] { chandelier(5); }, 250, 70, 100).dangling().swapped([] { chandelier(4); });
    scene.put(bat, 430, 100, 54).turn(-12).afloat().removed();
    scene.put(bat, 360, 46, 44).turn(14).afloat().resized(.62);
    scene.put(bat, 506, 44, 30).turn(-20).afloat();
    scene.put(wisp, 580, 170, 48).flip().afloat().reversed();
    scene.put(wisp, 26, 230, 40).afloat().added();
    scene.put("spider", 126, 150, 34).dangling().removed();
    scene.put("skull", 160, 76, 34).tint(NAVY, .5).afloat().added();
    scene.put(paperLantern(ROSE), 600, 56, 48).dangling().recoloured(90);
    scene.put(paperLantern(ORANGE), 36, 96, 48).dangling().recoloured(100);
    scene.put(quavers(2, SPECTRAL), 344, 176, 32).turn(-10).afloat().swapped(quavers(1, SPECTRAL));
    scene.put(quavers(1, PLUM), 478, 172, 34).turn(10).afloat().added();
}

void theBand(Scene& scene) {
    scene.put(bandsman(GOLD, "concertina", -8), 196, 280, 96).afloat().swapped(bandsman(GREEN, "concertina", -8));
    scene.put(bandsman(BLUE, "fiddle", 70), 286, 280, 100).afloat().reversed();
    scene.put(bandsman(PLUM, "drum", 6), 420, 280, 100).afloat().swapped(bandsman(PLUM, "trumpet", -20));
    scene.put("helm", 354, 270, 52).afloat().removed();
    scene.put("lantern", 512, 254, 44).afloat().recoloured(110);
    // The rail is queued after the players and before the cat, which leaves the band behind it and
    // the cat in front.
    scene.paint([] { balustrade({100, 280}, {540, 280}, 22, tone(TIMBER, .3)); });
    scene.put("cat", 126, 258, 44).tint("#d8ffff", .45).afloat().reversed();
}

void onDeck(Scene& scene) {
    scene.put("bell", 574, 270, 36).dangling().removed();
    scene.put("lifebuoy", 74, 346, 42).hanging().recoloured(200);
    // Nothing is painted in the unaltered picture, so the lit pane from quarterdeck stays in view.
    scene.differ([](bool altered) {
        if (altered)
            pane({468, 310, 32, 46}, "#384880", "#a89868");
    });
    scene.put(fan, 404, 452, 40).turn(20).afloat().recoloured(200);
    scene.put("feather", 232, 362, 44).turn(50).afloat().removed();
    // From here the candlestick, cake, goblet, grapes and fishbone share the table top from
    // buffet, centred on 566, 462 and reaching 92 to either side.
    scene.put("candlestick", 564, 448, 56).resized(.72);
    scene.put(cake("#a0e8c8", 1), 506, 472, 52).recoloured(170);
    scene.put("goblet", 614, 478, 32).removed();
    scene.put("bottle", 606, 378, 44).turn(-60).afloat().recoloured(200);
    scene.put("tankard", 40, 470, 36).reversed();
    scene.put("mouse", 140, 520, 42).removed();
    scene.put("grapes", 552, 480, 24);
    scene.put("fishbone", 580, 482, 34);
}

SCENE(4, 3, "The Ghost Ship's Ball") {
    // Later parts cover earlier ones, so the order matters. The braces need one common type, so a
    // part must be a function with no arguments.
    for (const auto part : {night, quarterdeck, deck, rigging, buffet, dancers, foreground})
        scene.paint(part);
    // These cords and the bracket end where aloft and onDeck hang things: the spider at 126, 150,
    // the lanterns at 36, 96 and 600, 56, and the bell at 574, 270. They stay put if an item
    // moves.
    scene.paint([] { line("M126 60V154M36 40V98M600 20V58", RAGS, 1), tube("M540 266H590", BRASS, 4); });
    aloft(scene);
    theBand(scene);
    onDeck(scene);
    scene.paint(plateEdge);

    scene.light = [] {
        ambience("#f0ffff", "#7880c8", {330, 300}, 660);
        pool(560, 440, 130, "#fff0d0", .7);
        pool(300, 660, 170, "#e0fff8", .7);
    };
    // The green pools sit on the chandelier and the ghost's window, the orange one above the
    // buffet, and the shaft starts at the moon.
    scene.glow = [] {
        pool(250, 96, 110, "#40e0a0", .35);
        pool(320, 350, 110, "#40e0a0", .3);
        pool(566, 410, 70, "#f8b060", .35);
        shaft({440, 140}, {280, 600}, 150, 380, "#80c0d8", .12);
        motes({0, 200, HALF, 520}, 70, SPECTRAL);
    };
    scene.thumbnail = {140, 180, 380};
}

} // namespace
} // namespace art::scenes::tales
