/*
 * Builds the ship's card, which does not forward taps, and later adds the icon and an optional
 * crew count.
 */
#include "game/tooltips/cards/ToolTipShip.h"

#include "game/core/Core.h"
#include "game/player/Player.h"

namespace game {

namespace {

constexpr double HINT_Y = 52;
constexpr double ICON_BOTTOM = 130;

} // namespace

void ToolTipShip::create() {
    buildCard({"tt_ship_bg", "TT_R_BRADY_BUNCH_1", "TT_R_BRADY_BUNCH_2", HINT_Y});
}

void ToolTipShip::setIco(const std::string& icoId, const std::string& library, int crewAmount) {
    const Image icon = imageOf(icoId, library);
    // Without a picture the crew count is left out too, since its height depends on the icon.
    if (!icon)
        return;
    // Icons share a bottom line: one 50 high starts at 80.
    const double top = ICON_BOTTOM - icon.height();
    if (crewAmount != -1) {
        const bool enough = currentPlayer()->activeInhabitants() >= crewAmount;
        addText(this, std::to_string(crewAmount), enough ? "TT_S_CREW" : "TT_S_CREW_UNAVAILABLE", {centerX(), top}, 2);
    }
    add<Bitmap>(icon, Point{centerX() - icon.width() / 2.0, top});
}

} // namespace game
