// The speakers of quests, messages and the tutorial.

#include "kit/Portraits.h"

namespace art {
namespace {

constexpr int WIDTH = 208, HEIGHT = 288;

LIBRARY("questsWindow") {
    using namespace portraits;
    for (const Character who : {OAKUM, TILDA, BISCUIT, QUILL, PRIGG, PIP, BRINE}) {
        // Kept as a reference so that alsoIn() below acts on the library's own picture, not on a
        // copy. The lambda copies who, which changes with each pass.
        Picture& portrait = lib.picture("pirate_" + to_string(who), WIDTH, HEIGHT, [=] {
            framed({0, 0, WIDTH, HEIGHT}, who);
        });
        if (who == OAKUM)
            portrait.alsoIn("cannotEnterMapWindow", "pirate");
        if (who == TILDA)
            portrait.alsoIn("cannotEnterMapWindow");
    }
}

} // namespace
} // namespace art
