/*
 * Draws a building site's card with a progress bar and a percentage above its top edge. The stage
 * is read once, when the card is created, and both the bar and the digits come from that value.
 */
#include "game/tooltips/cards/ToolTipConstruction.h"

#include "game/core/Core.h"
#include "game/objects/buildings/GameConstructionObject.h"
#include "game/objects/views/DigitRow.h"
#include "game/objects/views/GameObjectSprite.h"

namespace game {

namespace {

namespace layout {
constexpr double HINT_Y = 52;
constexpr double BAR_HEIGHT = 13;
constexpr double FILL_HEIGHT = 9;
// The negative height lifts the bar above the card: its top is at -18.
constexpr Point BAR{1, -(BAR_HEIGHT + 5)};
constexpr double DIGITS_Y = -(BAR_HEIGHT + 10);
/// In heights of the icon.
constexpr double ICON_Y = 1.65;
} // namespace layout

} // namespace

void ToolTipConstruction::create() {
    ToolTip::create();
    buildCard({"tt_const_bg", "TT_R_BRADY_BUNCH_1", "TT_R_BRADY_BUNCH_2", layout::HINT_Y});
    addStageBar(as<GameConstructionObject>(assignedObject()->gameObject())->constructionLvl());
    forwardTaps();
}

void ToolTipConstruction::addStageBar(int level) {
    constexpr int STAGES = GameConstructionObject::BUILT;
    const double barWidth = 2 * centerX();
    const auto fill =
        make<ProgressBarSkin>(barWidth - 2, layout::FILL_HEIGHT, false, imageOf("progBlue", "progress_bar_skins"));
    add<ProgressBar>(0, STAGES, barWidth, layout::BAR_HEIGHT, fill, imageOf("barBg", "progress_bar_skins"), level)
        ->setXY(layout::BAR);

    // Multiplying before the integer division keeps the fraction: stage 1 of 3 would give 33, not
    // 0.
    const auto digits = add<DigitRow>(level * 100 / STAGES);
    digits->setXY(centerX(), layout::DIGITS_Y);
    // Placed from the digits' right edge, so it must follow their positioning.
    addPicture("tt_res_perc", {digits->boundsInParent().right(), layout::DIGITS_Y});
}

void ToolTipConstruction::setIco(const std::string& name, const std::string& library) {
    const auto icon = addBitmap(this, name, library);
    // The offset grows with the picture: an icon 40 high starts at 66.
    icon->setXY(centerX() - icon->width() / 2, layout::ICON_Y * icon->height());
}

} // namespace game
