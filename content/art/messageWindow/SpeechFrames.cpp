#include "kit/Props.h"
#include "kit/Slices.h"
#include "kit/Ui.h"

namespace art {

// The frames in which the characters speak: story messages, and the windows that say what is lacking.
namespace {

/// Two iron straps that hinge the frame to the portrait.
void straps() {
    for (const double y : {16, 94}) {
        fill(rect(4, y - 7, 64, 22, 10), INK, .3);
        form(path("M12 {}Q35 {} 58 {}a11 11 0 0 1 0 22Q35 {} 12 {}a11 11 0 0 1 0 -22Z", y - 11, y - 4, y - 11, y + 4,
                  y + 11),
             ui::SLATE, 3, 1.5);
        ui::nail(12, y, 5);
        ui::nail(58, y, 5);
        tube(path("M35 {}v16", y - 8), BRASS, 6);
    }
}

LIBRARY("messageWindow") {
    ui::addSlices(lib, 471, {{"top", 34}, {"content", 160}, {"bottom", 44}}, [](Box box) { ui::panel(box, 16); });
    lib.picture("link", 80, 112, [] { put(straps, 10, 0); }).alsoIn("cannotEnterMapWindow");
    ui::addButton(lib, {"okBtnON", "okBtnOFF"}, 180, 58);
}

LIBRARY("cannotEnterMapWindow") {
    constexpr int WIDTH = 222, HEIGHT = 58;
    ui::addSlices(lib, 540, {{"top", 30}, {"mid", 200}, {"bot", 96}}, [](Box box) { ui::panel(box, 18); });
    ui::addButton(lib, {"marketBtnON", "marketBtnOFF"}, WIDTH, HEIGHT);
    ui::addButton(lib, {"okBtnON", "okBtnOFF"}, WIDTH, HEIGHT);
    ui::addButton(lib, {"cancelBtnON", "cancelBtnOFF"}, WIDTH, HEIGHT, RED);
    ui::addButton(lib, {"feedBtnON", "feedBtnOFF"}, WIDTH, HEIGHT, ui::LAGOON, [] {
        WITH(outlined(.8)) {
            fitted({WIDTH - 44, 11, 31, 31}, [] { props::gem(); });
        }
    });
}

} // namespace

} // namespace art
