// The rewards that fly out of things on the island. A name is a picture, a size of heap and the drop code.

#include "kit/Icons.h"
#include "kit/Props.h"

namespace art {
namespace {

using icons::Material;
using namespace props;

/// Larger heaps lie larger on the ground.
void addDrop(Library& lib, const std::string& name, int size, const Draw& draw) {
    // The closure holds its own copies of size and draw, so a lambda that a caller writes in the
    // call is not needed once addDrop returns.
    lib.picture(name, size, size, [=] {
        WITH(dropped(.5, 1.5, 1, .5), outlined(1, BONE), outlined(.6)) {
            // The box keeps 4.5 free on the left, 5.5 on the right, 4 above and 6 below. That is
            // room for the two outlines and for a shadow that falls mostly downwards.
            fitted({4.5, 4, size - 10, size - 10}, draw);
        }
    });
}

// One piece gives 58, two 70, three 82 and four 94. Callers take a little off for smaller things,
// so gold2 is 62 where stone2 is 70.
int sizeOf(int pieces) {
    return 46 + 12 * pieces;
}

/// One to four of something centred, overlapping.
void cluster(const Draw& piece, int count) {
    // Row count - 1 holds exactly count places, so count must be from 1 to 4. A fifth piece needs
    // a row of its own here first.
    const Points places[] = {
        {{0, 0}}, {{24, -14}, {-22, 12}}, {{0, -30}, {34, 18}, {-32, 20}}, {{0, -40}, {-44, -2}, {44, -2}, {0, 32}}};
    // The tilt follows the distance from the middle: a piece at x = 24 is turned by 8.4, one at
    // -22 by -7.7, and one at 0 stays upright.
    for (const Point p : places[count - 1])
        put(piece, p.x, p.y, 1, p.x * .35);
}

// Positions matter only relative to each other, as addDrop fits the whole group into its box.
void cheeseBoard() {
    put(loaf, -14, -12);
    put(cheese, 22, 8);
}

void tropicalFruit() {
    put(pineapple, -12, 0);
    put(coconut, 24, 6);
}

// The fruit goes in as a callback, which leaves it to basket to paint it among its own parts.
void fruitBasket() {
    basket([] {
        put(bananas, 10, -6, .8, -14);
        put(apple, -24, 0, .9);
        put(grapes, 22, 6, .8);
    });
}

// Shared by the crate and the handcart, so a change here alters both food13 and food14.
void provisions() {
    put(pineapple, 28, -4, .8, 10);
    put(loaf, -16, -16, .85, -24);
    put(ham, 0, -22, .62, 150);
    put(apple, -32, 0, .8);
}

void addFood(Library& lib) {
    // The place in this list is the number in the picture's name: apple is food1 and the handcart
    // food14. New meals belong at the end, or the later ones change their names.
    const Draw meals[] = {apple,
                          ham,
                          bananas,
                          loaf,
                          grilledFish,
                          cheeseBoard,
                          tropicalFruit,
                          stew,
                          pie,
                          roast,
                          fruitBasket,
                          cauldron,
                          [] { openCrate(provisions); },
                          [] { handcart(provisions); }};
    // The apple alone gets 54. The others grow by one with each place, from 69 for the ham to 81
    // for the handcart.
    for (int i = 0; i < std::ssize(meals); ++i)
        addDrop(lib, "food" + to_string(i + 1) + "#fd", i == 0 ? 54 : 68 + i, meals[i]);
}

void addTools(Library& lib) {
    // Level and tool together make twelve names, from axe1#i to hammer3#i, all of one size. The
    // level reaches the icon as its argument.
    for (const int level : {1, 2, 3})
        for (const auto& [name, tool] : Rows<std::string, void (*)(int)>{{"axe", icons::axe},
                                                                         {"pickaxe", icons::pickaxe},
                                                                         {"machete", icons::machete},
                                                                         {"hammer", icons::hammer}})
            addDrop(lib, name + to_string(level) + "#i", 76,
                    [level, tool = tool] { put([=] { tool(level); }, 0, 0, 1, 32); });
}

LIBRARY("drop") {
    // Each row is joined as name, number, code, so the stone row gives stone1#s, stone2#s and
    // stone3#s.
    const Rows<std::string, std::string, Material> materials{{"stone", "#s", Material::STONE},
                                                             {"wood", "#w", Material::WOOD},
                                                             {"stoneBlock", "#sb", Material::STONE_BLOCK},
                                                             {"woodPlank", "#wp", Material::WOOD_PLANK},
                                                             {"linen", "#ln", Material::LINEN},
                                                             {"rope", "#rp", Material::ROPE},
                                                             {"cloth", "#cl", Material::CLOTH},
                                                             {"canon", "#cn", Material::CANNON},
                                                             {"crystal", "#cy", Material::CRYSTAL},
                                                             {"metal", "#mt", Material::METAL}};
    for (const int pieces : {1, 2, 3}) {
        const std::string number = to_string(pieces);
        for (const auto& [name, code, material] : materials)
            addDrop(lib, name + number + code, sizeOf(pieces),
                    [pieces, material = material] { icons::pile(material, pieces); });
        addDrop(lib, "gold" + number + "#gld", sizeOf(pieces) - 8, [=] { cluster(icons::gold, pieces); });
        addDrop(lib, "star" + number + "#exp", sizeOf(pieces) - 4, [=] { cluster(icons::experience, pieces); });
    }
    // Reputation goes up to four pieces and is what uses the last row of places in cluster.
    for (const int pieces : {1, 2, 3, 4})
        addDrop(lib, "reputation" + to_string(pieces) + "#rep", sizeOf(pieces) - 6,
                [=] { cluster(icons::reputation, pieces); });
    addDrop(lib, "energy1#en", 60, icons::energy);
    addDrop(lib, "money1#sp", 56, icons::guinea);
    addFood(lib);
    addTools(lib);
}

} // namespace
} // namespace art
