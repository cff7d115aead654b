/*
 * Turns a keypad code into a column and row: 9 gives {width, 0}.
 */
#include "game/core/Anchor.h"

namespace game {

Point anchorPoint(int code, double width, double height) {
    const int key = code >= 1 && code <= 9 ? code - 1 : 4;
    const int column = key % 3;
    const int rowFromTop = 2 - key / 3;
    return {width * column / 2, height * rowFromTop / 2};
}

} // namespace game
