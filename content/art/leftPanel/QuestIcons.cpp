// The pictures of the quests, and the buttons that page through them.

#include "kit/Icons.h"
#include "kit/Nature.h"
#include "kit/Portraits.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {
namespace {

/// Large enough for the quest window; the column shows them smaller.
constexpr int SIZE = 110;

/// The story's quests stand in sunlight and a gold frame, the others against the sky in a wooden one.
enum Line { STORY, SIDE };

// Registers one icon by layers: shadow, plate, glowing pane, nails, then the emblem. Story quests
// get a gold plate and a blue glow, side quests a wooden board and a yellow one. The emblem is
// captured by copy, so it may be a temporary, and can use its own coordinates because fitted
// places it.
void addQuestIcon(Library& lib, const std::string& name, Line quests, const Draw& emblem) {
    lib.picture(name, SIZE, SIZE, [=] {
        // The plate takes 104 by 102 of the 110, leaving room at the right and bottom for the
        // shadow, which ends at 109 and 108.
        const Box plate{3, 2, SIZE - 6, SIZE - 8};
        fill(rect(plate.x + 1, plate.y + 4, plate.w + 1, plate.h, 19), INK, .4);
        if (quests == STORY)
            form(rect(plate, 18), GOLD, 4, 2, metal(GOLD));
        else
            ui::board(plate, WOOD, 18);
        ui::showcase(plate.grown(-9), quests == STORY ? "#58c8e8" : "#ffd878");
        // These places are the corners of the pane's box, which is also set in by 9, so the nails
        // seem to hold it.
        for (const double x : {plate.x + 9, plate.right() - 9})
            for (const double y : {plate.y + 9, plate.bottom() - 9})
                ui::nail(x, y, 3.6);
        WITH(dropped(1, 2.5, 1.5), outlined(1)) {
            fitted(plate.grown(-13), emblem);
        }
    });
}

// Ground for the buildings, which stand at y 0. It bulges up to about -15 at the back and below 0
// in front, so they seem to stand in the sand and not on a line.
void sandBank() {
    form("M-52 4Q-40 -14 0 -15Q42 -14 52 4Q0 18 -52 4Z", SAND, 5);
}

void cross(double x, double y, double scale) {
    WITH(at(x, y, scale)) {
        // Side -1 draws the stroke from upper right to lower left, and side 1 then lays the other
        // one over it.
        for (const double side : {-1, 1})
            form(lens({-26 * side, -19}, {26 * side, 19}, 15, 3), RED, 3, 1.4);
    }
}

void hut() {
    // Works from the ground up: the door goes over the plank lines, and the roof comes after the
    // walls to hide their top edge.
    sandBank();
    WITH(formed("M-31 -44H31L28 0Q0 7 -28 0Z", PINE, 5)) {
        for (const double x : range(-21, 30, 10.5))
            line(path("M{} -44l.2 50", x), tone(PINE, -.5), 1.2);
    }
    form("M-10 3V-18Q0 -32 10 -18V3Z", TEAL, 3);
    ball(5, -9, 1.8, GOLD, .6);
    WITH(formed("M0 -86Q18 -56 46 -38Q0 -22 -46 -38Q-18 -56 0 -86Z", STRAW, 6)) {
        // The straws start close together near the peak, at .15 of their x, and spread out to the
        // eaves. The bend grows with the distance from the middle, to opposite sides.
        for (const double x : range(-42, 46, 7))
            fill(lens({x * .15, -76 + jit(4)}, {x, -28}, 2.2, -x * .08), tone(STRAW, pick({-.45, .5})), .8);
    }
    tube("M0 -84L.2 -99", OAK, 2.5);
    form("M1 -99q9 0 16 5q-8 4 -16 4Z", RED, 2);
}

void saw() {
    // The back of the blade, from the tip to the handle. The loop then returns along the lower
    // side, so the points form one outline that does not cross itself.
    Points blade{{-52, -5}, {26, -15}};
    // Each step adds a notch and a tooth point 6 lower and 2 further on. The .09 slants the
    // toothed side, so the blade narrows from about 27 at the handle to about 11 near the tip.
    for (const double x : range(26, -52, -6.5)) {
        blade.push_back({x, 10 + x * .09});
        blade.push_back({x - 2, 16 + x * .09});
    }
    shiny(poly(blade), STEEL);
    tube(rect(26, -13, 22, 25, 8), RED, 8);
}

// Drawn from back to front: the hull covers the foot of the sail and mast, and the waves come last
// to hide the bottom of the hull, so that it sits in the water.
void ship() {
    tube("M0 -8L.2 -92", OAK, 4);
    form("M1 -93q12 0 22 6q-11 4 -22 5Z", RED, 2);
    WITH(formed("M-26 -78H26Q42 -54 30 -28H-26Q-14 -54 -26 -78Z", BONE, 5)) {
        for (const double x : {-10, 14})
            line(path("M{} -80q14 26 2 54", x), RED, 11);
    }
    WITH(formed("M-48 -30H-28L-24 -21H36L52 -29Q44 4 24 4H-30Q-46 -4 -48 -30Z", WOOD, 5)) {
        line("M-50 -14Q0 -8 50 -15", GOLD, 3.5);
    }
    form("M-54 0q9 6 18 -2q9 8 18 0q9 8 18 0q9 8 18 0q9 8 18 0q9 8 18 2Q0 24 -54 0Z", SEA, 3);
}

void sail() {
    form("M-36 -40H36Q54 0 38 38Q0 24 -36 38Q-22 0 -36 -40Z", BONE, 8);
    // The emblem is set off centre and made smaller, and the spar is drawn afterwards across the
    // sail's top edge.
    put([] { props::emblem(RED); }, 7, -3, .8);
    tube("M-46 -40L46 -42", WOOD, 7);
    line("M-62 -12h20q8 -2 4 -8M-66 4h26M-60 18h16q8 2 4 8", WHITE, 3.5);
}

void cave() {
    put([] { boulder(52, 84, ROCK, true); }, 0, 0);
    // The dark mouth lies on the boulder, and the two gold eyes have to follow it or it would
    // cover them.
    fill("M-22 3Q-26 -44 0 -46Q26 -44 22 3Z", linear({SHADE, "#4a2c68"}), 1, ink(ROCK), 2);
    put([] { crystals(30); }, 24, 6);
    for (const double x : {-7, 5})
        fill(ell(x, -24, 3, 2.2), GOLD);
}

/// The salt crown as far as it has been mended. It fills from the middle outward.
void mendedCrown(int pointsFound) {
    // Places from the middle outward, in the order in which points are filled. Times 6.4 they give
    // the x, so the points stand at 6.4, 19.2 and 32 on either side; times 4.5 they give the tilt,
    // up to 22.5 at the ends.
    constexpr int PLACES[] = {-1, 1, -3, 3, -5, 5};
    // Runs backwards so that the outer points are drawn first and the taller middle ones overlap
    // them. Heights are 62, 54 and 46 from the middle outward.
    for (int point = 5; point >= 0; --point) {
        const double height = 66 - 4 * std::abs(PLACES[point]);
        WITH(at(PLACES[point] * 6.4, -8, 1, PLACES[point] * 4.5)) {
            // With 3 found, places -1, 1 and -3 hold crystals and the other three show as dark
            // gaps. A count of 0 leaves the crown empty, and 6 or more fills it.
            if (point < pointsFound)
                crystal(8.5, height, "#e4f8ff");
            else
                fill(poly({{-5, 0}, {-6, 12 - height}, {0, -height}, {6, 12 - height}, {5, 0}}), "#1d5a86");
        }
    }
    // The band is drawn after the points and covers their feet.
    shiny("M-41 -17Q0 -7 41 -17L37 5Q0 15 -37 5Z", GOLD);
    for (const double x : {-24, 0, 24})
        ball(x, x == 0 ? -1 : -3, 4.6, x == 0 ? RED : TEAL, .6);
}

/// One thing standing behind a smaller one.
Draw pair(const Draw& behind, const Draw& inFront) {
    // Captures copies of both drawings, as the returned one is run after the references passed in
    // may be gone. The two areas overlap and together cover about 102 by 100, with the front one
    // in the lower right; the whole is scaled again when it is fitted to the icon.
    return [=] {
        fitted({-50, -50, 80, 88}, behind);
        fitted({-6, -8, 58, 58}, inFront);
    };
}

// Binds the material now, so that the result can be called without arguments, as a Draw has to be.
Draw pileOf(icons::Material material) {
    return [=] { icons::pile(material, 3); };
}

Draw faceOf(portraits::Character who) {
    return [=] { portraits::head(who); };
}

void crossedTools() {
    // The tools stand on opposite sides and are turned by 34 towards each other, so their handles
    // cross below. The axe is drawn second and lies on top.
    put([] { icons::pickaxe(2); }, 26, 40, 1, -34);
    put([] { icons::axe(2); }, -26, 40, 1, 34);
}

void lighthouse() {
    // The two beams start at (0, -70), the middle of the lantern room drawn further down, and go
    // in first so that the tower stands before them.
    for (const double side : {-1, 1})
        fill(poly({{0, -70}, {46 * side, -86}, {46 * side, -56}}), "#fff2a8");
    sandBank();
    WITH(formed("M-12 -60H12L20 0Q0 6 -20 0Z", BONE, 5)) {
        for (const double y : {-44, -18})
            line(path("M-24 {}q24 8 48 -4", y), RED, 12);
    }
    form(rect(-9, -79, 18, 18, 2), GOLD, 2);
    form(rect(-17, -63, 34, 6, 2), OAK, 2);
    form("M-14 -78L0 -94L14 -78Z", RED, 3);
}

// Stands on y 0 with x as its middle. The roof sticks out 4 beyond the walls and rises 2.2 half
// widths above them, so a half width of 17 and a height of 58 put its peak at about -95.
void tower(double x, double halfWidth, double height, Colour roof) {
    form(rect(x - halfWidth, -height, 2 * halfWidth, height, 2), BONE, 4);
    form(rect(x - 3.5, 8 - height, 7, 12, 3.5), TEAL, 1);
    form(poly({{x - halfWidth - 4, 1 - height}, {x, -height - 2.2 * halfWidth}, {x + halfWidth + 4, 1 - height}}), roof,
         4);
}

Draw mansion(Colour roof) {
    return [=] {
        sandBank();
        tower(0, 17, 58, roof);
        // The lower side towers follow the main one, because their eaves reach in to 14 and
        // overlap its walls, which end at 17.
        for (const double x : {-30, 30})
            tower(x, 12, 40, roof);
        form("M-9 1V-16Q0 -29 9 -16V1Z", WOOD, 3);
    };
}

void addVoyageIcons(Library& lib) {
    using icons::Material;
    // Partly mended crowns for 1 to 5 points; the complete one, with 6, is registered below under
    // its own name. The lambda keeps its own copy of the count, which matters because the loop
    // goes on changing it.
    for (int points = 1; points <= 5; ++points)
        addQuestIcon(lib, "ico_Point_" + std::to_string(points), STORY, [=] { mendedCrown(points); });

    // Pairs of picture name and emblem. In a pair() the first drawing stands behind and the second
    // in front, so ico_Flax shows cloth before a pile of linen. Plain functions go in directly,
    // while those given arguments are wrapped in a lambda or a helper.
    const std::pair<const char*, Draw> story[] = {{"ico_Flax", pair(pileOf(Material::LINEN), icons::cloth)},
                                                  {"ico_Ship", pair(ship, [] { icons::hammer(2); })},
                                                  {"ico_Flagship", pair(ship, props::crown)},
                                                  {"ico_Fish", pair(props::barrel, props::grilledFish)},
                                                  {"ico_Tankard", props::tankard},
                                                  {"ico_Rope", pair(props::anchor, props::coil)},
                                                  {"ico_Stone", pileOf(Material::STONE_BLOCK)},
                                                  {"ico_Stew", props::cauldron},
                                                  {"ico_Jungle", pair([] { palm(70); }, props::compass)},
                                                  {"ico_Metal", pileOf(Material::METAL)},
                                                  {"ico_Dice", pair(props::cards, props::die)},
                                                  {"ico_Cannon", props::cannon},
                                                  {"ico_Lantern", pair(props::lantern, props::sack)},
                                                  {"ico_Villa", mansion("#3f7fd0")},
                                                  {"ico_Palace", mansion(GOLD)},
                                                  {"ico_Bell", props::bell},
                                                  {"ico_Crystal", pair([] { icons::pickaxe(3); }, icons::crystal)},
                                                  {"ico_Stores", pair(props::scroll, props::crate)},
                                                  {"ico_Feast", props::roast},
                                                  {"ico_Book", pair(props::tomes, props::teapot)},
                                                  {"ico_Prigg", faceOf(portraits::PRIGG)},
                                                  {"ico_Parliament", mansion(RED)},
                                                  {"ico_Beacon", lighthouse}};
    for (const auto& [name, emblem] : story)
        addQuestIcon(lib, name, STORY, emblem);

    // Shares emblems with the story table, such as ship, under a different picture name: the name
    // is what tells the icons apart.
    const std::pair<const char*, Draw> side[] = {{"ico_Barrels", pair(props::barrel, props::stew)},
                                                 {"ico_Salad", pair([] { broadleaf(); }, props::apple)},
                                                 {"ico_Cabin", hut},
                                                 {"ico_Shell", pair(props::shell, props::starfish)},
                                                 {"ico_Letter", props::letter},
                                                 {"ico_Tools", crossedTools},
                                                 {"ico_Fruit", pair(props::pineapple, props::bananas)},
                                                 {"ico_Skull", pair(props::cutlass, props::skull)},
                                                 {"ico_Cards", props::cards},
                                                 {"ico_Parrot", props::parrot},
                                                 {"ico_Bananas", props::bananas},
                                                 {"ico_Side_Ship", ship},
                                                 {"ico_Pie", pair(props::goblet, props::pie)},
                                                 {"ico_Spyglass", pair(props::chart, props::spyglass)},
                                                 {"ico_Hat", [] { props::tricorn(); }},
                                                 {"ico_Quill", pair(props::quill, props::tomes)},
                                                 {"ico_Brine", faceOf(portraits::BRINE)}};
    for (const auto& [name, emblem] : side)
        addQuestIcon(lib, name, SIDE, emblem);
}

// Fills the leftPanel library with the quest icons and then the two paging buttons. To add an
// icon, give it a name not used yet here or in addVoyageIcons, and choose the plate by STORY or
// SIDE.
LIBRARY("leftPanel") {
    addQuestIcon(lib, "defaultIco", SIDE, props::scroll);
    addQuestIcon(lib, "ico_1_Some_Rest", STORY, hut);
    addQuestIcon(lib, "ico_1_Former_Glory", STORY, [] {
        fitted({-50, -50, 92, 92}, props::helm);
        put([] { icons::hammer(1); }, 4, 46, .75, 32);
    });
    addQuestIcon(lib, "ico_1_Treasure_Hunt", STORY, props::chest);
    addQuestIcon(lib, "ico_1_Meet_Carpenter", STORY, [] {
        fitted({-48, -14, 96, 60}, [] { icons::pile(icons::Material::WOOD_PLANK, 3); });
        // The saw comes after the planks and is turned by -24, so it lies slantwise across them.
        put(saw, 2, -20, .95, -24);
    });
    addQuestIcon(lib, "ico_1_Fair_Winds", STORY, ship);
    addQuestIcon(lib, "ico_2_Fair_Winds", STORY, sail);
    addQuestIcon(lib, "ico_Salt_Crown", STORY, [] { mendedCrown(6); });

    addQuestIcon(lib, "ico_X_Marks", SIDE, [] {
        // The shovel goes in before the sand, which hides its lower end so that it looks stuck in
        // the ground.
        put(props::shovel, 20, -4, .8, 14);
        sandBank();
        cross(-12, -8, 1);
    });
    addQuestIcon(lib, "ico_Flotsam", SIDE, [] {
        put(props::barrel, -12, 8, .9, -14);
        put([] { props::bottle(); }, 24, 8, .75, 20);
        // The sea is drawn last and covers the lower parts of the barrel and the bottle, which
        // makes them float.
        form("M-54 0q9 6 18 -2q9 8 18 0q9 8 18 0q9 8 18 0q9 8 18 0q9 8 18 2Q0 34 -54 0Z", SEA, 4);
    });
    addQuestIcon(lib, "ico_Three_Crosses", SIDE, [] {
        ui::parchment({-48, -44, 96, 88});
        // The dashed trail starts at the first cross, turns near the second and ends near the
        // third. Moving a cross means changing this path as well.
        dashed("M-24 -20Q20 -44 24 -8T-14 24", OAK, 2.5, "5 5");
        for (const Point place : Points{{-24, -20}, {25, -6}, {-12, 24}})
            cross(place.x, place.y, .62);
    });
    addQuestIcon(lib, "ico_Cave", SIDE, cave);
    addVoyageIcons(lib);

    // The first name is the pressed picture and the second the resting one, following the order of
    // the Faces constructor. At 88 by 40 the arrow gets a size of 20, half the shorter side.
    ui::addGlyphButton(lib, {"upDark", "upNormal"}, 88, 40, ui::Glyph::UP, ui::AMBER);
    ui::addGlyphButton(lib, {"downDark", "downNormal"}, 88, 40, ui::Glyph::DOWN, ui::AMBER);
}

} // namespace
} // namespace art
