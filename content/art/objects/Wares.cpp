// What the market sells besides buildings: tools, packs of goods and packs of currency.

#include "kit/Icons.h"
#include "kit/Props.h"

namespace art {
namespace {

using icons::Material;
using namespace props;

// Makes the pictures of the goods on sale. Every pack is a small scene drawn around a ground line
// at y 0, with negative y upwards; addSeries numbers the scenes of one kind and gives them growing
// sizes, and addWare fits each into the common frame and adds its offer cards. Containers take the
// drawing of their contents as an argument, which is why the heaps come as functions that return a
// Draw. Tools take a separate path, as square icons with three levels.
constexpr int WIDTH = 140, HEIGHT = 125;

/// The cards of the shortage offers, and the packs that they show.
constexpr std::pair<const char*, const char*> OFFER_CARDS[] = {
    {"ooef_00", "m_food_con_res_1"},   {"ooef_01", "m_food_con_res_2"},   {"ooef_02", "m_food_con_res_3"},
    {"ooef_03", "free_money_pack_1"},  {"ooef_10", "m_energy_con_res_1"}, {"ooef_11", "m_energy_con_res_2"},
    {"ooef_12", "m_energy_con_res_3"}, {"ooef_13", "free_money_pack_1"},  {"oogd_00", "gold_pack_2"},
    {"oogd_01", "gold_pack_4"},        {"oogd_02", "gold_pack_6"},        {"oogd_03", "free_money_pack_1"},
    {"oogd_10", "money_pack_2"},       {"oogd_11", "money_pack_4"},       {"oogd_12", "money_pack_6"},
    {"oogd_13", "free_money_pack_1"}};

/// `share` of the picture is filled, so that the packs of one kind visibly grow.
void addWare(Library& lib, const std::string& name, double share, const Draw& draw) {
    Picture& ware = lib.picture(name, WIDTH, HEIGHT, [=] {
        // Leaves a margin of 10 for the outline and shadow. A share of 1 gives a box of 130 by 115
        // at (5, 3), .78 one of about 101 by 90 at (19.3, 20.7). With .7 of the spare height above
        // the box, small packs sit low in the picture.
        const double w = (WIDTH - 10) * share, h = (HEIGHT - 10) * share;
        WITH(dropped(1, 2, 1.2, .4), outlined(.8)) {
            fitted({(WIDTH - w) / 2, (HEIGHT - 10 - h) * .7 + 3, w, h}, draw, {.5, .7});
        }
    });
    // One pack may serve several cards: free_money_pack_1 matches four. A card whose pack name
    // matches nothing is passed over silently, so a renamed series needs its entries in
    // OFFER_CARDS changed as well.
    for (const auto& [card, pack] : OFFER_CARDS)
        if (name == pack)
            ware.alsoIn("gui", card);
}

/// Numbered from 1, each larger than the last.
void addSeries(Library& lib, const std::string& stem, const std::vector<Draw>& packs) {
    // The share climbs from .78 towards 1.08 and is capped at 1: three packs get .78, .93 and 1,
    // while of seven the last two both fill the frame. The divisor is the count less one, so a
    // series needs at least two packs.
    for (int i = 0; i < std::ssize(packs); ++i)
        addWare(lib, stem + to_string(i + 1), min(1., .78 + .3 * i / (std::ssize(packs) - 1)), packs[i]);
}

void addMaterial(Library& lib, const std::string& stem, Material material) {
    // Returns a drawing that holds copies of the material, count and width, so it can outlive this
    // call. The pile is fitted into a box that ends at y 0 and is anchored at its bottom, so it
    // stands on the ground line whatever its shape.
    const auto load = [=](int pieces, double width) -> Draw {
        return [=] {
            fitted({-width / 2, -width * .8, width, width * .8}, [=] { icons::pile(material, pieces); }, {.5, 1});
        };
    };
    addSeries(lib, stem,
              {load(material == Material::WOOD_PLANK ? 4 : 3, 100), [=] { openCrate(load(3, 96)); },
               [=] { handcart(load(6, 120)); }});
}

// Energy is sold as a yellow tonic, in ever larger vessels.

void boltLabel(double x, double y, double r) {
    // Everything scales with the radius: the bolt is drawn at .31 for the flask's 16 and at .44
    // for the cask's 23.
    form(ell(x, y, r), "#2c4a9c", r / 8, 1);
    line(ell(x, y, r * .88), BONE, r / 14, .8);
    put(bolt, x - r * .04, y - r * .04, r / 52);
}

// `neck` is the y of the bottle's mouth and `level` that of the liquid's surface, both negative.
// The cork comes first so that the glass and its collar cover the lower part, and the label last,
// over the liquid.
void tonic(const Path& glass, double neck, double level, Point label, double labelSize) {
    form(rect(-7, neck - 12, 14, 16, 3), PINE, 2);
    WITH(formed(glass, "#b8e4ec", 5, 1.4)) {
        // Runs from the surface to 6 below the ground line and far beyond both sides; the outline
        // of the glass trims it. For a level of -40 the height is 46.
        fill(rect(-60, level, 120, -level + 6), linear({"#fff078", "#ffb81e"}));
        fill(ell(0, level, 50, 3), "#fffac8");
        // Bubbles keep between the surface and the bottom, so they never show in the empty part of
        // the bottle.
        for (int i = 0; i < 9; ++i)
            fill(ell(jit(28), rnd(level, 0), rnd(1, 2.6)), WHITE, .7);
    }
    form(rect(-11, neck - 2, 22, 7, 3), "#b8e4ec", 1);
    boltLabel(label.x, label.y, labelSize);
}

void flask() {
    tonic("M-8 -66V-52C-42 -42 -36 0 -12 0H12C36 0 42 -42 8 -52V-66Z", -68, -40, {0, -23}, 16);
    gleam("M-23 -26Q-23 -38 -14 -44");
}

void tallBottle() {
    tonic("M-8 -96V-76C-10 -66 -25 -68 -25 -52V-5Q0 5 25 -5V-52C25 -68 10 -66 8 -76V-96Z", -98, -58, {0, -30}, 19);
    gleam("M-19 -50Q-18 -60 -10 -64");
}

void demijohn() {
    // The handle is drawn before the glass, which hides its ends.
    tube("M8 -80C44 -88 48 -62 34 -52", "#b8e4ec", 6);
    tonic("M-8 -88V-74C-58 -66 -52 -4 -26 0H26C52 -4 58 -66 8 -74V-88Z", -90, -58, {0, -32}, 23);
    gleam("M-35 -38Q-34 -56 -20 -64", 4);
}

void cask() {
    barrel();
    boltLabel(0, -39, 23);
}

void addEnergy(Library& lib) {
    addSeries(lib, "m_energy_con_res_",
              {flask,
               [] {
                   put(tallBottle, 18, -4);
                   put(flask, -22, 4, .9);
               },
               demijohn,
               [] {
                   openCrate([] {
                       // The middle bottle comes last, to stand in front. The outer ones sit about
                       // 3 lower and lean outwards, by -8.4 and 9 degrees.
                       for (const double x : {-28, 30, 0})
                           put(tallBottle, x, abs(x) * .1 - 4, .72, x * .3);
                   });
               },
               [] {
                   cask();
                   put(flask, 42, 8, .7);
               },
               [] {
                   // The upper cask goes first, so the two below overlap its foot and seem to
                   // carry it.
                   put(cask, 0, -42, .95);
                   put(cask, -38, 0, .9);
                   put(cask, 38, 2, .9);
               }});
}

// Fills both the crate and the handcart of the food series, so a change here shows in two packs.
void larder() {
    put(pineapple, 32, -4, .85, 12);
    put([] { bottle(); }, -36, 0, .75, -14);
    put(loaf, -8, -24, .85, -20);
    put(cheese, -18, 2, .8);
    put(ham, 16, -22, .62, 160);
}

void addFood(Library& lib) {
    addSeries(lib, "m_food_con_res_",
              {[] {
                   platter();
                   put(loaf, -12, -16, .85);
                   put(cheese, 22, -4, .7);
                   put(apple, -30, 0, .65);
               },
               [] {
                   put(tankard, 34, -24);
                   put(roast, -6, 4);
               },
               [] {
                   basket([] {
                       put(loaf, -10, -14, .75, -28);
                       put(ham, 18, -22, .58, 170);
                       put(apple, -24, 2, .75);
                   });
               },
               [] { openCrate(larder); },
               [] {
                   put(barrel, 30, -14);
                   put(cheese, 30, -96, .7);
                   put(sack, -36, -14, .95);
                   put(roast, -6, 14, .85);
                   put(apple, 56, 10, .7);
               },
               [] {
                   handcart([] {
                       put(barrel, 28, -8, .8);
                       put(larder, -4, 0, 1.05);
                   });
               }});
}

void coinStack(double x, double y, int height) {
    // Works upwards, as each coin has to cover the top of the one below; the small random shift
    // keeps the stack from looking machined. In a stack of 8 the last coin is 45.5 above the
    // first. A height of 0 draws nothing.
    for (int i = 0; i < height; ++i) {
        WITH(at(x + jit(1.6), y - i * 6.5)) {
            fill("M-19 -6V0A19 8 0 0 0 19 0V-6Z", metal("#f0a818"), 1, "#8a4c0c", 1);
            fill(ell(0, -6, 19, 8), linear({"#fff0a0", GOLD}, {1, 1}), 1, "#a8620e", .9);
            line(ell(0, -6, 13, 5), "#e0980f", 1.2);
        }
    }
}

void goldHeap(double halfWidth, double height) {
    // A plain mound under the coins hides the gaps between them. The curve reaches only half of
    // its control height, so for a height of 24 the mound peaks at 19.4 and stays below the top of
    // the heap.
    fill(path("M{} 2Q0 {} {} 2Q0 8 {} 2Z", -halfWidth, -height * 1.7, halfWidth, -halfWidth), "#e09a18");
    // The number of coins follows the area: 32 by 24 gives 85, with the fraction dropped.
    coins(static_cast<int>(halfWidth * height / 9), halfWidth - 4, height);
    sparkle(-halfWidth * .2, -height * .8, 11);
}

void gemHeap(double halfWidth, double height) {
    for (const double y : range(-height + 6, 1, 9)) {
        // The reach is 0 in the top row and widens downwards. With a half width of 28 and a height
        // of 18, the row at y -12 holds one gem at the middle, and the row at -3 reaches 9 and
        // holds two. Lower rows are drawn later and overlap the upper ones.
        const double reach = (halfWidth - 10) * (1 + (y - 6) / height);
        for (const double x : range(-reach, reach + 6, 14))
            put([] { gem(tone(GUINEA, jit(.15))); }, x + jit(2), y - 4 + jit(2), .26, jit(40));
    }
}

void addGold(Library& lib) {
    const auto heap = [](double halfWidth, double height) -> Draw { return [=] { goldHeap(halfWidth, height); }; };
    addSeries(lib, "gold_pack_",
              {[] {
                   coinStack(12, -4, 3);
                   put(coin, -16, -14, .42, -12);
               },
               [] {
                   // The tallest stack stands furthest back and comes first; the lower ones and
                   // the loose coin overlap its foot.
                   coinStack(0, -12, 8);
                   coinStack(-26, 0, 4);
                   coinStack(28, -2, 5);
                   put(coin, 2, -6, .42, 10);
               },
               [] {
                   purse();
                   coinStack(36, 6, 3);
                   put(coin, -32, -8, .36, -14);
               },
               [=] {
                   openSack(heap(32, 24));
                   coinStack(42, 8, 4);
                   put(heap(22, 8), -34, 6);
               },
               [=] {
                   coffer(heap(42, 24), WOOD, "#77839c", "#6a3c1c");
                   coinStack(50, 10, 3);
               },
               [=] {
                   coffer(heap(44, 36));
                   put(heap(34, 16), -34, 10);
                   coinStack(52, 10, 6);
               },
               [=] {
                   // The coffer is raised by 14 to set it back, and the wide heap drawn after it
                   // buries its foot.
                   put([=] { coffer(heap(44, 40), "#b02c34", GOLD, "#3a2c6a"); }, 6, -14);
                   put(heap(76, 26), 0, 10);
                   put(crown, -34, 6, .6, -12);
                   put(goblet, 52, 8, .7, 10);
               }});
    addWare(lib, "daily_day_7", 1, [=] {
        coffer(
            [] {
                goldHeap(44, 30);
                put([] { gem(); }, 2, -34, .5, 8);
            },
            "#2c5ab0", GOLD, PLUM);
        put(heap(32, 14), -36, 10);
        put([] { gemHeap(28, 18); }, 42, 8);
    });
}

void giftBox() {
    // The gem is drawn before the box, whose front covers its lower end as if it were rising out
    // of it.
    put([] { gem(); }, 2, -72, .62, 8);
    WITH(at(-44, -66, 1, -48), formed(rect(-34, -8, 68, 15, 3), RED, 3)) {
        tube("M0 -10V10", GOLD, 13, .8, BUTT);
    }
    form("M24 2L42 -8V-58L24 -50Z", tone(RED, -.45), 2);
    WITH(formed("M-36 0V-51L24 -50V2Z", RED, 4)) {
        // The ribbons run past the box on every side and are trimmed by its outline. The bow
        // follows outside that block because it sticks out above the edge.
        tube("M-6 -54V4M-38 -25H26", GOLD, 11, .8, BUTT);
    }
    form(lens({-6, -26}, {-28, -42}, 17) + lens({-6, -26}, {16, -42}, 17), GOLD, 2);
    ball(-6, -26, 6, GOLD);
}

void addGuineas(Library& lib) {
    const auto heap = [](double halfWidth, double height) -> Draw { return [=] { gemHeap(halfWidth, height); }; };
    // The tilt is half of x, so gems to either side lean outwards and one in the middle stands
    // upright: x 42 gives 21 degrees.
    const auto loose = [](double x, double y, double scale) { put([] { gem(); }, x, y, scale, x * .5); };
    addSeries(lib, "money_pack_",
              {[=] {
                   loose(22, -4, .42);
                   loose(-14, -8, .58);
               },
               [=] {
                   loose(0, -34, .62);
                   loose(-32, -10, .44);
                   loose(32, -10, .44);
                   loose(0, 2, .4);
               },
               [=] {
                   purse("#2c5ab0");
                   loose(34, -6, .36);
                   loose(-32, -4, .3);
               },
               [=] {
                   openSack(heap(36, 28), "#9a5ac0");
                   loose(42, -4, .34);
                   loose(-40, -2, .28);
               },
               [=] {
                   coffer(heap(44, 26), "#3c6a9a", STEEL, "#23305a");
                   loose(50, -2, .34);
               },
               [=] {
                   coffer(heap(46, 38), PLUM, GOLD, "#3a1c5a");
                   put(heap(32, 18), -36, 8);
                   loose(52, -4, .4);
               },
               [=] {
                   put([=] { coffer(heap(46, 40), BONE, GOLD, "#9c1f38"); }, 4, -14);
                   put(heap(80, 26), 0, 10);
                   loose(4, -96, .52);
               }});
    addWare(lib, "free_money_pack_1", .9, giftBox);
}

void addTools(Library& lib) {
    for (const auto& [name, tool] : Rows<std::string, void (*)(int)>{{"axe", icons::axe},
                                                                     {"pickaxe", icons::pickaxe},
                                                                     {"machete", icons::machete},
                                                                     {"hammer", icons::hammer}}) {
        for (const int level : {1, 2, 3}) {
            // The names join tool and level, as in "item_axe_1". The initialiser `tool = tool`
            // makes a plain copy of the function pointer, since a name from a structured binding
            // can't be captured directly before C++20.
            lib.icon("item_" + name + "_" + to_string(level), HEIGHT, HEIGHT, [level, tool = tool] {
                WITH(turned(34)) {
                    tool(level);
                    // Drawn inside the turn, so the sparkle stays on the head of the tilted tool.
                    if (level == 3)
                        sparkle(14, -84, 14);
                }
            });
        }
    }
}

LIBRARY("objects") {
    addTools(lib);
    addEnergy(lib);
    addFood(lib);
    addGold(lib);
    addGuineas(lib);
    // Each stem gets three pictures, numbered 1 to 3: a loose pile, an open crate and a loaded
    // handcart.
    addMaterial(lib, "m_stone_mat_res_", Material::STONE);
    addMaterial(lib, "m_wood_mat_res_", Material::WOOD);
    addMaterial(lib, "m_stoneblock_mat_res_", Material::STONE_BLOCK);
    addMaterial(lib, "m_woodplank_mat_res_", Material::WOOD_PLANK);
    addMaterial(lib, "m_linen_oth_res_", Material::LINEN);
    addMaterial(lib, "m_rope_oth_res_", Material::ROPE);
    addMaterial(lib, "m_cloth_oth_res_", Material::CLOTH);
    addMaterial(lib, "m_canon_oth_res_", Material::CANNON);
    addMaterial(lib, "m_crystal_oth_res_", Material::CRYSTAL);
    addMaterial(lib, "m_metal_oth_res_", Material::METAL);
}

} // namespace
} // namespace art
