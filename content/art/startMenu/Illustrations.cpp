// The pictures of the help book, of its questions and of the news: small stagings of the game's own things.

#include "kit/Icons.h"
#include "kit/Nature.h"
#include "kit/Portraits.h"
#include "kit/Props.h"
#include "kit/Ui.h"
#include "startMenu/Borrowed.h"
#include "startMenu/Seascape.h"

#include <fmt/format.h>

namespace art {
namespace {

// The casts below use fixed coordinates within these sizes, so a changed size means placing their
// things anew. The settings work from the box they are given.
constexpr Box PAGE{0, 0, 450, 230}, QUESTION{0, 0, 100, 100}, NEWS{0, 0, 325, 200};

// Settings

void meadow(Box box) {
    // The same .3 ends the sky's gradient, so the two must change together. On a help page the
    // horizon lies at 69, on a news page at 60.
    const double horizon = box.h * .3;
    fill(rect(box), linear({{0, "#6cc0f4"}, {.3, "#e4f6f0"}}));
    put([] { seascape::cloud(56); }, box.w * rnd(.15, .85), horizon - 6);
    seascape::water({0, horizon, box.w, 70});
    // The outline runs 90 past the sides and the bottom, so the spline's rounded corners fall
    // outside the picture. The water needs a height of just 70, as the land covers everything
    // below.
    const Points coast = spline({{-90, horizon + 30},
                                 {box.w * .3, horizon + 20 + jit(6)},
                                 {box.w * .7, horizon + 28 + jit(6)},
                                 {box.w + 90, horizon + 24},
                                 {box.w + 90, box.h + 90},
                                 {-90, box.h + 90}},
                                6, true);
    // The clip keeps what the beach paints around the coast from rising above the horizon.
    WITH(clipped(rect(0, horizon + 3, box.w, box.h))) {
        beach(coast);
    }
    // A negative swell draws the coast inwards by 30, and that margin remains as sand.
    lawn(box, swell(coast, -30, 3));
}

void openSea(Box box) {
    // As in the meadow, the horizon's share, here .34, is repeated in the sky's gradient.
    const double horizon = box.h * .34;
    fill(rect(box), linear({{0, "#4caaf0"}, {.34, "#fff0cc"}}));
    for (const double x : {.16, .8})
        put([] { seascape::cloud(rnd(44, 66)); }, box.w * x, horizon - rnd(0, 20));
    seascape::water({0, horizon, box.w, box.h - horizon});
    // Set 2 below the horizon and painted after the water, so that its foot overlaps the sea.
    put([] { seascape::farIsland(64, 34, "#5aa8a0"); }, box.w * .86, horizon + 2);
}

void cabin(Box box) {
    ui::planking(box.grown(4), OAK, 46);
    spot(box.w * .4, box.h * .4, box.w * .7, box.h * .8, "#ffc878", .5);
    // The table top overshoots the sides and the bottom by 10, which keeps its ends out of sight.
    ui::board({-10, box.h - 44, box.w + 20, 54}, PINE, 2);
}

// The glow is a template argument so that each kind of rays is a plain function that fits
// Page::setting; a lambda that captured the colour would not. It must be an object with static
// storage.
template <const Colour& glow>
void rays(Box box) {
    ui::showcase(box.grown(8), glow);
}

// The setting gets the box, but the cast takes no argument and has to know the size of its page.
// Things may reach past the edge, since both are clipped to it.
void staged(Box box, void (*setting)(Box), const Draw& cast) {
    const Path edge = rect(box.grown(-3), 12);
    WITH(clipped(edge)) {
        // The setting goes first, both to lie behind and because borrowed pictures in the cast
        // reseed the random numbers that place its clouds and coast.
        setting(box);
        cast();
    }
    // The frame follows the clip's own edge and comes last, so it hides the cut: 2.25 of its width
    // falls on either side.
    tube(edge, WOOD, 4.5);
}

// Cast

/// A borrowed picture, and a drawing, in a square of that size about a point.
void show(const std::string& name, double x, double y, double size) {
    // From the middle to the corner: a size of 160 at (64, 116) gives a square from (-16, 36). The
    // default alignment centres the picture in it.
    borrowed(name, {x - size / 2, y - size / 2, size, size});
}

void show(const Draw& draw, double x, double y, double size) {
    // Props and icons get a shadow and an outline here, whereas borrowed pictures are shown just
    // as their libraries draw them.
    WITH(dropped(1, 3, 2, .4), outlined(.9)) {
        fitted({x - size / 2, y - size / 2, size, size}, draw);
    }
}

void arrow(double x, double y) {
    WITH(at(x, y)) {
        form("M-17 -7H1V-16L19 0L1 16V7H-17Z", GOLD, 3, 1.8);
    }
}

void label(double x, double y, const std::string& words) {
    heading(x, y, words, 30);
}

void someone(portraits::Character who, double x, double scale = .5) {
    WITH(outlined(.8)) {
        // The bust's origin lies 218 * scale above the lower edge, at y = 121 for a scale of .5,
        // so a bust of any scale meets the same edge. This uses PAGE.h and so suits the help pages
        // alone.
        put([=] { portraits::bust(who); }, x, PAGE.h - 218 * scale, scale);
    }
}

void queueNumber(double x, double y, int number) {
    ui::pip(x, y, 17, ui::LAGOON);
    // The figure is set 8 lower than the disc's centre to look centred on it.
    heading(x, y + 8, to_string(number), 24);
}

void ringAround(double x, double y, double r) {
    // The dark line is 7 wide and the gold one over it 4, which leaves a rim of 1.5 on both sides.
    line(ell(x, y, r), INK, 7, .6);
    line(ell(x, y, r), GOLD, 4);
}

/// One half of a picture with differences.
void shelfOfGoods(double left, bool altered) {
    // Everything is offset by left, so the halves match except for what altered changes: the
    // bottle turns red and the key is missing.
    put(props::barrel, left + 50, 196, .9);
    put([=] { props::bottle(altered ? RED : Colour("#2f9a4e")); }, left + 116, 198, .7);
    put(props::globe, left + 176, 198, .8);
    put(props::helm, left + 150, 60, .6);
    if (!altered)
        put(props::key, left + 56, 52, .55, 30);
    // The ring marks the bottle in both halves, and the missing key stays for the reader to find.
    ringAround(left + 116, 166, 38);
}

// Order matters where things are stacked: the lantern follows the crate and the teapot follows the
// books it stands on.
void clutter() {
    put(props::crate, 60, 200, 1);
    put(props::lantern, 56, 122, .62);
    put(props::chart, 190, 62, .85, -6);
    put(props::tomes, 160, 206, .8);
    put(props::teapot, 160, 164, .55);
    put(props::fiddle, 250, 202, 1, 12);
    put(props::cutlass, 350, 44, .9, 10);
    put(props::sack, 400, 204, .95);
    put(props::boot, 318, 212, .6);
    put(props::mouse, 214, 222, .4);
    put(props::key, 330, 106, .42, -30);
    // Must share its centre with the key above, which is the thing to be found.
    ringAround(330, 106, 32);
}

// A setting is a bare function that can serve several pages; a cast is written for one page and
// its size.
struct Page {
    void (*setting)(Box);
    Draw cast;
};

/// In the order of "Help.xml".
std::vector<Page> helpPages() {
    using namespace portraits;
    // With auto each of these becomes a plain function pointer, ready to be a page's setting.
    const auto sky = rays<ui::SKY_GLOW>, prize = rays<ui::PRIZE_GLOW>, premium = rays<ui::PREMIUM_GLOW>;
    return {
        {meadow,
         [] {
             show("t_2", 64, 116, 160);
             show("bp1_3x3", 226, 122, 210);
             show("s_6_2x2", 390, 156, 100);
         }},
        {meadow,
         [] {
             show("t_1", 90, 124, 170);
             show("s_1", 226, 166, 100);
             show("p_3", 360, 164, 96);
             // The numbers stand at x = 136, 270 and 404, about 45 to the right of the three
             // things they count.
             for (int i = 0; i < 3; ++i)
                 queueNumber(136 + 134 * i, 118, i + 1);
         }},
        {prize,
         [] {
             show(icons::energy, 110, 104, 140);
             label(110, 210, "+1");
             show("m_energy_con_res_3", 310, 116, 180);
         }},
        {sky,
         [] {
             someone(BISCUIT, 116);
             show(props::roast, 330, 150, 150);
             show(icons::food, 290, 56, 70);
         }},
        {meadow,
         [] {
             show("t_4", 84, 140, 140);
             show("s_2", 226, 168, 96);
             show("p_1", 366, 168, 90);
             show(icons::wood, 130, 50, 64);
             show(icons::stone, 236, 80, 60);
             show(icons::linen, 376, 80, 60);
         }},
        {cabin,
         [] {
             show("item_axe_1", 70, 112, 140);
             show("item_pickaxe_2", 172, 112, 140);
             show("item_machete_2", 278, 112, 140);
             show("item_hammer_3", 378, 112, 140);
         }},
        {premium,
         [] {
             show("gold_pack_5", 124, 116, 190);
             show("money_pack_4", 330, 116, 180);
         }},
        {sky,
         [] {
             show(icons::experience, 130, 114, 170);
             arrow(256, 116);
             show(icons::energy, 350, 66, 84);
             show(icons::food, 350, 164, 84);
         }},
        {meadow,
         [] {
             show("d_st_6", 70, 136, 150);
             show("d_st_2", 170, 160, 100);
             arrow(262, 130);
             show(icons::reputation, 360, 116, 130);
         }},
        {prize,
         [] {
             someone(TILDA, 100);
             show("gui/hud_menu_mar_off", 264, 70, 104);
             show("b2_1_2x2", 364, 150, 140);
             show("item_hammer_1", 246, 176, 84);
         }},
        {meadow,
         [] {
             show("csg22_1_2x2", 76, 156, 136);
             show("csg22_3_2x2", 222, 144, 140);
             show("b4_1_2x2", 374, 130, 160);
             // Arrows come after the buildings and sit at the seams between their squares: the
             // first ends at 144 and the second starts at 152, so the arrow is at 148.
             arrow(148, 100);
             arrow(292, 90);
         }},
        {meadow,
         [] {
             show("b1_3", 70, 150, 120);
             show("b2_2_2x2", 206, 120, 200);
             show(icons::food, 312, 60, 60);
             show(icons::crew, 370, 146, 120);
         }},
        {meadow,
         [] {
             show(icons::wood, 56, 140, 76);
             arrow(116, 140);
             show("sb1_3_2x2", 226, 118, 200);
             arrow(334, 140);
             show(icons::woodPlank, 396, 140, 78);
         }},
        {meadow,
         [] {
             show("bp2_3x3", 106, 140, 170);
             arrow(216, 136);
             show("bp4_3x3", 340, 122, 200);
         }},
        {meadow,
         [] {
             show("bp3_3x3", 116, 124, 196);
             show("rt2_3x3", 330, 120, 204);
             show(icons::gold, 410, 48, 52);
         }},
        {meadow,
         [] {
             show("b2_1_2x2", 106, 132, 176);
             show("gui/hud_menu_move_off", 246, 160, 76);
             show("gui/hud_menu_rot_off", 316, 100, 76);
             show("gui/hud_menu_sell_off", 390, 160, 76);
         }},
        {cabin,
         [] {
             show("gui/hud_menu_inv_off", 82, 106, 120);
             show("m_energy_con_res_2", 206, 150, 110);
             show("m_rope_oth_res_2", 300, 156, 110);
             show("item_axe_2", 388, 136, 120);
         }},
        {sky,
         [] {
             someone(OAKUM, 110);
             show(props::scroll, 290, 96, 130);
             show("specialItems/si_goldchest_1", 372, 166, 104);
         }},
        {openSea,
         [] {
             show("shcsw21_2_2_2x1", 116, 142, 190);
             arrow(228, 130);
             show("sh_2_2x1", 340, 116, 200);
         }},
        {openSea,
         [] {
             show("sh_3_4x1", 130, 116, 210);
             show(props::chart, 334, 144, 160);
             show(props::compass, 396, 180, 66);
         }},
        {cabin, clutter},
        {cabin,
         [] {
             shelfOfGoods(0, false);
             shelfOfGoods(226, true);
             // The divider stands at half of the page's 450 and runs 4 past the top and bottom, so
             // its ends are hidden. The second shelf starts just beside it.
             tube("M225 -4V234", WOOD, 7);
         }},
        {prize,
         [] {
             // Four anchors 98 apart, from x = 78 to 372. The first three are drawn at full
             // strength, while the last, with i = 3, is half transparent and stands for one not
             // yet earned.
             for (int i = 0; i < 4; ++i)
                 WITH(greyed(i < 3 ? 1 : 0), faded(i < 3 ? 1 : .5)) {
                     show(icons::anchor, 78 + 98 * i, 96, 100);
                 }
             ui::well({50, 170, 350, 30});
             // Inset by 3 on the left, top and bottom. Of the 344 there is room for it fills 220,
             // or about 64 percent.
             ui::barFill({53, 173, 220, 24});
         }},
        {meadow,
         [] {
             show("mg1_1_3x3", 130, 118, 210);
             show("minigames_0_0_lib/item_0", 296, 96, 100);
             show("minigames_0_0_lib/cover", 392, 110, 100);
             show(props::die, 330, 186, 50);
         }},
    };
}

/// In the order of "FAQ.xml"; "" for a question without a picture.
constexpr const char* QUESTION_PICTURES[] = {"m_energy_con_res_1",
                                             "m_food_con_res_2",
                                             "gold_pack_3",
                                             "money_pack_2",
                                             "",
                                             "item_axe_1",
                                             "item_pickaxe_3",
                                             "t_1",
                                             "s_5_4x4",
                                             "p_3",
                                             "drop/star2#exp",
                                             "csg11_2",
                                             "gui/m_lock",
                                             "d_fc_1",
                                             "gui/hud_menu_move_off",
                                             "gui/hud_menu_sell_off",
                                             "b1_3",
                                             "sb1_2_2x2",
                                             "m_woodplank_mat_res_2",
                                             "m_crystal_oth_res_2",
                                             "",
                                             "rt1_3x3",
                                             "sh_1_1x1",
                                             "sh_5_4x2",
                                             "drop/reputation2#rep",
                                             "HOmapa1/anchorBig_red",
                                             "gui/magnifier",
                                             "",
                                             "",
                                             "mg1_1_3x3",
                                             "specialItems/si_bottle_1",
                                             "daily_day_7",
                                             "",
                                             "",
                                             "gui/hud_menu_set_off",
                                             "bp6_3x3"};

// The casts are laid out for 325 by 200 and can't be swapped with those of the help pages. Their
// order gives the pictures their numbers, so a new page belongs at the end unless the others are
// to be renumbered.
std::vector<Page> newsPages() {
    return {
        {openSea,
         [] {
             show("shcsw11_1_1_1x1", 110, 126, 170);
             show(seascape::messageBottle, 250, 150, 90);
         }},
        {meadow,
         [] {
             show("t_2", 46, 104, 130);
             show("sb2_2_3x3", 186, 104, 184);
         }},
        {rays<ui::PREMIUM_GLOW>,
         [] {
             show(seascape::saltCrown, 162, 100, 190);
             sparkle(70, 50, 14);
             sparkle(262, 140, 11);
         }},
        {meadow,
         [] {
             show("mg1_1_3x3", 120, 102, 184);
             show(props::cards, 260, 130, 96);
         }},
    };
}

// File names come from positions in the three lists, counted from 1, so moving an entry renames
// pictures.
LIBRARY("startMenu") {
    int number = 0;
    // The list lives no longer than the loop, so the drawing captures a copy of the page. The
    // numbers aren't padded here: the first name is htp_pg1.
    for (const Page& page : helpPages())
        lib.picture(fmt::format("htp_pg{}", ++number), PAGE.w, PAGE.h, [=] { staged(PAGE, page.setting, page.cast); });

    number = 0;
    // The count goes up before the test for an empty name, so a question without a picture still
    // uses up its number: the fifth is empty, and faq04 is followed by faq06. The names are copied
    // into both lambdas, since the string ends with its turn of the loop.
    for (const std::string name : QUESTION_PICTURES)
        if (++number; !name.empty())
            lib.picture(fmt::format("faq{:02}", number), QUESTION.w, QUESTION.h,
                        [=] { staged(QUESTION, rays<ui::SKY_GLOW>, [=] { show(name, 50, 50, 80); }); });

    number = 0;
    // Numbers are padded to two digits, starting with news_01.
    for (const Page& page : newsPages())
        lib.picture(fmt::format("news_{:02}", ++number), NEWS.w, NEWS.h,
                    [=] { staged(NEWS, page.setting, page.cast); });
}

} // namespace
} // namespace art
