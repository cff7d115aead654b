/*
 * Lists a price on a stretched slab, one row for each item, and slides it in and out. The slab is
 * added before the rows so that they are drawn over it. Whether a row counts as affordable is
 * decided in the constructor and does not change afterwards.
 */
#include "game/tooltips/panels/PricePanel.h"

#include "game/core/Core.h"
#include "game/player/Player.h"

namespace game {

namespace {

namespace layout {
constexpr double TOP = 62;
constexpr double ROW = 25;
constexpr double MARGIN = 8;
constexpr double ICON_CENTER_X = 38;
constexpr double VALUE_RIGHT = 118;
constexpr double VALUE_ROOM = 68;
/// The slab's ends, which keep their shape while its middle is stretched.
constexpr int END = 10;
} // namespace layout

constexpr double SLIDE_SECONDS = 0.5;

} // namespace

PricePanel::PricePanel(const Price& price, double hiddenX) : _hiddenX(hiddenX) {
    setXY(hiddenX, layout::TOP);
    // Three items need 3 * 25 + 2 * 8 = 91.
    addSlab(layout::ROW * static_cast<double>(price.size()) + 2 * layout::MARGIN);

    // The middle of the first row, 8 + 12.5 = 20.5; the next is at 45.5.
    double y = layout::MARGIN + layout::ROW / 2;
    for (const Item& line : price) {
        const auto icon = addBitmap(this, "m_ico_" + line.type, "gui");
        icon->setXY(layout::ICON_CENTER_X - icon->width() / 2, y - icon->height() / 2);
        const char* style = currentPlayer()->checkResource(line) ? "TT_H_RES" : "TT_H_RES_UNAVAILABLE";
        addText(this, toText(line.value), style, {layout::VALUE_RIGHT, y}, 6)->shrinkToFit(layout::VALUE_ROOM);
        y += layout::ROW;
    }
}

void PricePanel::addSlab(double height) {
    using layout::END;
    const Image slab = imageOf("tt_house_bg2", "gui");
    if (!slab)
        return;
    // The middle reaches under both ends, so that no seam opens at any zoom.
    add<Bitmap>(slab.cell(0, END, slab.width(), slab.height() - 2 * END), Point{0, END - 1})
        ->setHeight(height - 2 * (END - 1));
    // The ends come after the middle to cover its overlap. At a height of 91 the middle runs from
    // 9 to 82, while the bottom end starts at 81.
    add<Bitmap>(slab.cell(0, 0, slab.width(), END));
    add<Bitmap>(slab.cell(0, slab.height() - END, slab.width(), END), Point{0, height - END});
}

void PricePanel::slideOut(double shownX) {
    tween(this, this, SLIDE_SECONDS).x(shownX);
}

void PricePanel::slideAway() {
    // The panel is gone once the slide completes, so callers must not keep using it.
    tween(this, this, SLIDE_SECONDS).x(_hiddenX).onComplete([this] { destroy(); });
}

} // namespace game
