/*
 * Builds the picture and text for one price line, and chooses the style of an order line by asking
 * the player whether that resource is covered.
 */
#include "game/windows/PriceTag.h"

#include "game/core/Constants.h"
#include "game/core/Shortcuts.h"
#include "game/core/text/GameTextSprite.h"
#include "game/player/Player.h"
#include "game/windows/Layout.h"

namespace game {

namespace {

constexpr double GAP = 2;

} // namespace

PriceTag::PriceTag(const Item& line, std::string_view style, double iconSize) {
    ignoreInput();
    // Starting half the icon's height above the origin centres it there: a size of 40 spans -20 to
    // 20.
    addFitted(this, imageOf("m_ico_" + line.type, "gui"), {0, -iconSize / 2, iconSize, iconSize});
    addText(this, valueText(line), style, {iconSize + GAP, 0}, 4);
}

std::string PriceTag::valueText(const Item& line) {
    return (line.typeId() == Constants::MARKET_DOLLAR ? "$" : "") + toText(line.value);
}

Ref<PriceTag> PriceTag::forOrder(const Item& line, double iconSize) {
    return make<PriceTag>(line, currentPlayer()->checkResource(line) ? "ACTION_RES" : "ACTION_RES_UNAVAILABLE",
                          iconSize);
}

} // namespace game
