/*
 * Turns words into outlines by reading letter shapes from two font files through FreeType.
 * glyphsOf() looks up each character in the typeface of the chosen font, which loads a letter once
 * and keeps it in ems. lettersWidth() adds up the advances, and letters() uses that width to
 * centre the words while it scales the glyphs into one path, which heading() and caption() then
 * colour. The two typefaces are shared by all threads, so a lock guards their glyph tables.
 */
#include "kit/Drawing.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <glib.h>

#include <map>
#include <memory>
#include <mutex>

namespace art {
namespace {

/// Headings are squeezed, as the game squeezes them.
constexpr double HEADING_WIDTH = .84;

/// A letter in ems, y downwards.
struct Glyph {
    struct Stroke {
        char command;
        Points points;
    };
    std::vector<Stroke> strokes;
    double advance = 0;
};

class Typeface {
public:
    explicit Typeface(const char* file) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        _library.reset(library);
        if (FT_New_Face(library, file, 0, &_face) != 0)
            throw std::runtime_error(std::string("cannot read the font ") + file);
    }

    // The reference outlives the lock, because a map does not move its entries and none is erased
    // or changed after loading. load() runs before the entry is made, so a letter that throws
    // leaves no empty glyph behind.
    const Glyph& glyph(char32_t letter) {
        const std::scoped_lock lock(_mutex);
        if (!_glyphs.contains(letter))
            _glyphs[letter] = load(letter);
        return _glyphs[letter];
    }

private:
    template <char COMMAND, class... Vectors>
    static int addStroke(Vectors... vectors, void* glyph) {
        // Fonts measure y upwards, so it is negated here.
        static_cast<Glyph*>(glyph)->strokes.push_back(
            {COMMAND, {Point{static_cast<double>(vectors->x), static_cast<double>(-vectors->y)}...}});
        // Anything but 0 would make FreeType stop in the middle of the outline.
        return 0;
    }

    Glyph load(char32_t letter) {
        const FT_UInt index = FT_Get_Char_Index(_face, letter);
        if (index == 0 || FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE) != 0)
            throw std::runtime_error("the font has no letter number " + to_string(letter));
        using V = const FT_Vector*;
        const FT_Outline_Funcs collect{addStroke<'M', V>, addStroke<'L', V>, addStroke<'Q', V, V>,
                                       addStroke<'C', V, V, V>};
        Glyph glyph;
        FT_Outline_Decompose(&_face->glyph->outline, &collect, &glyph);
        // FT_LOAD_NO_SCALE leaves everything in font units: with 1000 units to the em, an advance
        // of 500 becomes .5.
        const double unit = 1. / _face->units_per_EM;
        glyph.advance = static_cast<double>(_face->glyph->advance.x) * unit;
        for (Glyph::Stroke& stroke : glyph.strokes)
            for (Point& p : stroke.points)
                p = p * unit;
        return glyph;
    }

    // FT_Done_FreeType also frees the faces opened from the library, so _face needs no release of
    // its own.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr;
    std::mutex _mutex;
    std::map<char32_t, Glyph> _glyphs;
};

std::vector<const Glyph*> glyphsOf(const std::string& words, Font font) {
    static Typeface headingFace(HEADING_FONT_FILE), bodyFace(BODY_FONT_FILE);
    std::vector<const Glyph*> glyphs;
    // The words must be valid UTF-8, since GLib does not check it here.
    for (const char* next = words.c_str(); *next; next = g_utf8_next_char(next))
        glyphs.push_back(&(font == Font::HEADING ? headingFace : bodyFace).glyph(g_utf8_get_char(next)));
    return glyphs;
}

double emWidth(double size, Font font) {
    return font == Font::HEADING ? size * HEADING_WIDTH : size;
}

} // namespace

double lettersWidth(const std::string& words, double size, Font font) {
    double ems = 0;
    for (const Glyph* glyph : glyphsOf(words, font))
        ems += glyph->advance;
    return ems * emWidth(size, font);
}

Path letters(double x, double y, const std::string& words, double size, Font font, double bounce) {
    Path d;
    double pen = x - lettersWidth(words, size, font) / 2;
    for (const Glyph* glyph : glyphsOf(words, font)) {
        // Both axes turn by the same angle, so a letter tilts without shearing. A bounce of 3 sets
        // the first baseline 3 lower and the next one 3 higher.
        const Matrix place{polar(emWidth(size, font), -bounce), polar(size, 90 - bounce), {pen, y + bounce}};
        for (const Glyph::Stroke& stroke : glyph->strokes) {
            d += stroke.command;
            for (const Point p : stroke.points)
                append(d, "{} {} ", {place(p).x, place(p).y});
        }
        pen += glyph->advance * emWidth(size, font);
        bounce = -bounce;
    }
    return d;
}

void heading(double x, double y, const std::string& words, double size, const Paint& paint, Colour edge,
             double bounce) {
    const Path d = letters(x, y, words, size, Font::HEADING, bounce);
    if (edge) {
        // Painted first, so that the outline and the face cover all but its lower rim. At size 28
        // it lies 2.24 lower.
        WITH(at(0, size * .08)) {
            fill(d, edge, 1, edge, size * .18);
        }
        fill(d, edge, 1, edge, size * .18);
    }
    fill(d, paint);
}

void caption(double x, double y, const std::string& words, double size, Colour c) {
    fill(letters(x, y, words, size, Font::BODY), c);
}

} // namespace art
