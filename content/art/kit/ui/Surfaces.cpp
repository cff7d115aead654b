/*
 * Draws the flat pieces that other parts of the interface lie on: boards, planks, parchment,
 * cards, hollows and tabs. Wooden pieces are built on levelBoard, whose grain runs sideways;
 * upright ones draw the same thing with x and y swapped. Sheets of paper start from one torn
 * outline that is reused for shadow, body and browned edge. Much of the detail is random, so the
 * order and number of random calls shape the result.
 */
#include "kit/Ui.h"

namespace art::ui {
namespace {

void levelBoard(Box box, Colour c, double radius) {
    const auto [x, y, w, h] = box;
    WITH(formed(rect(box.grown(-1.6), radius), c, min(4., h / 8), 1.6)) {
        // A board of 300 by 60 gets 55 streaks, and the cap of 260 limits the work on large ones.
        // Streaks may start up to 30 left of the board, so that some are already under way at its
        // left end.
        for (int i = 0; i < min(w * h / 330, 260.); ++i) {
            const Point from{x + rnd(-30, w), y + rnd(0, h)};
            fill(lens(from, from + Point{rnd(40, 150), jit(2)}, rnd(.8, 2.2), jit(3)), tone(c, pick({-.55, -.4, .4})),
                 .4);
        }
        // One knot for each full 240 of width, and none on boards 26 high or less: 300 wide gives
        // one, 500 gives two.
        for (int knot = 0; h > 26 && knot < static_cast<int>(w / 240); ++knot) {
            const double px = x + rnd(20, w - 20), py = y + h * rnd(.3, .7);
            line(ell(px, py, 5, 2.4) + lens({px - 24, py}, {px + 28, py}, 11), tone(c, -.6), 1.2, .6);
            fill(path("M{} {}l6 8l3 -8zM{} {}l3 -8l6 8z", px + 50, y, px - 60, y + h), ink(c));
        }
    }
}

// Walks clockwise from the upper left corner, with a point every 12 that is frayed a little. About
// one point in twenty is pulled in towards the centre on both axes as a tear. A sheet of 400 by
// 300 has tears 7.5 deep and a fray of 1.2.
Path tornEdge(Box box) {
    const Points corners{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
    const double deepest = clamp(min(box.w, box.h) / 40, 2., 8.), fray = min(1.2, deepest / 4);
    Points edge;
    for (int side = 0; side < 4; ++side) {
        const Point a = corners[side], b = corners[(side + 1) % 4];
        // Stops 4 short of the next corner, because the following side begins there with a point
        // of its own.
        for (const double along : range(0, dist(a, b) - 4, 12)) {
            const Point p = lerp(a, b, along / dist(a, b));
            const double tear = chance(.05) ? deepest : 0;
            edge.push_back({p.x + jit(fray) + (p.x < box.centre().x ? tear : -tear),
                            p.y + jit(fray) + (p.y < box.centre().y ? tear : -tear)});
        }
    }
    return poly(edge);
}

/// An upright roll of parchment on a wooden rod.
void roller(Box box) {
    const double x = box.centre().x, knob = box.w * .3;
    for (const double y : {box.y + knob + 1, box.bottom() - knob - 1})
        ball(x, y, knob, WOOD);
    // The paper is shaded across its width to look round. It is drawn after the knobs and covers
    // their inner parts.
    const Paint rolled = linear({{0, "#e0b878"}, {.3, "#fff6dc"}, {.6, PAPER}, {1, "#c08c50"}}, {1, 0});
    form(rect(box.x + 1, box.y + knob * 1.6, box.w - 2, box.h - knob * 3.2, 4), PAPER, 0, 1, rolled);
}

/// Swaps x and y, so that an upright piece can be drawn as a level one; the light stays upper left.
Scope transposed() {
    // This scope and the transposed box below belong together: a box {10, 20, 30, 200} becomes
    // {20, 10, 200, 30}, and drawing that inside the scope lands on the original place.
    return mapped({}, {0, 1}, {1, 0});
}

Box transposed(Box box) {
    return {box.y, box.x, box.h, box.w};
}

} // namespace

void board(Box box, Colour c, double radius) {
    if (box.h <= box.w * 1.5)
        return levelBoard(box, c, radius);
    WITH(transposed()) {
        levelBoard(transposed(box), c, radius);
    }
}

void planking(Box box, Colour c, double plankHeight) {
    // The plank height is a wish that gets rounded to whole rows: a height of 200 with planks of
    // 46 gives 4 rows of 50.
    const double rows = max(1., std::round(box.h / plankHeight)), step = box.h / rows;
    fill(rect(box.grown(-1), 3), ink(c));
    // Rows after the first start 1 higher and are 1 taller, so they overlap the row above. Calling
    // levelBoard directly keeps the planks level even in a tall, narrow box.
    for (const double row : range(0, rows))
        levelBoard({box.x, box.y + row * step - (row > 0), box.w, step + (row > 0)}, tone(c, jit(.1) - .1), 3);
}

void parchment(Box box, Colour c) {
    // Leaves 2 free at the left and top, 3 at the right and 5 below, where the shadow falls.
    // Callers that want even margins allow for this.
    const Box sheet{box.x + 2, box.y + 2, box.w - 5, box.h - 7};
    const Path d = tornEdge(sheet);
    const double margin = min(50., min(box.w, box.h) * .35);
    WITH(at(1, 3)) {
        fill(d, INK, .4);
    }
    WITH(formed(d, c, 0, .9, linear({tone(c, .25), c, tone(c, -.06)}, {.6, 1}))) {
        for (int i = 0; i < min(box.w * box.h / 2600, 160.); ++i) {
            const double r = rnd(14, 56);
            spot(box.x + rnd(0, box.w), box.y + rnd(0, box.h), r, r * rnd(.5, 1), pick<Colour>({"#cf9650", SUN}), .13);
        }
        // Seven faint strokes of growing width pile up on the outline, so the browning is
        // strongest at the edge and fades inwards. With a margin of 50 they run from 6 to 48 wide.
        for (const double share : range(.12, 1, .14))
            line(d, "#c8843a", margin * share, .055);
    }
}

void scroll(Box box, bool rollsAtSides) {
    if (!rollsAtSides) {
        WITH(transposed()) {
            scroll(transposed(box), true);
        }
        return;
    }
    const double thickness = clamp(min(box.w, box.h) * .12, 14., 36.), margin = thickness * .62;
    // The sheet's box ends in the middle of the rollers, which are drawn later and hide its torn
    // ends. The extra 3 makes up for parchment leaving more room below than above.
    parchment({box.x + thickness / 2, box.y + margin, box.w - thickness, box.h - 2 * margin + 3});
    for (const double x : {box.x, box.right() - thickness})
        roller({x, box.y, thickness, box.h});
}

void card(Box box, Colour c, double radius) {
    const Box face{box.x + 1.5, box.y + 1.5, box.w - 4, box.h - 7};
    fill(rect(face.x + 1, face.y + 5, face.w + 1.5, face.h, radius + 1), "#7a4418", .4);
    form(rect(face, radius), c, 3, 1.2, linear({tone(c, .45), mix(c, "#e0b060", .3)}));
}

void showcase(Box box, Colour glow, bool mound) {
    const Path pane = rect(box.grown(-1), 9);
    const Point centre = box.centre();
    WITH(formed(pane, "#c89858", 0, .8, radial({WHITE, glow, tone(glow, -.3)}, {.5, .5}, .75))) {
        // In a square of 100 the beams reach 160 out, while the corners lie 71 from the centre.
        // That is .44 of the way, before the beams fade strongly.
        sunburst(centre.x, centre.y, 1.6 * max(box.w, box.h), WHITE, 14, .26);
        if (mound) {
            fill(ell(centre.x, box.y + box.h * .94, box.w * .66, box.h * .26), linear({"#b4e05a", "#62ad2f"}));
            spot(centre.x + box.w * .05, box.y + box.h * .82, box.w * .38, box.h * .11, SHADE, .35);
        }
        line(pane, SHADE, 5, .15);
    }
}

void well(Box box, double radius) {
    // The hollow stops up to 2 short of the box's bottom, so the light shape behind it shows there
    // as a lit lower lip.
    const Path hollow = rect(box.x, box.y, box.w, box.h - min(2., box.h / 10), radius);
    fill(rect(box, radius), "#f0c080", .7);
    fill(hollow, linear({"#2c140c", "#5a3018"}));
    WITH(clipped(hollow)) {
        line(hollow, "#1c0a08", 3, .45);
    }
}

void inset(Box box, double radius, Colour c) {
    const Path hollow = rect(box.x + .5, box.y + .5, box.w - 1, box.h - 2.5, radius);
    fill(rect(box, radius), SUN, .7);
    fill(hollow, linear({mix(c, PAPER, .15), mix(c, PAPER, .55)}));
    // The strokes are shifted while the clip stays on the hollow, which makes the inner shadow
    // heavier at the top and left.
    WITH(clipped(hollow), at(.5, 1.5)) {
        for (const double width : {3, 6, 10})
            line(hollow, "#8a4c1c", width, .09);
    }
    line(hollow, mix(c, OAK, .45), 1, .8);
}

void tab(Box box, bool chosen) {
    // Both kinds are drawn taller than the box and cut off at its bottom, so their lower rounded
    // corners do not show. An unchosen tab starts .12 of the height lower and darkens over its
    // last 12.
    WITH(clipped(rect(box))) {
        if (chosen)
            form(rect(box.x + 1.5, box.y + 1.5, box.w - 3, box.h + 30, 16), PAPER, 0, 1.2,
                 linear({{0, "#fffae6"}, {.6, "#f4dca8"}}));
        else
            levelBoard({box.x + 2, box.y + box.h * .12, box.w - 4, box.h + 16}, "#b06c34", 14);
        if (!chosen)
            fill(rect(box.x + 2, box.bottom() - 12, box.w - 4, 12), linear({{0, INK, 0}, {1, INK, .4}}));
    }
}

} // namespace art::ui
