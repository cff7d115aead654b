// The finds that turn up on the home island, each on one square, with their rows of the object catalogue.

#include "kit/Icons.h"
#include "kit/Props.h"

namespace art {
namespace {

constexpr Colour DUNE = "#f0d290";

void sandPatch(double rx) {
    // The rim is made once and used twice, so the dark copy, 2 lower, shows as an even edge
    // beneath the sand.
    const Points rim = ring(0, 0, rx, rx * .46, 12, .1);
    WITH(at(0, 2)) {
        fill(rounded(rim), "#c99a52");
    }
    fill(rounded(rim), radial({SAND, DUNE}));
    // The grains keep to about three quarters of the patch's radius, clear of the rim.
    for (const Point p : ring(0, 0, rx * .74, rx * .33, 16, .2))
        fill(ell(p, rnd(.8, 2), .9), pick<Colour>({"#d2a060", "#fffbe6"}));
}

/// Sand blown against the foot of something.
void drift(double x, double y, double halfWidth) {
    // The two arcs rise by 7 and fall by 7, so the crest ends level, at x + halfWidth. The next
    // path goes on from there and returns by -2 * halfWidth to close the shape, while the crest
    // alone gets the dark line.
    const Path crest = path("M{} {}q{} -12 {} -7t{} 7", x - halfWidth, y, halfWidth * .5, halfWidth, halfWidth);
    fill(crest + path("q{} 8 {} 0Z", -halfWidth, -2 * halfWidth), linear({"#fff0c0", SAND}));
    line(crest, "#c99a52", 1);
}

void standing(double x, double y, double scale, double turn, const Draw& draw) {
    WITH(outlined(.8)) {
        put(draw, x, y, scale, turn);
    }
}

void seaChest() {
    sandPatch(58);
    spot(8, 4, 48, 16, GROUND_SHADOW, .5);
    // The chest comes before the drift, which has to bury its foot.
    standing(0, 11, .74, -4, [] {
        props::shutChest();
        fill(taper({{8, -80}, {2, -68}, {8, -58}, {4, -46}}, 7, 2) + taper({{16, -79}, {14, -70}, {18, -62}}, 5, 2),
             "#3f9a48");
    });
    drift(-24, 16, 20);
    put([] { props::coins(6, 14, 3); }, 26, 17, .8);
    sparkle(-24, -42, 9);
}

void axeInStump() {
    spot(8, 4, 44, 17, GROUND_SHADOW, .55);
    standing(0, 8, 1, 0, [] {
        WITH(formed("M-22 -34Q-20 -10 -36 -2Q-20 2 -12 -2Q-6 8 6 6Q12 -2 34 2Q20 -10 22 -34Z", "#96582c", 6)) {
            // The grooves spread towards the roots: one that starts at x = 15 ends at 19.5.
            for (const double x : {-14, -4, 6, 15})
                fill(lens({x, -26}, {x * 1.3, -2}, 2.2, jit(3)), "#5e3016", .7);
        }
        form(ell(0, -34, 22, 10), PINE, 0, 1.2, "#f8d894");
        line(ell(0, -34, 14, 6) + ell(0, -34, 6, 2.5), "#c8924c", 1.2);
        // The clip comes before the turn and so stays in the stump's own coordinates. Its sloping
        // lower edge, from y = -40 to -29, cuts off the part of the axe that is sunk in the wood.
        WITH(clipped("M-60 -120H80V-40L-60 -29Z"), at(42, -64, .7, -104), mirrored()) {
            icons::axe(1);
        }
    });
    sparkle(-14, -50, 8);
}

void oldPlanks() {
    sandPatch(60);
    spot(6, 2, 54, 20, GROUND_SHADOW, .45);
    standing(0, 18, .9, 0, [] {
        icons::pile(icons::Material::WOOD_PLANK, 3);
        rope({{-21, -52}, {-2, -52}, {16, -51}, {18, -34}, {17, -16}}, 5);
    });
    put(props::starfish, 36, 13, .22, 20);
}

void markedSpot() {
    sandPatch(60);
    WITH(at(-4, 1, 1, 0, .52)) {
        // The side mirrors x, so the two strokes cross near the middle: one runs from -28 to 28,
        // the other from 28 to -28.
        for (const double side : {-1, 1})
            form(taper({{-28 * side, -28}, {2 * side, -2}, {28 * side, 30}}, 17, 12), RED, 3, 1.4);
    }
    spot(44, -1, 16, 5, GROUND_SHADOW, .5);
    // The clip ends at y = -3 and cuts off the shovel's tip, which stands at 3. The drift that
    // follows covers the cut.
    WITH(clipped(rect(0, -100, 90, 97))) {
        standing(35, 3, .44, 10, props::shovel);
    }
    drift(36, 1, 15);
}

void bottledMessage() {
    sandPatch(48);
    spot(6, 5, 34, 11, GROUND_SHADOW, .5);
    standing(-16, 8, .72, 42, [] {
        form(rect(-6, -102, 12, 14, 2), PINE, 2);
        // The neck starts at -90 and overlaps the cork, which reaches down to -88. The scroll goes
        // in before the gleam, so the shine lies over it as on glass.
        WITH(formed("M-7 -90H7V-68C8 -58 21 -58 21 -44V-5Q0 5 -21 -5V-44C-21 -58 -8 -58 -7 -68Z", "#6fd8b8", 5)) {
            put(props::scroll, -8, -32, .62, 96);
        }
        form(rect(-9, -91, 18, 6, 3), "#6fd8b8", 1);
        gleam("M-3 -80V-68M-15 -20V-46Q-14 -53 -9 -56", 2.8);
    });
    drift(-14, 14, 24);
    put(props::shell, 26, 15, .28, 14);
    sparkle(4, -36, 8);
}

void cave() {
    constexpr Colour CRAG = "#a89c98";
    spot(10, 4, 70, 28, GROUND_SHADOW, .55);
    standing(0, 12, 1, 0, [=] {
        WITH(formed(
                 rounded({{-58, -4}, {-50, -48}, {-26, -82}, {12, -90}, {44, -62}, {60, -6}, {24, 10}, {-24, 10}}, .14),
                 CRAG, 5, 1.4)) {
            // The dark side and the light top reuse corner points of the outline, such as (44,
            // -62), and have to move with it.
            fill("M18 -58L44 -62L70 0L26 14Z", tone(CRAG, -.45));
            fill(rounded({{-50, -48}, {-26, -82}, {12, -90}, {44, -62}, {18, -58}, {-22, -60}}, .12), tone(CRAG, .42));
            line("M-46 -30l10 4l6 -6M34 -44l8 10l-3 12M-6 -84l4 12l-8 8", tone(CRAG, -.8), 1.3, .6);
        }
        WITH(formed("M-30 7Q-32 -40 -8 -48Q18 -44 18 9Z", CRAG, 0, 1.2, linear({"#1c1030", "#40286a"}))) {
            spot(-4, 2, 22, 22, "#c088f8", .8);
            put(icons::crystal, -4, 6, .36);
        }
        // The timbers come after the opening because they cover its edges.
        tube("M-31 6L-28 -40M19 8L16 -40M-35 -39L23 -42", WOOD, 6);
        // Bushes sink with their distance from x = -2: the one at -24 sits at -75.4, the one at -8
        // at -80.2.
        for (const double x : {-24, -8, 8})
            form(rounded(ring(x, -82 + abs(x + 2) * .3, 13, 7, 9, .3)), tone(LEAF, jit(.2)), 2, .7);
        put(icons::stone, 42, 10, .36);
        put([] { icons::pile(icons::Material::STONE, 1); }, -48, 8, .4);
    });
}

// Plain pointers let the table below be a constant, so a find's drawing can't be a capturing
// lambda.
struct Find {
    const char* name;
    void (*draw)();
};

// Both the sprites and the catalogue rows come from this table, so a new find needs just one entry
// here.
constexpr Find FINDS[] = {{"si_goldchest_1", seaChest}, {"si_axe_1", axeInStump},        {"si_woodplank_1", oldPlanks},
                          {"si_cross_1", markedSpot},   {"si_bottle_1", bottledMessage}, {"si_cave_1", cave}};

// Reads each sprite's baked position by the name it was registered under. Here path serves to
// format the numbers. Names enter the XML as they stand, so they must be free of quotes and angle
// brackets.
std::string catalogueRows(const Baked& baked) {
    std::string xml = "<data>";
    for (const Find& find : FINDS) {
        const Box box = baked.box("specialItems", find.name);
        xml += std::string("<asset name='") + find.name + path("' x='{}' y='{}' type='si' gType='g'/>", box.x, box.y);
    }
    return xml + "</data>";
}

LIBRARY("specialItems") {
    for (const Find& find : FINDS)
        lib.sprite(find.name, find.draw);
    // Passed uncalled, because it needs the baked boxes as its argument.
    lib.dataFile("xml/GameScene/objectsList.xml.d/specialItems.xml", catalogueRows);
}

} // namespace
} // namespace art
