/*
 * Builds whole windows, side panels and speech balloons from the boards, parchment, ropes and
 * nails of the kit. window lays planks and paper first, then frame puts beams over their edges,
 * and the title plaque comes last; frame, window and panel return the area left for the caller's
 * content. Balloons get a single outline for body and tail, which serves for shadow, fill and
 * border alike.
 */
#include "kit/Ui.h"

namespace art::ui {
namespace {

/// The fittings are drawn for a beam of this thickness and scaled to others.
constexpr double FULL_BEAM = 44;

/// Drawn for the top left corner, round the crossing of the beams.
void ironCorner() {
    form("M-28 -18Q-28 -26 -20 -26H48L38 -13L50 1L33 15Q16 14 16 30L2 50L-10 38L-26 48Q-22 28 -28 16Z", SLATE, 3, 1.5);
    line("M-23 12V-16Q-23 -21 -17 -21H36", tone(SLATE, .7), 1.5, .6);
}

void corners(Box centres, double scale) {
    for (const double sx : {1, -1}) {
        for (const double sy : {1, -1}) {
            WITH(at(sx > 0 ? centres.x : centres.right(), sy > 0 ? centres.y : centres.bottom(), scale)) {
                // Mirroring applies to the iron alone. The nails have their positions flipped by
                // hand outside this scope, so their highlights and shadows keep falling the same
                // way at the four corners.
                WITH(scaled(sx, sy)) {
                    ironCorner();
                }
                nail(0, 0, 10);
                nail(29 * sx, -9 * sy);
                nail(-10 * sx, 26 * sy);
            }
        }
    }
}

void lashing(double x, double y, double scale) {
    WITH(at(x, y, scale)) {
        spot(2, 22, 26, 12, INK, .5);
        for (const double turn : {-15, -5, 5, 15})
            rope({{-21, turn - 3}, {0, turn + 2}, {22, turn - 1}}, 10);
    }
}

/// A run of carved waves, rolling outwards from the middle of the beam's far ends.
void carving(Box beam, double scale) {
    // Counts in design units, leaving four wave lengths free on either side of the middle. A beam
    // 600 units long gets 3 waves per side, at 108, 140 and 172 from its end. Below 534 units the
    // count is under two and none are drawn.
    const int waves = static_cast<int>(min(7., (beam.w / scale - 150) / 2 / 32 - 4));
    for (const double side : {-1, 1}) {
        for (int i = 0; waves > 1 && i < waves; ++i) {
            const Point centre = beam.centre() + Point{side * (beam.w / 2 - (108 + i * 32) * scale), 2 * scale};
            WITH(at(centre, scale), mirrored(side)) {
                // A light stroke 1.8 lower, then a dark one over it, makes the line look cut into
                // the wood.
                for (const double drop : {1.8, 0.})
                    line(path("M-18 {}c12 0 10 -20 24 -20c11 0 10 13 2 13q-4 0 -3 -5M4 {}h10", 6 + drop, 6 + drop),
                         tone(WOOD, drop > 0 ? .6 : -.75), 2.6);
            }
        }
    }
}

/// One outline for a rounded body and its tail.
Path tailed(Box body, double radius, Point tip) {
    const auto [x, y, w, h] = body;
    const double r = min({radius, w / 2, h / 2}), right = body.right(), bottom = body.bottom();
    // Adds the tail to one straight side, or nothing if the tip is not on that side. The foot is
    // up to 26 wide and as near the tip as the side allows: on a side from (20, 0) to (120, 0)
    // with the tip at (30, -40), the middle moves from 10 to 13 and the foot runs from x 20 to 46.
    const auto tailOn = [&](bool here, Point from, Point to) {
        if (!here)
            return Path{};
        const double length = dist(from, to), half = min(13., length / 2);
        // A fully rounded side has no length; the lower limit of 1 avoids dividing by zero there.
        const Point along = (to - from) * (1 / max(length, 1.)), offset = tip - from;
        const double middle = clamp(offset.x * along.x + offset.y * along.y, half, length - half);
        const Point a = from + along * (middle - half), b = from + along * (middle + half);
        return path("L{} {}L{} {}L{} {}", a.x, a.y, tip.x, tip.y, b.x, b.y);
    };
    const auto corner = [](Point from, Point at, Point to) {
        return path("L{} {}Q{} {} {} {}", from.x, from.y, at.x, at.y, to.x, to.y);
    };
    // Side tails are for tips level with the body. Tips above or below use the top or bottom edge,
    // even when they are also off to one side, so there is at most one tail, and none for a tip
    // inside the body.
    const bool beside = tip.y >= y && tip.y <= bottom;
    const Points p{{x + r, y},          {right - r, y},  {right, y + r},  {right, bottom - r},
                   {right - r, bottom}, {x + r, bottom}, {x, bottom - r}, {x, y + r}};
    return path("M{} {}", p[0].x, p[0].y) + tailOn(tip.y < y, p[0], p[1]) + corner(p[1], {right, y}, p[2]) +
           tailOn(beside && tip.x > right, p[2], p[3]) + corner(p[3], {right, bottom}, p[4]) +
           tailOn(tip.y > bottom, p[4], p[5]) + corner(p[5], {x, bottom}, p[6]) +
           tailOn(beside && tip.x < x, p[6], p[7]) + corner(p[7], {x, y}, p[0]) + "Z";
}

/// Leaves room within the given places for an edge of that width and its shadow.
Path balloon(Box body, double radius, Point tip, double edge) {
    // Besides the edge, this leaves 1 at the right and 3 below for the shadow, which is drawn here
    // before the outline is returned.
    const Box within{body.x + edge, body.y + edge, body.w - 2 * edge - 1, body.h - 2 * edge - 3};
    // Pulls the tip back towards the body, by 8 for an edge of 5, so that the border's thickness
    // does not carry it past the place pointed at.
    const Path d = tailed(within, radius, tip + polar(edge + 3, bearing(tip, body.centre())));
    WITH(at(1, 3)) {
        fill(d, INK, .3);
        line(d, INK, 2 * edge, .3);
    }
    return d;
}

} // namespace

Box frame(Box box, double beam) {
    const double scale = beam / FULL_BEAM;
    // The iron corners reach 6 units past the beam at the sides and 4 above and below, so the
    // beams move in by that much, plus 2. A box of 400 by 300 with a beam of 22 leaves an opening
    // of 346 by 248.
    const Box outer{box.x + 2 + 6 * scale, box.y + 2 + 4 * scale, box.w - 4 - 12 * scale, box.h - 4 - 8 * scale};
    const Box centres = outer.grown(-beam / 2), opening = outer.grown(-beam);
    WITH(clipped(rect(opening.grown(3)))) {
        for (const double width : {8, 14, 22})
            line(rect(opening.x + 1, opening.y + 2, opening.w, opening.h), INK, width * scale, .14);
    }
    // The posts run between the centre lines of the level beams, which are drawn next and cover
    // their ends.
    for (const double x : {outer.x + 1, opening.right() - 1})
        board({x, centres.y, beam, centres.h}, "#a8622e", 4);
    const Box sill{outer.x, opening.bottom(), outer.w, beam};
    board({outer.x, outer.y, outer.w, beam});
    board(sill);
    carving(sill, scale);
    // The lashings follow the posts, which are set 1 inwards, and appear on frames taller than
    // about nine beams.
    for (const double x : {centres.x + 1, centres.right() - 1})
        if (centres.h > 9 * beam)
            for (const double share : {.24, .76})
                lashing(x, centres.y + centres.h * share, scale);
    corners(centres, scale);
    return opening;
}

Box window(Box box, const WindowStyle& style) {
    const double beam = style.beam > 0 ? style.beam : clamp(min(box.w, box.h) / 14, 22., FULL_BEAM);
    // Lowers the frame so that a tall plaque starts at the box's top and still sits on the upper
    // beam. With a title 80 high and a beam of 30 this is 21, which puts the beam's middle at 40.7
    // and the plaque's at 40.
    const double overhang = style.titleWidth > 0 ? max(0., (style.titleHeight - beam) / 2 - 4) : 0;
    const Box body{box.x, box.y + overhang, box.w, box.h - overhang};
    const Box inner = body.grown(-beam - 4);
    planking(body.grown(-beam / 2));
    Box content{inner.x + 4, inner.y + 3 + style.header, inner.w - 8, inner.h - 6 - style.header - style.footer};
    if (style.paper)
        parchment(content);
    frame(body, beam);
    if (style.titleWidth > 0) {
        // Matches the 1.3 heights per side that plaque keeps for its waves; without room for them
        // the plaque is drawn plain.
        const double waves = 2.6 * style.titleHeight;
        const bool room = style.titleWidth + waves < box.w - 2 * beam;
        const double width = style.titleWidth + (room ? waves : 0);
        plaque({box.centre().x - width / 2, box.y, width, style.titleHeight}, style.titleColour, room);
        // Content starts below the plaque, less 8 of overlap. In the same example it would start
        // at 58 and moves down 14 to 72. The paper is already drawn and keeps its size; the change
        // affects the returned area.
        const double covered = max(0., box.y + style.titleHeight - 8 - content.y);
        content.y += covered;
        content.h -= covered;
    }
    return content.grown(-12);
}

Box panel(Box box, double rim, Colour wood) {
    const Box plank{box.x, box.y, box.w - 1, box.h - 3}, sheet = plank.grown(1 - rim);
    fill(rect(box.x + 2, box.y + 4, box.w - 2, box.h - 4, 15), INK, .35);
    board(plank, wood, 14);
    // The added 1 and 2 offset the wider gaps parchment leaves at the right and bottom, so the rim
    // looks nearly even.
    parchment({sheet.x, sheet.y, sheet.w + 1, sheet.h + 2});
    for (const double x : {sheet.x + 3, sheet.right() - 3})
        for (const double y : {sheet.y + 3, sheet.bottom() - 3})
            nail(x, y, clamp(rim / 3, 2.5, 5.));
    return sheet.grown(-6);
}

void tooltip(Box body, Point tip) {
    const Path d = balloon(body, 16, tip, 5);
    WITH(formed(d, PAPER, 0, 0, linear({"#fff8e2", "#f2d59c"}))) {
        for (const double width : {12, 18, 26})
            line(d, "#c8843a", width, .09);
    }
    tube(d, WOOD, 6.5, 1.4);
}

void tooltip(Box body) {
    // A tip at the centre gives no tail. It is still moved by 8, so the body should be more than
    // 32 wide and high for the tip to stay inside.
    tooltip(body, body.centre());
}

void bubble(Box body, Point tip, Colour c) {
    form(balloon(body, 26, tip, 1.5), "#c89858", 0, 1.5, linear({c, c, mix(c, "#d8b070", .4)}));
}

} // namespace art::ui
