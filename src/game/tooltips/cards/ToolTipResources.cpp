/*
 * Shows a resource's remaining units as a bar and a number. The number is made in create but joins
 * the card in setIco, which must therefore run afterwards and puts it above the icon.
 */
#include "game/tooltips/cards/ToolTipResources.h"

#include "game/core/Core.h"
#include "game/objects/GameResource.h"
#include "game/objects/views/DigitRow.h"
#include "game/objects/views/GameObjectSprite.h"

namespace game {

namespace {

namespace layout {
constexpr double HINT_Y = 49;
constexpr Point BAR{-1.5, 62};
constexpr Rect FILL{3, 6, 236.5, 16};
constexpr double DIGITS_DROP = 2;
constexpr Rect ICON{94, 90, 47, 47};
} // namespace layout

} // namespace

void ToolTipResources::create() {
    buildCard({"tt_res_bg", "TT_R_BRADY_BUNCH_1", "TT_R_BRADY_BUNCH_2", layout::HINT_Y});
    forwardTaps();

    const auto* resource = as<GameResource>(assignedObject()->gameObject());
    const Image trough = imageOf("tt_res_barBg", "gui");
    const auto fill =
        make<ProgressBarSkin>(layout::FILL.width, layout::FILL.height, false, imageOf("tt_res_barSkin", "gui"));
    // The upper limit is at least 1, so a maximum of 0 does not leave the bar with an empty range.
    add<ProgressBar>(0, std::max(1, resource->maxResources()), trough.width(), trough.height(), fill, trough,
                     resource->resourcesLeft())
        ->setXY(layout::BAR);
    fill->setXY(layout::FILL.topLeft());
    addPicture("tt_res_barFront", layout::BAR);

    _digits = make<DigitRow>(resource->resourcesLeft());
    // Centres the digits on the trough, then drops them by 2: a trough 28 high and digits 18 high
    // give 62 + 5 + 2 = 69.
    _digits->setXY(centerX(), layout::BAR.y + (trough.height() - _digits->height()) / 2 + layout::DIGITS_DROP);
}

void ToolTipResources::setIco(const std::string& name, const std::string& library) {
    addIcon(name, library, layout::ICON);
    addChild(_digits);
}

} // namespace game
