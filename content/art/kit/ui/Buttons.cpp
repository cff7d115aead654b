/*
 * Draws push buttons and the signs on them, and registers each button with a Library as a set of
 * pictures. The add functions lead into addFaces, which takes one drawing and derives the pressed
 * and inactive looks from it by tinting, shifting and greying, so a caller describes a button
 * once. The drawings are callbacks captured by copy, so they do not depend on the caller's
 * arguments staying alive.
 */
#include "kit/Ui.h"

namespace art::ui {
namespace {

/// The strokes of a sign that is 24 across.
Path strokesOf(Glyph sign) {
    switch (sign) {
    case Glyph::CLOSE: return "M-9 -9L9 9M9 -9L-9 9";
    case Glyph::TICK: return "M-10 1L-3 8L10 -8";
    case Glyph::PLUS: return "M-10 0H10M0 -10V10";
    case Glyph::MINUS: return "M-10 0H10";
    case Glyph::LEFT: return "M4 -10L-6 0L4 10";
    case Glyph::RIGHT: return "M-4 -10L6 0L-4 10";
    case Glyph::UP: return "M-10 4L0 -6L10 4";
    case Glyph::DOWN: return "M-10 -4L0 6L10 -4";
    case Glyph::PLAY: return "M-5 -9L9 0L-5 9ZM-2 -3L2 0L-2 3";
    case Glyph::PAUSE: return "M-5.5 -9V9M5.5 -9V9";
    case Glyph::ROTATE: return "M9 5A10 10 0 1 1 7 -6M10 -12V-4H2";
    case Glyph::MOVE: return "M-12 0H12M0 -12V12M-4 -9l4 -4l4 4M-4 9l4 4l4 -4M-9 -4l-4 4l4 4M9 -4l4 4l-4 4";
    case Glyph::QUESTION: return "M-6 -6C-6 -14 7 -14 7 -6C7 -1 0 -2 0 3M0 11v.1";
    case Glyph::INFO: return "M0 -2V11M0 -11v.1";
    case Glyph::MENU: return "M-10 -8H10M-10 0H10M-10 8H10";
    }
    return {};
}

double strokeWidthOf(Glyph sign) {
    switch (sign) {
    case Glyph::MOVE: return 3.2;
    case Glyph::ROTATE:
    case Glyph::MENU: return 4.4;
    case Glyph::QUESTION: return 5.2;
    default: return 6.2;
    }
}

// Replaces the first star and leaves later ones in place, so "quest_*" with "off" gives
// "quest_off". A pattern without a star throws, as its three faces would otherwise share one name.
std::string named(std::string pattern, const char* face) {
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos)
        throw std::invalid_argument("the button name " + pattern + " has no *");
    return pattern.replace(star, 1, face);
}

Paint gloss(Colour c) {
    return linear({{0, tone(c, .45)}, {.5, c}, {.85, tone(c, -.18)}, {1, tone(c, .2)}});
}

Paint reflection() {
    return linear({{0, WHITE, .7}, {1, WHITE, .1}});
}

} // namespace

void glyph(const Path& d, double width, Colour on, Colour c) {
    // Two wider strokes under the sign, the lowered one first, give it a dark edge that is thicker
    // below. At width 6.2 they are 9.55 wide and the first lies 1.55 down.
    for (const double drop : {width * .25, 0.}) {
        WITH(at(0, drop)) {
            line(d, ink(on), width * 1.25 + 1.8);
        }
    }
    line(d, c, width);
}

void glyph(Glyph sign, double x, double y, double size, Colour on, Colour c) {
    WITH(at(x, y, size / 26)) {
        glyph(strokesOf(sign), strokeWidthOf(sign), on, c);
    }
}

void button(Box box, Colour c) {
    // A box of 88 by 40 gets a lip of about 3.6 and a face of 84.5 by 31.9. The shadow then ends
    // exactly at the box's right and lower edges, so these insets and the shadow's offsets have to
    // change together.
    const double lip = clamp(box.h / 11, 2., 5.);
    const auto [x, y, w, h] = Box{box.x + 1.5, box.y + 1.5, box.w - 3.5, box.h - 4.5 - lip};
    const double r = min({h * .45, w * .45, 20.}), margin = min(5., h / 8), glint = min(1., h / 40);
    fill(rect(x - .5, y + 3, w + 2.5, h + lip, r + 1), INK, .3);
    fill(rect(x, y, w, h + lip, r), tone(c, -.6), 1, ink(c), 3);
    fill(rect(x, y, w, h - 1, r), gloss(c));
    fill(rect(x + margin, y + margin * .6, w - 2 * margin, h * .42, r * .62), reflection());
    fill(ell(x + 13 * glint, y + 8 * glint, 4.5 * glint, 2.3 * glint), WHITE, .9);
}

void roundButton(double x, double y, double r, Colour c) {
    // The face sits 1.5 higher than the dark disc and is a little flatter, which leaves a rim of
    // .5 above it and 3.5 below.
    const double face = r - 3.5;
    fill(ell(x + .5, y + 2, r - 2), INK, .3);
    fill(ell(x, y - .5, r - 2.5), tone(c, -.6), 1, ink(c), 3);
    fill(ell(x, y - 2, face, face - 1), gloss(c));
    fill(ell(x, y - 2 - face * .44, face * .68, face * .44), reflection());
}

Faces::Faces(const char* pattern) : Faces(std::string(pattern)) {}

Faces::Faces(const std::string& pattern)
    : Faces(named(pattern, "on"), named(pattern, "off"), named(pattern, "inactive")) {}

Faces::Faces(std::string on, std::string off, std::string inactive)
    : on(std::move(on)), off(std::move(off)), inactive(std::move(inactive)) {}

void addFaces(Library& lib, const Faces& faces, int width, int height, const Draw& draw) {
    const auto pressed = [=] {
        // At 88 wide the drawing shrinks by 85/88 and spans 1.5 to 86.5, so the shift does not
        // push it out of the picture. The 3. keeps the division from being done in integers.
        WITH(tinted(SHADE, .2), at(1.5, 2.5), scaled((width - 3.) / width, (height - 3.) / height)) {
            draw();
        }
    };
    const auto inactive = [=] {
        WITH(tinted("#b8a890", .22), greyed(.08)) {
            draw();
        }
    };
    lib.picture(faces.off, width, height, draw);
    lib.picture(faces.on, width, height, pressed).seeded(faces.off);
    if (!faces.inactive.empty())
        lib.picture(faces.inactive, width, height, inactive).seeded(faces.off);
}

void addButton(Library& lib, const Faces& faces, int width, int height, Colour c, const Draw& decorate) {
    addFaces(lib, faces, width, height, [=] {
        button({0, 0, width, height}, c);
        if (decorate)
            decorate();
    });
}

void addGlyphButton(Library& lib, const Faces& faces, int width, int height, Glyph sign, Colour c) {
    // The button's colour goes in as the colour behind the sign, from which the dark edge is made,
    // not as the sign's own. The centre lies above the box's middle, at 17.4 for a height of 40,
    // because the lip takes up the bottom.
    addButton(lib, faces, width, height, c,
              [=] { glyph(sign, width / 2. - .3, height * .46 - 1, min(width, height) * .5, c); });
}

void addRopeButton(Library& lib, const Faces& faces, int size, const Draw& emblem, Colour c) {
    addFaces(lib, faces, size, size, [=] {
        medallion(size / 2., size / 2., size / 2., c);
        WITH(dropped(.5, 1.5, 1), outlined(.7)) {
            // At size 96 the emblem gets a square of about 59.5 on an inner disc 70 across.
            fitted({size * .19, size * .17, size * .62, size * .62}, emblem);
        }
    });
}

} // namespace art::ui
