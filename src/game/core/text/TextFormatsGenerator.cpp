/*
 * Reads the style rows once into a map and builds a fresh TextFormat from a row at each request,
 * so a caller can change its copy without touching the style. Lookups depend on init having run.
 */
#include "game/core/text/TextFormatsGenerator.h"

#include "game/core/data/DataManager.h"
#include "game/core/graphics/GraphicsManager.h"

namespace game {
namespace {

constexpr std::string_view DISPLAY_FACE = "Brady_Bunch";
constexpr Color OUTLINE = 0x3a1a10;

/// Pale colours, and vivid ones such as a warning red.
bool isLight(Color color) {
    const int red = color >> 16 & 0xff;
    const int green = color >> 8 & 0xff;
    const int blue = color & 0xff;
    // The first test weighs the channels by perceived brightness, and the second catches strong
    // single channels. 0xcc0000 has a brightness of about 61 but a red of 204, so it counts as
    // light, while 0x3a1a10 fails both tests.
    return 0.3 * red + 0.59 * green + 0.11 * blue > 128 || std::max({red, green, blue}) >= 200;
}

TextAlign parseAlign(std::string_view align) {
    if (align == "center")
        return TextAlign::Center;
    // Anything but "center" and "right", including an empty attribute, aligns left.
    return align == "right" ? TextAlign::Right : TextAlign::Left;
}

TextFormat formatOf(const FontStyles& row) {
    TextFormat format;
    format.font = GraphicsManager::getEmbeddedFont(row.fontName);
    format.size = row.size;
    format.color = row.color;
    format.align = parseAlign(row.align);
    format.bold = contains(row.style, "bold");
    format.italic = contains(row.style, "italic");
    format.letterSpacing = row.spacing;
    if (row.fontName == DISPLAY_FACE && isLight(row.color))
        format.outline = OUTLINE;
    return format;
}

} // namespace

void TextFormatsGenerator::init() {
    auto& styles = service<TextFormatsGenerator>()._styles;
    // Rows are stored by name, so a later row replaces an earlier one with the same name.
    for (const Xml& row : DataManager::loadXML(DataManager::xmlDir() + "fontStyles.xml").children("fontStyle"))
        styles[row.attr("styleName")] = {row.attr("styleName"),  row.attr("fontName"),        row.intAttr("size"),
                                         row.attr("align"),      parseHex(row.attr("color")), row.attr("style"),
                                         row.realAttr("spacing")};
}

TextFormat TextFormatsGenerator::getTextFormat(std::string_view styleName) {
    const auto& styles = service<TextFormatsGenerator>()._styles;
    if (const auto found = styles.find(styleName); found != styles.end())
        return formatOf(found->second);
    if (!styleName.empty())
        log::fault("There is no text style \"{}\"", styleName);
    // The default style itself falls back to a plain format. Asking for it again when it is
    // missing would recurse without end.
    return styleName == DEFAULT_TEXT_STYLE ? TextFormat() : getTextFormat(DEFAULT_TEXT_STYLE);
}

} // namespace game
