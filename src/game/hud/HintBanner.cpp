/*
 * Builds a sign scaled to the stage and parks it just above the top edge, from where show() slides
 * it down to y 0 with a new text and hide() slides it back.
 */
#include "game/hud/HintBanner.h"

#include "game/core/Core.h"

namespace game {
namespace {

constexpr double TEXT_Y = 111;
constexpr double TEXT_SHARE_OF_WIDTH = 0.8;
constexpr double SLIDE_TIME = 0.5;

} // namespace

HintBanner::HintBanner(int stageWidth) {
    ignoreInput();
    const double boardWidth = addBitmap(this, "hud_wood_beam_bg", "gui")->width();
    _text = addText(this, "", "HUD_WOOD_BEAM", {boardWidth / 2, TEXT_Y}, 5, TextAlign::Center,
                    boardWidth * TEXT_SHARE_OF_WIDTH);
    setScale(double(stageWidth) / Constants::DEFAULT_WIDTH);
    // Read after setScale(), so that it is the scaled height.
    _hiddenY = -height();
    setXY((stageWidth - width()) / 2, _hiddenY);
}

void HintBanner::show(std::string_view textId) {
    _text->changeText(textOf(textId));
    tween(this, this, SLIDE_TIME).y(0);
}

void HintBanner::hide() {
    tween(this, this, SLIDE_TIME).y(_hiddenY);
}

} // namespace game
