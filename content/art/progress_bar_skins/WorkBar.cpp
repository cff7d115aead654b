// The bar that fills over an object while the avatar works on it. Tooltips stretch both pictures much wider.

#include "kit/Ui.h"

namespace art {
namespace {

LIBRARY("progress_bar_skins") {
    lib.picture("barBg", 90, 13, [] {
        fill(rect(.5, .5, 89, 12, 3.5), linear({"#2a1208", "#5c3018"}), 1, INK, 1);
        line("M3 11.6H87", PINE, .8, .6);
    });
    lib.picture("progBlue", 88, 9, [] {
        fill(rect(.5, 1, 87, 8, 2.5), linear({{0, "#a4f0ff"}, {.4, "#38bdf4"}, {1, "#1b7ed4"}}));
        gleam("M3 2.8H85", 1.4, .6);
    });
}

} // namespace
} // namespace art
