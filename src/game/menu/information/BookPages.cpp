/*
 * Lays out the pages of the help book from rows of data. Each helper places one item and returns
 * the y below it, so the constructors chain these values and the layout follows the real heights
 * of translated texts and pictures.
 */
#include "game/menu/information/BookPages.h"

#include "game/core/Core.h"
#include "game/menu/MenuWindow.h"

namespace game {
namespace {

constexpr double OFFSET = 15;

constexpr double HELP_LEFT_WIDTH = 250;
constexpr double HELP_RIGHT_WIDTH = 450;
constexpr double HELP_IMAGE_HEIGHT = 300;

constexpr double FAQ_HEADER_WIDTH = 600;
constexpr double FAQ_TEXT_WIDTH = 750;
constexpr double FAQ_IMAGE_SIZE = 100;

/// Each gives the y at which the next thing goes under it.
double addParagraph(Sprite& page, const std::string& text, std::string_view style, Point position, double width,
                    TextAlign align = TextAlign::Left) {
    // A text at y 15 and 40.2 high ends at 55.2, which is rounded up to 56, and the next item goes
    // to 71.
    return std::ceil(position.y + addText(&page, text, style, position, 7, align, width)->height()) + OFFSET;
}

double addPicture(Sprite& page, const std::string& name, Point position, double maxWidth, double maxHeight) {
    const auto picture = addBitmap(&page, name, MenuWindow::LIBRARY, position);
    // Without an image there is no size to divide by. Otherwise the picture shrinks to fit and is
    // not enlarged: 900 by 300 in a space of 450 by 300 gets the scale 0.5.
    if (picture->image())
        picture->setScale(std::min({1.0, maxWidth / picture->width(), maxHeight / picture->height()}));
    return std::ceil(position.y + picture->height()) + OFFSET;
}

/// Tells one page from the next.
void addRule(Sprite& page) {
    addBitmap(&page, "bw_rule", MenuWindow::LIBRARY, {OFFSET, -OFFSET / 3});
}

} // namespace

HelpWindowContent::HelpWindowContent(const Xml& entry) {
    ignoreInput();
    addRule(*this);
    const double underHeader = addParagraph(*this, textOf(entry.attr("header")), "HELP_HEADER", {OFFSET, OFFSET},
                                            HELP_LEFT_WIDTH, TextAlign::Center);
    addParagraph(*this, textOf(entry.attr("textLeft"), {}), "HELP_TEXT", {OFFSET, underHeader}, HELP_LEFT_WIDTH);

    // The right column starts at 250 + 30 = 280, and its text follows the height of its own
    // picture, independently of the left column.
    const double right = HELP_LEFT_WIDTH + 2 * OFFSET;
    const double underPicture =
        addPicture(*this, entry.attr("image"), {right, OFFSET}, HELP_RIGHT_WIDTH, HELP_IMAGE_HEIGHT);
    addParagraph(*this, textOf(entry.attr("textRight"), {}), "HELP_TEXT", {right, underPicture}, HELP_RIGHT_WIDTH);
}

FAQWindowContent::FAQWindowContent(const Xml& entry) {
    ignoreInput();
    addRule(*this);
    const double underHeader =
        addParagraph(*this, textOf(entry.attr("header")), "HELP_HEADER", {OFFSET, OFFSET}, FAQ_HEADER_WIDTH);
    const double underPicture =
        addPicture(*this, entry.attr("image"), {FAQ_HEADER_WIDTH + OFFSET, OFFSET}, FAQ_IMAGE_SIZE, FAQ_IMAGE_SIZE);

    // The attribute lists text ids separated by commas, and each becomes a line of one paragraph.
    std::vector<std::string> lines;
    for (const std::string& id : split(entry.attr("textDown"), ","))
        lines.push_back(textOf(id));
    // The answer spans the page, so it starts below whichever ends lower, the question or the
    // picture.
    addParagraph(*this, join(lines, "\n"), "HELP_TEXT", {OFFSET, std::max(underHeader, underPicture)}, FAQ_TEXT_WIDTH);
}

} // namespace game
