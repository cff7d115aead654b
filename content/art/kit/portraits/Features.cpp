/*
 * Paints the face and body parts that the portraits share straight into whatever scope is open, so
 * a later call covers an earlier one. Shades come from one skin, hair or cloth colour through tone
 * and mix, with blushOf giving the warm tint of ear, cheek and nose. Unlike the rest, face hands
 * its scope back for the caller to go on painting in. The strands in hair use random numbers, so
 * they depend on what was drawn since the last reseed.
 */
#include "kit/portraits/Features.h"

namespace art::portraits {
namespace {

Colour blushOf(Colour skin) {
    return mix(skin, "#f0403c", .55);
}

/// `side` is the direction of the eye's outer corner.
void eye(const Eyes& look, double side) {
    // A smile lifts the control point of the lower edge, from 15 when smile is 0 to -1 when it is
    // 1.
    const Path opening = path("M-17 5C-18 -21 17 -21 17 5Q0 {} -17 5Z", 15 - 16 * look.smile);
    // Height of the lid's edge, with y growing downwards: -15 when wide open, -4.2 at lid .72 and
    // 0 when fully down.
    const double lidY = -15 + 15 * look.lid;
    spot(0, -5, 26, 21, tone(look.skin, -.5), .45);
    WITH(formed(opening, look.skin, 0, .7, WHITE)) {
        fill(ell(3, -2, 10.5, 11.5), linear({tone(look.iris, -.55), tone(look.iris, .35)}), 1, ink(look.iris), 1.4);
        fill(ell(3.4, -2.4, 5.6, 6.4), "#181020");
        line(path("M-20 {}Q0 {} 20 {}", lidY + 7, lidY - 5, lidY + 7), SHADE, 8, .2);
        // The large highlight sinks with the lid so that it stays below the edge, but never rises
        // above -6: lid 0 would give -10 and is held at -6.
        fill(ell(-.5, max(-6., lidY + 5), 3.3) + ell(7.5, 2.5, 1.5), WHITE);
        if (look.lid > 0)
            fill(path("M-20 -24H20V{}Q0 {} -20 {}Z", lidY + 4, lidY - 4, lidY + 4), tone(look.skin, -.14), 1, INK, 3);
    }
    if (look.lid > 0)
        crease("M-17 2C-16 -20 16 -20 17 2", look.skin);
    else
        fill("M-19 6C-21 -25 20 -25 19 6C15 -18 -16 -18 -19 6Z", INK, 1, INK, .8);
    if (look.lashes)
        WITH(mirrored(side)) {
            const double y = look.lid > 0 ? lidY + 3 : -6;
            fill(lens({12, y}, {27, y - 7}, 4.5, 4) + lens({14, y + 4}, {27, y + 2}, 3.5, 3), INK);
        }
}

} // namespace

void eyes(const Eyes& look) {
    WITH(at(look.left, look.size)) {
        eye(look, -1);
    }
    // The right eye is on the far side of the turned head, so it is narrowed more than it is
    // lowered.
    WITH(at(look.right, look.size), scaled(.86, .97)) {
        eye(look, 1);
    }
}

void ear(double x, double y, Colour skin, double size) {
    WITH(at(x, y, size, -10)) {
        WITH(formed("M10 -10C2 -26 -16 -20 -13 -2C-12 8 -6 12 -5 17Q2 24 10 14Z", skin, 3, 1.4)) {
            spot(-1, 0, 9, 13, blushOf(skin), .7);
        }
        crease("M2 -8C-6 -16 -10 -4 -3 6M-4 -3q5 -1 5 5", skin, 2);
    }
}

Scope face(const Path& outline, Colour skin, double cheekY, double browLine) {
    // The cheeks are placed by fractions of the outline's measured width, so they fit a face of
    // another shape. The far one is centred at .87 with a radius of .16 and so runs past the right
    // edge.
    const Box box = measure([&] { fill(outline, skin); });
    Scope scope = formed(outline, skin, 8, 1.6);
    spot(-18, -46, 40, 24, tone(skin, .6), .6);
    spot(box.x + box.w * .22, cheekY, box.w * .21, 19, blushOf(skin), .7);
    spot(box.x + box.w * .87, cheekY, box.w * .16, 18, blushOf(skin), .7);
    spot(box.x + box.w * .19, cheekY - 6, 8, 5, WHITE, .3);
    spot(0, browLine - 6, 120, 24, mix(tone(skin, -.8), "#7a2c2c", .5), .65);
    return scope;
}

void nose(const Path& outline, const Path& edge, Colour skin, Point shine) {
    WITH(at(3, 4)) {
        fill(edge, tone(skin, -.6), .3);
    }
    fill(outline, linear({{0, skin, 0}, {.3, tone(skin, .1)}, {1, mix(skin, blushOf(skin), .8)}}));
    line(edge, mix(ink(skin), blushOf(skin), .25), 1.9);
    spot(shine, 7, 5.5, WHITE, .65);
}

void mouth(const Path& outline, double teethY, Point tongue) {
    WITH(formed(outline, "#6a1420", 0, 1.5)) {
        fill(ell(tongue, 19, 12), linear({"#f47c84", "#d04858"}));
        // The curve's ends lie 17 above teethY and its control point 17 below, which puts its
        // middle exactly on teethY: for 40 they are 23, 57 and 40. The teeth come after the tongue
        // and cover its top.
        fill(path("M-70 0H80V{}Q{} {} -70 {}Z", teethY - 17, tongue.x, teethY + 17, teethY - 17), "#fffaf0");
    }
}

void neck(double halfWidth, double bottom, Colour skin) {
    const double w = halfWidth;
    WITH(formed(path("M{} 20V78Q{} 92 {} 98L0 {}L{} 98Q{} 92 {} 78V20Z", -w, -w, -w - 22, bottom, w + 22, w, w), skin,
                4, 1.4)) {
        spot(6, 58, w * 2, 34, tone(skin, -.75), .75);
    }
}

void crease(const Path& d, Colour skin, double width) {
    line(d, mix(tone(skin, -.65), "#a8402a", .3), width, .85);
}

void hair(const Path& mass, Colour c, Point root, double bend) {
    const Box box = measure([&] { fill(mass, c); });
    WITH(formed(mass, c, 7, 1.5)) {
        // The number of strands follows the area of the bounding box: 100 by 76 gives 40, and an
        // empty box none.
        for (int i = 0; i < box.w * box.h / 190; ++i) {
            const Point from{box.x + rnd(0, box.w), box.y + rnd(0, box.h)};
            const Point to = from + polar(rnd(22, 44), bearing(root, from));
            fill(lens(from, to, rnd(1.6, 3.2), from.x < root.x ? bend : -bend), tone(c, pick({-.5, -.35, .45})), .55);
        }
    }
}

void fist(Colour skin) {
    form("M-30 30C-38 6 -30 -20 -10 -23L12 -18V22L-8 36Z", skin, 5, 1.4);
    // The fingers go from lowest to highest. They are 12.5 tall but 11 apart, so each overlaps the
    // one below by 1.5, and the thumb then lies across them.
    for (const double y : {17, 6, -5})
        form(rect(-9 + abs(y - 3) * .2, y - 6, 30 - abs(y) * .25, 12.5, 6), skin, 2.5, 1.1);
    form(taper({{-20, -12}, {-6, -19}, {13, -16}}, 16, 12), skin, 2.5, 1.1);
}

void folds(Colour cloth, const Points& ends, double width) {
    // Testing i + 1 skips an unpaired last point and copes with an empty list, where size() - 1
    // would wrap round.
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        const double bend = ends[i].x < 0 ? 6 : -6;
        fill(lens(ends[i], ends[i + 1], width, bend), tone(cloth, -.7), .55);
        fill(lens(ends[i] - Point{4, 1}, ends[i + 1] - Point{4, 6}, width * .5, bend), tone(cloth, .5), .45);
    }
}

} // namespace art::portraits
