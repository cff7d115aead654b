// The frames and buttons of the start menu, of its download window and of the loading overlay.

#include "kit/Icons.h"
#include "kit/Portraits.h"
#include "kit/Props.h"
#include "kit/Ui.h"
#include "startMenu/Seascape.h"

namespace art {
namespace {

using ui::Glyph;

// The heights add up to 662, but the drawing is 660 high: the bottom picture starts at 428 instead
// of 430 and so repeats the last two rows of the middle one.
constexpr double PANEL_WIDTH = 368, PANEL_TOP = 210, PANEL_MIDDLE = 220, PANEL_BOTTOM = 232;

/// The main window is one drawing, cut into three pictures.
void mainPanel(double from) {
    // The same seed each time makes the three drawings identical, so that the grain runs on across
    // the cuts.
    reseed("main panel");
    WITH(at(0, -from)) {
        ui::window({0, 0, PANEL_WIDTH, PANEL_TOP + PANEL_MIDDLE + PANEL_BOTTOM - 2}, {.paper = false, .beam = 32});
    }
}

void listMainWindow(Library& lib) {
    lib.picture("menu_start_bg_top", PANEL_WIDTH, PANEL_TOP, [] { mainPanel(0); });
    lib.picture("menu_start_bg_center", PANEL_WIDTH, PANEL_MIDDLE, [] { mainPanel(PANEL_TOP); });
    lib.picture("menu_start_bg_down", PANEL_WIDTH, PANEL_BOTTOM, [] { mainPanel(PANEL_TOP + PANEL_MIDDLE - 2); });
    ui::addButton(lib, "menu_button_*", 264, 62, ui::LAGOON);

    const Box news{0, 0, 264, 84};
    lib.picture("news_button_bg", news.w, news.h, [=] {
        ui::button(news, "#58b8ec");
        WITH(clipped(rect(news.grown(-6), 20))) {
            put([] { seascape::cloud(30); }, 222, 34);
        }
    });
    lib.sheet("animation_bottle", 120, 72, 20, 20, [](int frame) {
        // Frames run from 0 to 19, and dividing by 19 brings the last back to the pose of the
        // first. At a quarter turn the bottle is 4 higher and tilted by -17 instead of -28.
        const double turn = TAU * frame / 19;
        put(seascape::messageBottle, 62, 42 - 4 * sin(turn), .82, -28 + 11 * sin(turn));
    });
    lib.picture("news_button_cover", news.w, 36, [=] {
        // The clip starts at -30, so its upper corners fall outside the picture and only the lower
        // ones show rounded.
        WITH(clipped(rect(4, -30, news.w - 8, 60, 22))) {
            seascape::waves({0, 9, news.w, 27}, 33, 0, "#1488cc");
        }
    });
}

void listWelcomeWindow(Library& lib) {
    lib.picture("menu_welcome_bg", 350, 154, [] { ui::panel({0, 0, 350, 154}, 14); });
    lib.picture("menu_welcome_ico", 104, 104, [] {
        ui::medallion(52, 51, 50);
        // The clip joins the disc with a rectangle over its upper half, so the head may rise past
        // the ring while the shoulders are cut to the disc.
        WITH(clipped(ell(52, 51, 39) + rect(8, 0, 88, 52))) {
            put([] { portraits::bust(portraits::OAKUM); }, 52, 57, .25);
        }
    });
    lib.picture("menu_social_bg", 270, 110, [] {
        // The ropes go first, as the board from y 29 must cover their ends at y 40.
        for (const double x : {44, 226})
            rope({{x, 0}, {x + 1, 20}, {x, 40}}, 7);
        fill(rect(3, 32, 266, 77, 14), INK, .35);
        ui::board({1, 29, 266, 76}, WOOD, 14);
        for (const double x : {13, 255})
            ui::nail(x, 67);
    });
    ui::addButton(lib, "menu_twitter_*", 72, 56, BLUE, [] { fitted({14, 9, 44, 34}, props::letter); });
    ui::addButton(lib, "menu_rate_*", 140, 56, ui::AMBER);
}

void listSmallWindows(Library& lib) {
    ui::addButton(lib, {"menu_ok_on", "menu_ok_off", "menu_ok_inactive"}, 155, 58, GREEN);
    ui::addButton(lib, "menu_cancel_*", 155, 58, RED);
    ui::addButton(lib, "menu_exit_*", 198, 58, RED);
    // Each picture gets its own copy of good; a reference would not outlive its pass of the loop.
    for (const bool good : {true, false})
        lib.picture(good ? "menu_ok" : "menu_not_ok", 40, 40, [=] {
            ui::pip(20, 20, 18, good ? GREEN : RED);
            ui::glyph(good ? Glyph::TICK : Glyph::CLOSE, 20, 19, 19, good ? GREEN : RED);
        });

    lib.picture("menu_add_player_bg", 480, 290, [] {
        ui::window({0, 0, 480, 290}, {.beam = 26});
        ui::well({78, 113, 324, 58}, 14);
    });
    lib.picture("menu_exit_game", 440, 250, [] { ui::window({0, 0, 440, 250}, {.beam = 26}); }).also("menu_delete_bg");
    lib.picture("menu_credits_bg", 440, 560, [] {
        ui::window({0, 0, 440, 560}, {.titleWidth = 230, .beam = 30});
        for (const double y : {108, 430})
            ui::divider(65, y, 310);
    });
    // Its middle is stretched to suit the message.
    lib.picture("alert_bg", 580, 300, [] { ui::panel({0, 0, 580, 300}, 18); });
}

void listProfileList(Library& lib) {
    lib.picture("menu_list_bg", 480, 360, [] {
        ui::window({0, 0, 480, 360}, {.beam = 26});
        ui::inset({44, 42, 320, 196});
    });
    lib.picture("menu_plist_bg_on", 304, 56, [] { ui::button({0, 0, 304, 56}, ui::LAGOON); });
    lib.picture("menu_plist_bg_off", 304, 56, [] { ui::board({1, 1, 302, 53}, WOOD, 14); });
    ui::addGlyphButton(lib, "menu_back_*", 112, 56, Glyph::LEFT, ui::AMBER);
    ui::addGlyphButton(lib, "menu_add_player_*", 112, 56, Glyph::PLUS, GREEN);
    ui::addGlyphButton(lib, "menu_delete_player_*", 112, 56, Glyph::MINUS, RED);
    ui::addGlyphButton(lib, {"menu_scroll_up_on", "menu_scroll_up_off", "menu_scroll_up_inactive"}, 56, 56, Glyph::UP);
    ui::addGlyphButton(lib, {"menu_scroll_down_on", "menu_scroll_down_off", "menu_scroll_down_inactive"}, 56, 56,
                       Glyph::DOWN);
}

/// A roll of parchment on a rod with gilded knobs, filling the box.
void roll(Box box, double sheetWidth) {
    // The paper is 3 wider than the sheet on either side. With a box of 960 and a sheet of 900 it
    // starts at 27, while the knob at 15 reaches to 28.5, so the paper painted later tucks the
    // knob in. That needs a sheet about 60 narrower than its box.
    const double y = box.centre().y, left = box.centre().x - sheetWidth / 2 - 3;
    tube(path("M{} {}H{}", box.x + 16, y, box.right() - 16), OAK, box.h * .32);
    for (const double x : {box.x + 15, box.right() - 15})
        ball(x, y, 13.5, GOLD, 1.4);
    const Path paper = rect(left, box.y + 1, sheetWidth + 6, box.h - 2, 9);
    fill(paper, linear({{0, "#e8c488"}, {.24, "#fff6d8"}, {.6, PAPER}, {1, "#b98446"}}), 1, "#7a4a22", 1.6);
    grain(paper, "#a86c30", .22, .004, .16);
    for (const double x : {left + 22, left + sheetWidth - 30})
        fill(rect(x, box.y + 1, 14, box.h - 2), linear({{0, ui::CRIMSON}, {.24, "#f0705c"}, {1, "#701422"}}), 1, INK,
             .8);
}

/// The strip that is stretched between the rolls; it varies only from side to side.
void sheet(double width) {
    // The {1, 0} turns the gradient sideways, so all 8 rows are alike and stretching does not
    // show. Grain would be drawn out into streaks.
    fill(rect(0, 0, width, 8), linear({{0, "#7a4a22"},
                                       {.002, "#d8ac68"},
                                       {.02, "#f0d49c"},
                                       {.09, "#fae8bc"},
                                       {.91, "#fae8bc"},
                                       {.98, "#ecce92"},
                                       {.998, "#cc9c58"},
                                       {1, "#7a4a22"}},
                                      {1, 0}));
}

void listInformationWindow(Library& lib) {
    lib.picture("bw_up", 960, 92, [] {
        // The roll starts at 22 to leave room for the crown, whose tallest points reach about 72
        // above its foot at 78. The 900 must equal the width of the sheet below, or the sides will
        // not meet.
        roll({0, 22, 960, 70}, 900);
        WITH(dropped(2, 4, 3), outlined(1.2)) {
            put(seascape::saltCrown, 480, 78, .62);
        }
    });
    lib.picture("bw_down", 960, 62, [] { roll({0, 0, 960, 62}, 900); });
    lib.picture("bw_inside_middle", 900, 8, [] { sheet(900); });
    lib.picture("bwBtn_IN", 240, 56, [] { ui::button({0, 0, 240, 56}, ui::CRIMSON); });
    lib.picture("bwBtn_OUT", 240, 56, [] { ui::button({0, 0, 240, 56}, "#a8784c"); });
    lib.picture("bw_rule", 800, 14, [] { ui::divider(10, 7, 780); });
    lib.picture("bw_slider", 18, 452, [] { ui::well({2, 0, 14, 452}, 7); });
    lib.picture("bw_sliderBtn", 34, 34, [] { ui::pip(17, 17, 15, GOLD); });
    ui::addGlyphButton(lib, {"bw_list_ON", "bw_list_OFF"}, 50, 50, Glyph::MENU, ui::LAGOON);

    lib.picture("news_up", 820, 84, [] { roll({0, 14, 820, 70}, 760); });
    lib.picture("news_down", 820, 62, [] { roll({0, 0, 820, 62}, 760); });
    lib.picture("news_inside_middle", 760, 8, [] { sheet(760); });
    lib.picture("news_inside_top", 760, 86, [] {
        ui::ribbon({160, 8, 560, 72});
        WITH(dropped(2, 3, 2), outlined()) {
            put(seascape::messageBottle, 96, 44, 1, -22);
        }
    });
    ui::addGlyphButton(lib, "news_left_*", 92, 84, Glyph::LEFT, ui::LAGOON);
    ui::addGlyphButton(lib, "news_right_*", 92, 84, Glyph::RIGHT, ui::LAGOON);
}

void listDownloadWindow(Library& lib) {
    const Box whole{0, 0, 385, 330}, bar{53, 187, 279, 30};
    // The frame and the cover are both cut from this panel; without the reseed their grain would
    // not match.
    const auto backing = [=] {
        reseed("download window");
        ui::panel(whole, 14);
    };
    lib.picture("gc_bg", whole.w, whole.h, [=] {
        // The mask is pierced where the bar goes, so what lies behind shows through. The hole is 1
        // smaller than the bar all round, which hides the bar's edge.
        WITH(masked([=] { fillPierced(rect(whole) + rect(bar.grown(-1), 8), WHITE); })) {
            backing();
        }
        line(rect(bar.grown(-.5), 8), OAK, 3);
    });
    lib.picture("gc_progressCover", 317, 40, [=] {
        // This piece of the panel has no hole. It spans x 34 to 351 and y 185 to 225, and so takes
        // in the whole bar.
        WITH(at(-34, -185)) {
            backing();
        }
    });
    lib.picture("gc_progressBg", bar.w, bar.h, [=] { fill(rect(0, 0, bar.w, bar.h), linear({"#2a1208", "#5c3018"})); });
    lib.picture("gc_progressbar", bar.w, bar.h, [=] { ui::barFill({0, 0, bar.w - 2, bar.h - 4}); });
}

/// A ship that rides the waves beside the place where the game writes its progress.
void loader(double phase) {
    const Box board{0, 0, 560, 210};
    const Box page = ui::panel(board, 16);
    WITH(clipped(rect(page.grown(4), 6))) {
        // The far waves run right as the phase rises and the near ones run left. The near band is
        // painted after the ship, so that the hull sinks into the water.
        seascape::waves({0, 146, board.w, 60}, 62, 1 - phase, "#1a9ad4");
        WITH(outlined()) {
            put(seascape::sloop, 86, 156 + 3 * sin(TAU * phase), .98, 5 * cos(TAU * phase));
            // A loop turns the wheel by 45 degrees, which joins up only if the wheel looks the
            // same after an eighth of a turn.
            put(props::helm, 486, 92, .72, 45 * phase);
        }
        seascape::waves({0, 161, board.w, 50}, 70, phase, "#22c0dc");
    }
}

LIBRARY("startMenu") {
    listMainWindow(lib);
    listWelcomeWindow(lib);
    listSmallWindows(lib);
    listProfileList(lib);
    listInformationWindow(lib);
    listDownloadWindow(lib);
    // The dot makes this a division of doubles; whole numbers would give phase 0 in each frame.
    // Phases stop at 23/24, since 1 would show frame 0 twice.
    lib.clip("game_loader", 560, 210, 24, [](int frame) { loader(frame / 24.); });
}

} // namespace
} // namespace art
