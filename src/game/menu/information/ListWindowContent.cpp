/*
 * Lays out numbered headers in rows, all dim, then lights them one at a time. Lines are matched to
 * pages by child index alone, so addNewElement must be called in the order of the entries, and at
 * most once for each.
 */
#include "game/menu/information/ListWindowContent.h"

#include "game/core/Core.h"
#include "game/menu/information/BookmarkWindowInside.h"

namespace game {
namespace {

constexpr double LIST_WIDTH = BookmarkWindowInside::INSIDE_WIDTH - 100;
constexpr double LEFT_MARGIN = 15;
constexpr double OFFSET_X = 15;
constexpr double OFFSET_Y = 5;
constexpr double DIM_ALPHA = 0.6;

} // namespace

ListWindowContent::ListWindowContent(const std::vector<Xml>& entries, int columns, std::string_view style) {
    const double columnWidth = LIST_WIDTH / columns;
    double rowY = 0;
    for (int index = 0; index < std::ssize(entries); ++index) {
        const int column = index % columns;
        if (column == 0 && index > 0)
            rowY = std::ceil(height()) + OFFSET_Y;
        // With 2 columns each is 780 / 2 = 390 wide, and the second starts at 15 + 390 + 15 = 420.
        // A row starts below the tallest line so far.
        const auto line =
            addText(this, fmt::format("{}. {}", index + 1, textOf(entries[index].attr("header"))), style,
                    {LEFT_MARGIN + (columnWidth + OFFSET_X) * column, rowY}, 7, TextAlign::Left, columnWidth);
        line->setAlpha(DIM_ALPHA);
    }
}

void ListWindowContent::addNewElement(std::function<void()> action) {
    DisplayObject* line = childAt(_litLines++);
    line->setAlpha(1);
    line->on(PointerEvent::RELEASE, this, std::move(action));
}

} // namespace game
