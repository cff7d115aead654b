/*
 * Turns a text into positioned glyphs: it is cut into paragraphs, each shaped into letters with
 * their advances, wrapped into lines, and then placed line by line. Placing waits until all lines
 * are known, since alignment needs the longest. All of this happens in the constructor, and an
 * application without a font leaves the layout empty.
 */
#include "runtime/text/TextLayout.h"

#include "runtime/Application.h"
#include "runtime/base/Strings.h"
#include "runtime/text/Fonts.h"

#include <algorithm>
#include <span>

namespace rt {

namespace {

/// Around the glyphs, as a share of the size: enough for slant, weight, outline and drop edge.
constexpr double INK_MARGIN = 0.2;

struct Letter {
    const Glyph* glyph;
    double advance;
    bool blank;
};

using Line = std::vector<Letter>;

double widthOf(std::span<const Letter> letters) {
    double width = 0;
    for (const Letter& letter : letters)
        width += letter.advance;
    return width;
}

// The spacing follows each letter, the last included, so it counts in line widths. Characters
// below U+0020, such as tabs, are shaped as blanks. Kerning comes from the face that supplied the
// current letter.
Line shape(const std::u32string& text, Face& face, double scale, double spacing) {
    Line letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t character = std::max(text[i], U' ');
        Face& used = app().fonts().faceFor(character, face);
        const Glyph& glyph = used.glyph(character);
        const int kerning = i + 1 < text.size() ? used.kerning(character, std::max(text[i + 1], U' ')) : 0;
        letters.push_back({&glyph, (glyph.advance + kerning) * scale + spacing, character == U' '});
    }
    return letters;
}

/// How many letters go on the next line: whole words, unless the first word alone is too long.
std::size_t lettersThatFit(std::span<const Letter> letters, double room) {
    // Blanks may hang over the edge, since only a visible letter ends the line. With advances of
    // 12 and a room of 50, "ab cd" overflows at "d" (60), so 3 letters are taken, the blank
    // included.
    std::size_t afterBlank = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        room -= letters[i].advance;
        if (letters[i].blank)
            afterBlank = i + 1;
        else if (room < -1e-6 && i > 0)
            return afterBlank > 0 ? afterBlank : i;
    }
    return letters.size();
}

// Runs once even without letters, so an empty paragraph still yields a line. lettersThatFit takes
// at least one letter when there are some, which ends the loop.
void appendWrapped(std::span<const Letter> letters, double room, std::vector<Line>& lines) {
    do {
        const std::size_t count = lettersThatFit(letters, room);
        Line& line = lines.emplace_back(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(count));
        letters = letters.subspan(count);
        // Blanks at a break would shift aligned text. At a paragraph's end they stay while they
        // fit, and `end` counts them.
        while (!line.empty() && line.back().blank && (!letters.empty() || widthOf(line) > room))
            line.pop_back();
    } while (!letters.empty());
}

double indentFor(TextAlign align, double spare) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare / 2 : spare;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, double room, bool wrap) {
    Face* face = app().fonts().find(format.font);
    if (!face)
        return;
    const Face::Design& design = face->design();
    glyphScale = {format.size * design.widthFactor / Glyph::EM, format.size / Glyph::EM};
    lineHeight = format.size * (design.ascent + design.descent);

    std::vector<Line> lines;
    // "\r\n" goes first, or it would become two breaks.
    for (const std::string& paragraph : split(replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n")) {
        const Line letters = shape(decodeUtf8(paragraph), *face, glyphScale.x, format.letterSpacing);
        appendWrapped(letters, wrap && room > 0 ? room : HUGE_VAL, lines);
    }
    for (const Line& line : lines)
        width = std::max(width, widthOf(line));

    for (const Line& line : lines) {
        end = {indentFor(format.align, std::max(room, width) - widthOf(line)),
               lineCount * (lineHeight + format.leading)};
        for (const Letter& letter : line) {
            if (letter.glyph->width > 0)
                glyphs.push_back({letter.glyph, {end.x, end.y + format.size * design.ascent}});
            end.x += letter.advance;
        }
        ++lineCount;
    }
    // Leading counts between lines only: three lines of 14 with leading 2 give 2 * 16 + 14 = 46.
    height = std::max(end.y, 0.0) + lineHeight;

    for (const auto& [glyph, origin] : glyphs) {
        const Rect box{origin.x + glyph->left * glyphScale.x, origin.y + glyph->top * glyphScale.y,
                       glyph->width * glyphScale.x, glyph->height * glyphScale.y};
        ink = ink.empty() ? box : ink.united(box);
    }
    if (!ink.empty())
        ink = ink.inflated(format.size * INK_MARGIN + 1);
}

} // namespace rt
