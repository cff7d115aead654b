/*
 * Draws each character once with SDL_ttf at the master size and keeps its ink as a table of
 * running sums, from which the inked share of a box is read. A face makes glyphs and kernings at
 * their first request and keeps them, blank or zero if the font could not be opened. The
 * collection owns the faces and finds them by name or by the character they provide.
 */
#include "runtime/text/Fonts.h"

#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/platform/Sdl.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Blended text is 32-bit ARGB, so the top byte is the alpha, from 0 to 255.
int inkAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<int>(rowOf<Uint32>(surface, y)[x] >> 24);
}

SDL_Rect inkedBox(const SDL_Surface& surface) {
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (inkAt(surface, x, y) == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Without any ink, `right - left` and `bottom - top` are not positive, and the box becomes 0
    // by 0.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

} // namespace

double Glyph::coverage(double x, double y, double boxWidth, double boxHeight) const {
    const auto inkUpTo = [this](double toX, double toY) {
        // Corners outside the glyph move to its edge, so the parts of a box that lie beyond it add
        // no ink.
        toX = std::clamp(toX - left, 0.0, 1.0 * width);
        toY = std::clamp(toY - top, 0.0, 1.0 * height);
        // On the far edge the last cell is used with a fraction of 1: at 10 in a width of 10,
        // column 9 is read and `upper[1]` counts in full.
        const int column = std::min(static_cast<int>(toX), width - 1);
        const int row = std::min(static_cast<int>(toY), height - 1);
        const std::uint32_t* upper = &sums[row * (width + 1) + column];
        const std::uint32_t* lower = upper + width + 1;
        const double above = upper[0] + (upper[1] - upper[0]) * (toX - column);
        const double below = lower[0] + (lower[1] - lower[0]) * (toX - column);
        return above + (below - above) * (toY - row);
    };
    // The sum up to the far corner, less what lies left of the box and above it, plus the corner
    // that was subtracted twice.
    const double ink =
        inkUpTo(x + boxWidth, y + boxHeight) - inkUpTo(x, y + boxHeight) - inkUpTo(x + boxWidth, y) + inkUpTo(x, y);
    // Full ink is 255 a pixel: 510 in a box of 2 by 2 gives 510 / 1020 = 0.5.
    return ink / (255 * boxWidth * boxHeight);
}

struct Face::Font {
    explicit Font(const std::string& path) {
        // SDL_ttf counts its starts, so each font can start and quit the library for itself.
        TTF_Init();
        handle = TTF_OpenFont(path.c_str(), Glyph::EM);
    }

    ~Font() {
        TTF_CloseFont(handle);
        TTF_Quit();
    }

    TTF_Font* handle;
};

Face::Face(const std::string& path, Design design) : _font(std::make_unique<Font>(path)), _design(design) {
    if (_font->handle)
        TTF_SetFontHinting(_font->handle, TTF_HINTING_NONE);
    else
        log::fault("cannot read the font {}", path);
}

Face::~Face() = default;

bool Face::provides(char32_t character) const {
    return _font->handle && TTF_GlyphIsProvided32(_font->handle, character);
}

const Glyph& Face::glyph(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew && _font->handle)
        entry->second = render(character);
    // The map's entries stay in place as it grows, so the reference holds for as long as the face.
    return entry->second;
}

Glyph Face::render(char32_t character) const {
    Glyph glyph;
    int highest = 0;
    TTF_GlyphMetrics32(_font->handle, character, &glyph.left, nullptr, nullptr, &highest, &glyph.advance);
    // SDL_ttf measures upward from the baseline: a highest point of 90 becomes a top of -90.
    glyph.top = -highest;
    const SdlPtr<SDL_Surface> drawn(TTF_RenderGlyph32_Blended(_font->handle, character, {255, 255, 255, 255}));
    if (!drawn)
        return glyph;

    const SDL_Rect box = inkedBox(*drawn);
    glyph.width = box.w;
    glyph.height = box.h;
    // Row 0 and column 0 stay zero, so sums at the glyph's upper and left edges need no special
    // case.
    const int stride = box.w + 1;
    glyph.sums.resize(static_cast<std::size_t>(stride) * (box.h + 1));
    for (int y = 0; y < box.h; ++y) {
        std::uint32_t inRow = 0;
        for (int x = 0; x < box.w; ++x) {
            inRow += inkAt(*drawn, box.x + x, box.y + y);
            // The sum above plus this row so far: rows of 1, 2 and 3, 4 end in 3 + 7 = 10.
            glyph.sums[(y + 1) * stride + x + 1] = glyph.sums[y * stride + x + 1] + inRow;
        }
    }
    return glyph;
}

int Face::kerning(char32_t first, char32_t second) {
    // The key keeps the pair's order. If the pair measures 190 between blanks, each character 120
    // and the blanks alone 40, the kerning is 190 - 120 - 120 + 40 = -10.
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{first} << 32 | second);
    // Only SDL_ttf's shaper reads OpenType kerning, so it is taken from the widths of shaped texts.
    if (isNew && _font->handle)
        entry->second = measure({first, second}) - measure({first}) - measure({second}) + measure({});
    return entry->second;
}

int Face::measure(const std::u32string& text) const {
    int width = 0;
    // The blanks keep overhanging ink out of the width.
    TTF_SizeUTF8(_font->handle, (" " + encodeUtf8(text) + " ").c_str(), &width, nullptr);
    return width;
}

void Fonts::add(std::string name, const std::string& path, Face::Design design) {
    _faces.push_back(std::make_unique<Face>(path, design));
    // A name added again leads to the newer face, while the older one stays in the list and can
    // still supply characters.
    _byName[std::move(name)] = _faces.back().get();
}

Face* Fonts::find(std::string_view name) const {
    if (const auto found = _byName.find(name); found != _byName.end())
        return found->second;
    return _faces.empty() ? nullptr : _faces.front().get();
}

Face& Fonts::faceFor(char32_t character, Face& preferred) const {
    if (preferred.provides(character))
        return preferred;
    // Faces are tried in the order in which they were added.
    const auto other = std::ranges::find_if(_faces, [&](const auto& face) { return face->provides(character); });
    return other != _faces.end() ? **other : preferred;
}

} // namespace rt
