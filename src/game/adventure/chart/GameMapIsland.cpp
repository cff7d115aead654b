#include "game/adventure/chart/GameMapIsland.h"

#include "game/core/Core.h"

namespace game {
namespace {

constexpr Point FLAG_FROM_PLATE{10, -28};
/// The share of the plate that the name may take.
constexpr double NAME_SHARE = 0.8;
constexpr double NAME_LIFT = 21;
/// The box reaches this far beyond the island on the left and at the top.
constexpr double BOX_MARGIN = 10;

} // namespace

GameMapIsland::GameMapIsland(int islandId, const Xml& row, const LibraryLease& library)
    : _islandId(islandId), _shipCords{row.realAttr("shipX"), row.realAttr("shipY")} {
    const Point plate{row.realAttr("bgX"), row.realAttr("bgY")};
    _flagCords = plate + FLAG_FROM_PLATE;
    setXY(row.realAttr("x"), row.realAttr("y"));
    setChildrenTakeInput(false);
    addChild(library.bitmap(row.attr("name")));
    if (islandId < Constants::ISLANDS_NUMBER - 1)
        addNamePlate(library, plate - xy());
}

void GameMapIsland::addNamePlate(const LibraryLease& library, Point position) {
    const bool home = _islandId == 0;
    const Ref<Bitmap> plate = library.bitmap(home ? "i_0_bg" : "i_name_bg", position);
    addChild(plate);
    const std::string name = textOf(home ? "island_gs" : fmt::format("island_{}", _islandId - 1));
    const Rect bounds = plate->boundsInParent();
    addText(this, name, "GAMEMAP_ISLAND_NAME", {bounds.center().x, bounds.bottom() - NAME_LIFT})
        ->shrinkToFit(bounds.width * NAME_SHARE);
}

Rect GameMapIsland::box() const {
    return {x() - BOX_MARGIN, y() - BOX_MARGIN, width() + BOX_MARGIN, height() + BOX_MARGIN};
}

} // namespace game
