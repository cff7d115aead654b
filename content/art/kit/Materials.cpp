/*
 * Builds the surfaces of walls and roofs: each function returns a Material, a closure that paints
 * whatever Patch it is given later. Positions on a patch are shares, u across and v from the
 * bottom up, so one material fits patches of different shapes. Most materials divide the patch
 * into whole rows and pieces with howMany() or courses(), take the light at each piece from lit()
 * and shift it by a little chance. solid() wraps them so that a shadow pass gets a plain shape
 * instead of the detail.
 */
#include "kit/Kit.h"
#include "kit/Solids.h"

namespace art {
namespace {

struct Piece {
    double u0, v0, u1, v1;
};

// Rounds to whole pieces that fill the extent exactly: 50 units at size 12 give 4 rows of 12.5.
// The result is never below `least`, so callers can divide by it.
int howMany(double extent, double size, int least = 1) {
    return max(least, static_cast<int>(std::lround(extent / size)));
}

/// Pieces in a staggered, uneven bond, bottom row first. Rows that are shorter get fewer.
std::vector<Piece> courses(const Patch& p, double height, double length, double unevenness = .16) {
    const int rows = howMany(p.height(), height);
    std::vector<Piece> pieces;
    for (int row = 0; row < rows; ++row) {
        const double v0 = static_cast<double>(row) / rows, v1 = (row + 1.0) / rows;
        // A row 100 wide with length 30 gets int(3.63) = 3 cuts and so 4 pieces. With no cuts, the
        // whole row is one piece.
        const int cuts = static_cast<int>(p.width(v0) / length + .3);
        double u0 = 0;
        for (int cut = 0; cut <= cuts; ++cut) {
            // Even rows are cut at .25, 1.25 and so on, odd rows at .75, 1.75, which staggers the
            // joints. The unevenness has to stay below .25, or a cut could pass the end of its
            // row. The last piece ends at exactly 1.
            const double u1 = cut == cuts ? 1 : (cut + .25 + .5 * (row % 2) + jit(unevenness)) / cuts;
            pieces.push_back({u0, v0, u1, v1});
            u0 = u1;
        }
    }
    return pieces;
}

/// A shadow needs the shape alone.
Material solid(Material detail) {
    return [detail = std::move(detail)](const Patch& p) { castingShadow() ? fill(p.cell(), INK) : detail(p); };
}

/// One colour, following the light round a curved surface.
void wash(const Patch& p, Colour c, double contrast = 1) {
    // Flat light needs one band. The middle is compared as well as the edges, because a round
    // surface can be equally lit at both edges and still be brighter between them.
    const int bands = abs(p.lit(.05) - p.lit(.95)) + abs(p.lit(.05) - p.lit(.5)) < .02 ? 1 : 18;
    for (int band = 0; band < bands; ++band) {
        const double u0 = static_cast<double>(band) / bands, u1 = (band + 1.0) / bands;
        const Colour shade = tone(c, p.lit((u0 + u1) / 2) * contrast);
        // The thin stroke in the band's own shade hides the seam to the next band.
        fill(p.cell(u0, 0, u1, 1, 8), shade, 1, shade, .6);
    }
}

void roundTimbers(const Patch& p, Colour c, double size, bool jointed) {
    const int rows = howMany(p.height(), size);
    for (int row = 0; row < rows; ++row) {
        auto v = [&](double share) { return (row + share) / rows; };
        // One brightness for the whole timber. Its roundness comes from three layers: a dark body,
        // a middle tone that leaves the lower edge dark, and a highlight above the centre.
        const double k = p.lit(.5, v(.5)) + jit(.1);
        fill(p.cell(0, v(0), 1, v(1), 6), tone(c, k - .28), 1, tone(c, k - .7), .9);
        fill(p.cell(0, v(.3), 1, v(.92), 6), tone(c, k));
        fill(p.cell(0, v(.58), 1, v(.8), 6), tone(c, k + .3), .8);
        // The steps are 16 to 26 units long, turned into shares by the width, so marks keep their
        // spacing on patches of any length.
        for (double u = rnd(.1, .3); u < .95; u += rnd(16, 26) / p.width())
            if (jointed)
                line(segment(p(u, v(.05)), p(u, v(.95))), tone(c, k - .6), 1.1, .8);
            else
                fill(lens(p(u, v(.45)), p(min(1.0, u + .1), v(.5)), .9), tone(c, k - .6), .5);
    }
}

} // namespace

Material painted(Colour c) {
    return solid([=](const Patch& p) {
        wash(p, c);
        line(p.cell(), tone(c, p.lit() - .6), .7);
    });
}

Material planks(Colour c, double size, double length) {
    return solid([=](const Patch& p) {
        for (const auto [u0, v0, u1, v1] : courses(p, size, length)) {
            const double k = p.lit((u0 + u1) / 2, (v0 + v1) / 2) + jit(.11), dv = v1 - v0;
            fill(p.cell(u0, v0, u1, v1, 6), tone(c, k), 1, tone(c, k - .6), clamp(size * .09, .7, 2.0));
            line(p.trace({u0, v1 - dv * .16}, {u1, v1 - dv * .16}), tone(c, k + .45), min(1.6, size * .09), .55);
            // Wider planks get more grain: size 12 gives 3 streaks, size 2 none, and 5 is the
            // limit.
            for (int streak = 0; streak < min(5.0, size / 4 - .5); ++streak) {
                const double v = v0 + dv * rnd(.15, .8), u = rnd(u0, u1);
                fill(lens(p(u, v), p(lerp(u, rnd(u0, u1), .6), v), .9, jit(1)), tone(c, k - .5), .4);
            }
        }
    });
}

Material boards(Colour c, double size) {
    // planks() already deals with shadows, so no solid() is needed here. At a length of 400,
    // boards shorter than 280 units have no end joints.
    return [=](const Patch& p) { planks(c, size, 400)(p.transposed()); };
}

Material logs(Colour c, double size) {
    return solid([=](const Patch& p) { roundTimbers(p, c, size, false); });
}

Material canes(Colour c, double size) {
    // The patch is reversed before its axes are swapped, which decides on which side of a cane the
    // highlight of roundTimbers() falls.
    return solid([=](const Patch& p) { roundTimbers(p.part(1, 0, 0, 1).transposed(), c, size, true); });
}

Material stones(Colour c, double size) {
    return solid([=](const Patch& p) {
        // This dark ground is the mortar. It shows wherever the rounded, shifted corners of the
        // stones leave gaps.
        fill(p.cell(), tone(c, p.lit() - .55));
        for (const auto [u0, v0, u1, v1] : courses(p, size, size * 1.6)) {
            const double k = p.lit((u0 + u1) / 2, v0) + jit(.1);
            const Colour base = mix(c, pick<Colour>({SAND, c, c, "#9aa6c0"}), .17);
            Points corners{p(u0, v0), p(u1, v0), p(u1, v1), p(u0, v1)};
            for (Point& corner : corners)
                corner = corner + Point{jit(.6), jit(.6)};
            fill(rounded(corners, .2),
                 linear({{0, tone(base, k + .35)}, {.4, tone(base, k)}, {1, tone(base, k - .15)}}), 1, tone(c, k - .55),
                 .8);
        }
    });
}

Material bricks(Colour c, double size) {
    return solid([=](const Patch& p) {
        for (const auto [u0, v0, u1, v1] : courses(p, size, size * 2.1, .03)) {
            // Chance is added to the brick's colour alone, so that the mortar, drawn as the
            // stroke, follows the light evenly.
            const double k = p.lit((u0 + u1) / 2, v0);
            fill(p.cell(u0, v0, u1, v1, 2), tone(c, k + jit(.16)), 1, tone("#ecc9a0", k - .15), .9);
        }
    });
}

Material plaster(Colour c) {
    return solid([=](const Patch& p) {
        wash(p, c, .75);
        // Stains and scars may be centred near an edge, so they are clipped to the patch. Scars
        // grow with its area: 100 by 50 units give 2, and anything up to 1040 square units gives
        // none.
        WITH(clipped(p.cell())) {
            for (int stain = 0; stain < 7; ++stain)
                spot(p(rnd(), rnd(0, .6)), 16, 11, "#c98a4a", .16);
            // Here and there the brick shows through.
            for (int scar = 0; scar < p.width() * p.height() / 2600 - .4; ++scar)
                WITH(p.decal(rnd(.1, .9), rnd(.1, .6)))
                    fill(rect(-7, 0, 7, 3.4, 1) + rect(1, 0, 7, 3.4, 1) + rect(-3, -4.4, 7, 3.4, 1),
                         tone(c, p.lit() - .4), .5);
        }
    });
}

Material shingles(Colour c, double size) {
    return solid([=](const Patch& p) {
        fill(p.cell(), tone(c, -.75));
        // Rows come bottom first, so each one hangs over the row below it.
        for (const auto [u0, v0, u1, v1] : courses(p, size, size)) {
            // `low` is the tail, 20 to 42 percent of a row below the row's own foot. The bottom
            // row therefore overhangs the patch itself.
            const double k = p.lit((u0 + u1) / 2, v0) + jit(.11) + (v0 - .5) * .2, low = v0 - (v1 - v0) * rnd(.2, .42);
            const Path shingle = rounded({p(u0, v1), p(u0, v0), p(u0, low), p(u1, low), p(u1, v0), p(u1, v1)}, .36);
            // The shadow goes down before its shingle, so it darkens only what is already painted
            // below.
            WITH(at(.6, 2.2))
                fill(shingle, tone(c, -.9), .4);
            fill(shingle, linear({tone(c, k - .2), tone(c, k), tone(c, k + .24)}), 1, tone(c, k - .6), .7);
        }
    });
}

Material pantiles(Colour c, double size) {
    return solid([=](const Patch& p) {
        fill(p.cell(), tone(c, p.lit() - .6));
        const int rows = howMany(p.height(), size * 1.3, 2), runs = howMany(p.width(0), size, 2);
        for (int row = 0; row < rows; ++row)
            for (int run = 0; run < runs; ++run) {
                // Runs stay parallel on a slope that narrows, and end where they meet its edge.
                auto on = [&](double across, double along) {
                    // Measures u from the middle and widens it as the slope narrows. With 100
                    // units at the foot and 50 at this height, .7 becomes .9, still 20 units from
                    // the centre. The guards cover a slope that ends in a point and tile ends that
                    // hang below v = 0.
                    const double v = (row + along) / rows,
                                 u = .5 + ((run + across) / runs - .5) * p.width(0) / max(1.0, p.width(max(0.0, v)));
                    return p(clamp(u, 0.0, 1.0), v);
                };
                // Past the sloping edge both sides are clamped to the same u, which leaves no tile
                // to draw.
                if (dist(on(0, 0), on(1, 0)) < 1)
                    continue;
                const double k = p.lit((run + .5) / runs, (row + .5) / rows) + jit(.1);
                fill(poly({on(.14, 1), on(.04, 0), on(.25, -.2), on(.5, -.26), on(.75, -.2), on(.96, 0), on(.86, 1)}),
                     tone(c, k - .08), 1, tone(c, k - .6), .7);
                line(segment(on(.4, .72), on(.38, -.02)), tone(c, k + .4), size * .2, .75);
            }
    });
}

Material sheeting(Colour c, double size) {
    return solid([=](const Patch& p) {
        const int sheets = howMany(p.width(0), size, 2);
        for (int sheet = 0; sheet < sheets; ++sheet) {
            const double u0 = static_cast<double>(sheet) / sheets, u1 = (sheet + 1.0) / sheets,
                         k = p.lit(u0) + jit(.07);
            fill(p.cell(u0, 0, u1, 1, 6), linear({tone(c, k + .28), tone(c, k), tone(c, k - .12)}), 1, tone(c, k - .6),
                 .9);
            line(p.column(lerp(u0, u1, .14)), tone(c, k + .6), 1.3, .7);
            // Each sheet has its seam at its own height, so the seams do not join into one line.
            const double seam = rnd(.25, .75);
            line(p.trace({u0, seam}, {u1, seam}), tone(c, k - .5), .8, .7);
        }
    });
}

Material thatch(Colour c, int rows) {
    return solid([=](const Patch& p) {
        fill(p.cell(), tone(c, -.45));
        for (int row = 0; row < rows; ++row) {
            // A row is 1.4 rows tall, so its upper end is tucked under the next: of 4 rows, the
            // first reaches .35 and the second starts at .25.
            const double v0 = static_cast<double>(row) / rows, v1 = min(1.0, (row + 1.4) / rows);
            Path fringe;
            for (double u : steps(howMany(p.width(v0), 2.6, 4)))
                fringe += lens(p(u, v0 + .3 / rows), p(u, v0 - rnd(.35, .7) / rows), 4.5);
            // The fringe is the shadow on the row below, which the bottom row does not have.
            if (row > 0)
                fill(fringe, tone(c, -.75), .34);
            std::vector<double> straws = steps(howMany(p.width(v0), 1.4, 4));
            // Without the shuffle every straw would overlap its left neighbour in the same way.
            shuffle(straws);
            for (double u : straws) {
                const double k = p.lit(u, v0) + jit(.17) + .05;
                fill(lens(p(u, v1), p(u + jit(.012), v0 - rnd(0, .4) / rows), 3.4, jit(2)), tone(c, k), 1,
                     tone(c, k - .4), .4);
            }
        }
    });
}

Material stripes(Colour a, Colour b, int count) {
    return solid([=](const Patch& p) {
        for (int stripe = 0; stripe < count; ++stripe) {
            const double u0 = static_cast<double>(stripe) / count, u1 = (stripe + 1.0) / count,
                         k = p.lit((u0 + u1) / 2) * .8;
            const Colour c = stripe % 2 ? b : a;
            fill(p.cell(u0, 0, u1, 1, 8), linear({tone(c, k - .12), tone(c, k + .08)}), 1, tone(c, k - .35), .5);
        }
    });
}

void occlude(const Patch& p, double top, double bottom) {
    // The layers are nested, so the shade deepens towards each edge. With `top` at .5 they begin
    // at v = .8, .65, .575 and .5, and all four overlap above .8.
    for (double t : {.4, .7, .85, 1.0}) {
        fill(p.cell(0, 1 - top * t, 1, 1), "#4a1c40", .1);
        fill(p.cell(0, 0, 1, bottom * t), "#4a1c40", .05);
    }
}

} // namespace art
