// The icons of prices, materials and products that many windows and tooltips share.

#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {
namespace {

using icons::Material;

constexpr int PRICE_SIZE = 25, INVENTORY_SIZE = 100, PRODUCT_SIZE = 64, PACE_SIZE = 36, TASK_SIZE = 110;

// The number goes into the picture names, the material makes the inventory pile, and the function
// draws the price icon.
struct PricedMaterial {
    int priceType;
    Material material;
    void (*icon)();
};

// Number 10 is absent here because it belongs to the banknote, and 0 to 2 are registered by hand
// as well. A new row needs a number that is not among those, or two pictures would claim one name.
constexpr PricedMaterial MATERIALS[] = {{3, Material::STONE, icons::stone},
                                        {4, Material::WOOD, icons::wood},
                                        {5, Material::STONE_BLOCK, icons::stoneBlock},
                                        {6, Material::WOOD_PLANK, icons::woodPlank},
                                        {7, Material::LINEN, icons::linen},
                                        {8, Material::ROPE, icons::rope},
                                        {9, Material::CLOTH, icons::cloth},
                                        {11, Material::CANNON, icons::cannon},
                                        {12, Material::CRYSTAL, icons::crystal},
                                        {13, Material::METAL, icons::metal}};

/// Price icons are too small to spare any room for a shadow.
void addPriceIcon(Library& lib, const std::string& type, const Draw& draw) {
    lib.picture("m_ico_" + type, PRICE_SIZE, PRICE_SIZE, [=] {
        // Fitting into a box one smaller on every side, 23 by 23, leaves the outline room inside
        // the picture.
        WITH(outlined(.55)) {
            fitted(Box{0, 0, PRICE_SIZE, PRICE_SIZE}.grown(-1), draw);
        }
    });
}

void banknote() {
    WITH(turned(-14)) {
        form(rect(-48, -28, 96, 56, 5), "#7cc870", 4, 2);
        line(rect(-39, -20, 78, 40, 6), "#2c7a44", 3);
        form(ell(0, 0, 15, 17), "#e4f8d0", 0, 1.5);
    }
}

/// The gold that a meal costs.
void foodMoney() {
    // The food goes first, so that the coin at the lower left lies over it.
    put(icons::food, 18, -12, .95, -90);
    put(icons::gold, -16, 14, .78);
}

/// A watch with one chevron for each class of speed.
void pace(int speed) {
    icons::clock();
    // The last chevron stays at x 38 and the earlier ones step back by 22: speed 1 gives 38 alone,
    // speed 3 gives -6, 16 and 38. Drawing from left to right lets each lie over the one before.
    for (int i = 0; i < speed; ++i)
        ui::glyph(path("M{} 14l15 16l-15 16", 38 - (speed - 1 - i) * 22), 11, GREEN, tone(GREEN, .4));
}

/// Something to be cleared, with the tool that clears it.
void chore(const Draw& thing, void (*tool)(int)) {
    // The thing fills the upper left and the tool is drawn over its lower right corner.
    fitted({-56, -40, 92, 92}, thing, {0, 1});
    put([=] { tool(2); }, 44, 28, .8, -14);
}

void stump() {
    WITH(formed("M-26 -52Q-24 -14 -44 -2Q-24 2 -14 -4Q-8 8 6 6Q14 -4 42 2Q24 -14 26 -52Z", "#96582c", 7, 1.5)) {
        // The streaks spread towards the roots, as the foot of each is at 1.3 times its x: one
        // that starts at -16 ends at -20.8.
        for (const double x : {-16, -5, 7, 17})
            fill(lens({x, -42}, {x * 1.3, -6}, 2.6, jit(3)), "#5e3016", .7);
    }
    // The cut face is as wide as the top of the trunk, 26 to each side, and is drawn after it to
    // cover the raw edge.
    form(ell(0, -52, 26, 11), PINE, 0, 1.5, "#f8d894");
    line(ell(0, -52, 17, 7) + ell(0, -52, 8, 3), "#c8924c", 1.4);
    // A young shoot with two leaves grows from the left of the rim.
    tube("M-25 -28Q-38 -34 -38 -50", LEAF, 3);
    form(lens({-38, -46}, {-52, -66}, 13) + lens({-38, -48}, {-28, -74}, 12), LEAF, 2);
}

LIBRARY("gui") {
    addPriceIcon(lib, "0", icons::gold);
    addPriceIcon(lib, "1", icons::guinea);
    addPriceIcon(lib, "2", [] { ui::padlock(0, 0, 100); });
    addPriceIcon(lib, "10", banknote);
    addPriceIcon(lib, "food", foodMoney);
    // One row yields two pictures: the small price icon, and a pile of three for the inventory.
    for (const PricedMaterial& row : MATERIALS) {
        addPriceIcon(lib, to_string(row.priceType), row.icon);
        lib.icon("i_resource_" + to_string(row.priceType), INVENTORY_SIZE, INVENTORY_SIZE,
                 [=] { icons::pile(row.material, 3); });
    }

    // The position in this array is the number in the picture name: mbw_sb0 is the crate and
    // mbw_sb9 the metal. Inserting or reordering entries would change which product each name
    // shows.
    const Draw products[] = {props::crate,      icons::woodPlank, icons::food, icons::crystal, props::grilledFish,
                             icons::stoneBlock, icons::cannon,    icons::rope, icons::cloth,   icons::metal};
    // std::ssize gives a signed count, so comparing it with the int index mixes no signs.
    for (int trade = 0; trade < std::ssize(products); ++trade)
        lib.icon("mbw_sb" + to_string(trade), PRODUCT_SIZE, PRODUCT_SIZE, products[trade]);

    for (const int speed : {1, 2, 3})
        lib.icon("tt_sh_time_" + to_string(speed), PACE_SIZE, PACE_SIZE, [=] { pace(speed); });

    // Each task pairs what is to be cleared with its tool: stump and axe, stone and pickaxe, linen
    // and machete.
    lib.icon("task_t", TASK_SIZE, TASK_SIZE, [] { chore(stump, icons::axe); });
    lib.icon("task_s", TASK_SIZE, TASK_SIZE, [] { chore(icons::stone, icons::pickaxe); });
    lib.icon("task_p", TASK_SIZE, TASK_SIZE, [] { chore(icons::linen, icons::machete); });
}

} // namespace
} // namespace art
