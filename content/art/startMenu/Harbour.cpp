// The backdrop of the start menu.

#include "startMenu/Seascape.h"

namespace art {
namespace {

constexpr Box SCREEN{0, 0, 1280, 752};
constexpr double HORIZON = 330;

void harbour() {
    fill(rect(0, 0, SCREEN.w, HORIZON), linear({"#3c9cec", "#8fd4f8", "#fff0c4"}));
    seascape::water({0, HORIZON, SCREEN.w, SCREEN.h - HORIZON});
    put(seascape::logo, 1052, 200, .9);
}

LIBRARY("startMenu") {
    lib.picture("bg", SCREEN.w, SCREEN.h, harbour);
}

} // namespace
} // namespace art
