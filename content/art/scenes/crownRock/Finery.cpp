/*
 * Draws ornaments as stacks of outlines and strokes in which a later call lies over an earlier
 * one, so the order of statements decides what covers what. Several functions move the origin to
 * the given place and scale to the size asked for, so that their path numbers stay in fixed units.
 * A portrait is handed as a closure to the frame, which cuts it to the opening and then adds beads
 * and scrolls on top.
 */
#include "kit/Portraits.h"
#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {

// Only the right half is drawn, and the mirrored pass gives the left. The tube reaches about x =
// 50, so the pair spans some 100 units, which is why the scale is width / 100.
void flourish(double x, double y, double width, Colour c) {
    WITH(at(x, y, width / 100)) {
        for (const double side : {-1, 1})
            WITH(mirrored(side)) {
                form(lens({16, -2}, {32, -15}, 7, 2) + lens({26, 2}, {36, 10}, 5, -1), c, 0, .5);
                tube("M4 2C14 -14 24 4 38 3C52 2 50 -11 43 -9Q39 -7 42 -4", c, 4, .6);
            }
        for (const double angle : {-150, -30, -120, -60, -90})
            form(lens({0, 5}, polar(17, angle), 8), tone(c, .15), 0, .5);
        ball(0, 2, 4, c, .6);
    }
}

void giltFrame(Box box, bool oval, const Draw& picture) {
    const Path opening = oval ? ell(box.centre(), box.w / 2, box.h / 2) : rect(box);
    // A tenth of the box, held between 6 and 17: a box 68 wide gets 6.8, and one 200 wide gets 17
    // rather than 20.
    const double width = clamp(box.w * .1, 6., 17.);
    window(opening, picture, GILT, width);
    dashed(opening, tone(GILT, -.55), width * .3, "0.1 7", .8);
    flourish(box.centre().x, box.y - width * .6, box.w * .75);
    if (!oval)
        for (const double x : {box.x, box.right()})
            for (const double y : {box.y, box.bottom()})
                form(rounded(star(x, y, width * 1.2, width * .6, 8)), GILT, 1.5, .6);
}

void likeness(Box box, bool oval, Colour ground) {
    giltFrame(box, oval, [=] {
        fill(rect(box), radial({tone(ground, .45), tone(ground, -.5)}, {.4, .35}, .75));
        // The bust shrinks with the height of the box: at 90 the scale is .2, which puts the
        // bust's origin 44.4 above the bottom edge.
        const double scale = box.h / 450;
        aside(
            [=] { put([] { portraits::bust(portraits::PRIGG); }, box.centre().x, box.bottom() - 222 * scale, scale); });
        fill(rect(box), "#a06828", .14);
    });
}

void banner(double x, double y, double width, double height, Colour c, const std::string& initial) {
    const double r = width / 2;
    // Traces the swallow-tail drawn in by `in`, so that shadow, cloth and hem share one shape. For
    // a 100 by 200 banner the tips are at 200 and the notch at 165; with an `in` of 8 they rise to
    // 184 and 157.
    const auto cloth = [&](double in) {
        return path("M{} 0H{}V{}L0 {}L{} {}Z", in - r, r - in, height - in * 2, height - r * .7 - in, in - r,
                    height - in * 2);
    };
    WITH(at(x + 6, y + 5))
        fill(cloth(0), SHADE, .3);
    WITH(at(x, y)) {
        WITH(formed(cloth(0), c, 5)) {
            line(cloth(r * .16), GILT, r * .07);
            for (const double k : {-.55, .05, .6})
                fill(lens({r * k, -20}, {r * k + jit(5), height + 20}, r * .3), SHADE, .16);
            dashed(ell(0, height * .42, r * .6), GILT, r * .14, "4 3", 1, BUTT);
            fill(letters(0, height * .42 + r * .3, initial, r * .95), GOLD);
        }
        tube(path("M{} 0H{}", -r - 7, r + 7), GILT, 5);
    }
}

void swags(Box box, int count, Colour c) {
    const double w = box.w / count;
    for (int i = 0; i < count; ++i)
        WITH(at(box.x + i * w, box.y)) {
            // Both control points lie at depth h, so the curve sinks to 3/4 of h. That is why the
            // cloth asks for 1.33 times the box: for a height of 30 it asks for 39.9 and hangs
            // 29.9.
            const auto sag = [&](double h) { return path("M-4 0C{} {} {} {} {} 0", w * .1, h, w * .9, h, w + 4); };
            dashed(sag(box.h * 1.36), GILT, 10, "2 1.4", 1, BUTT);
            WITH(formed(sag(box.h * 1.33) + "Z", c, 5))
                for (const double share : {.35, .68, 1.}) {
                    line(sag(box.h * share), tone(c, -.55), 4, .55);
                    line(sag(box.h * share + 7), tone(c, .35), 2.5, .5);
                }
        }
    for (const double t : steps(count))
        WITH(at(box.x + box.w * t, box.y, box.h / 50)) {
            tube("M0 0V36", GILT, 2, .5);
            form("M0 32Q7 36 7 56H-7Q-7 36 0 32Z", GILT, 2, .6);
            ball(0, 3, 6, GILT);
        }
}

void curtain(double x, double top, double width, double height, Colour c) {
    // The tie is the narrowest place, at .32 of the width. Every sideways offset is a share of the
    // width, so a negative width mirrors the whole curtain.
    const double tie = top + height * .62;
    drape({{x, top}, {x, top + height * .35}, {x, tie}, {x, top + height}},
          {{x + width, top},
           {x + width * .8, top + height * .35},
           {x + width * .32, tie},
           {x + width * .5, top + height}},
          c, 5);
    rope({{x, tie - 6}, {x + width * .17, tie + 3}, {x + width * .35, tie}}, 6, GILT);
}

void buttoned(const Path& outline, Box box, Colour c) {
    constexpr double PITCH = 26;
    WITH(formed(outline, c, 9)) {
        int row = 0;
        // Rows and columns run a pitch past the box, so that buttons reach its far edges.
        // Alternate rows shift by half a pitch.
        for (const double y : range(box.y, box.bottom() + PITCH, PITCH * .6))
            for (const double x : range(box.x + (++row % 2) * PITCH / 2, box.right() + PITCH, PITCH)) {
                spot(x - 1, y + PITCH * .5, 10, 11, tone(c, .55), .5);
                // The 13 and 15.6 are PITCH / 2 and PITCH * .6 written out, which makes each
                // crease end on the buttons of the next row. Change them along with PITCH.
                line(path("M{} {}L{} {}l13 15.6", x - 13, y + 15.6, x, y), tone(c, -.6), 1.3, .6);
                fill(ell(x, y, 2.2), GILT, 1, tone(c, -.7));
            }
    }
}

void spiltSilk(double x, double y, double width, Colour c) {
    spot(x + 3, y - 2, width * .62, width * .1, SHADE, .55);
    WITH(at(x, y, width / 100),
         formed("M-50 -2Q-46 -12 -32 -13Q-24 -28 -2 -24Q20 -30 30 -16Q46 -14 50 -3Q34 4 18 0Q0 8 -18 1Q-34 5 -50 -2Z",
                c, 4))
        for (const char* fold : {"M-40 -4Q-20 -6 -8 -22", "M-16 0Q8 -4 16 -22", "M16 -2Q30 -6 30 -14"}) {
            line(fold, tone(c, -.55), 3, .7);
            WITH(at(-3, -2))
                line(fold, tone(c, .5), 2, .7);
        }
}

void chandelier(double x, double y, double width) {
    // The chain ends 57.6 units above the origin, inside the top of the stem, which starts at 62
    // and is drawn last.
    chain({x, -20}, {x, y - width * .36}, 8, GILT);
    WITH(at(x, y, width / 160)) {
        for (const double reach : {-76, 76, -50, 50, -20, 20}) {
            const double cup = -6 - abs(reach) * .14;
            dashed(path("M0 -56Q{} {} {} {}Q{} 46 0 30", reach * .3, cup, reach, cup, reach * .7), SALT, 3.2, "0.1 5");
            tube(path("M0 6C{} 30 {} 26 {} {}", reach * .4, reach, reach, cup), GILT, 3.4, .6);
            form(rect(reach - 2.6, cup - 19, 5.2, 18, 1), BONE, 1, .5);
            form(path("M{} {}h16l-5 5h-6z", reach - 8, cup - 2), GILT, 0, .6);
            form(lens({reach, 16}, {reach, 34}, 7), SALT, 0, .4);
            put([] { props::flame(0, 0); }, reach, cup - 19, .45);
        }
        shiny("M0 -62Q11 -52 3 -40Q3 -20 8 -12Q20 8 4 22L0 42L-4 22Q-20 8 -8 -12Q-3 -20 -3 -40Q-11 -52 0 -62Z", GILT);
    }
}

void urn(double x, double y, double height, Colour c) {
    spot(x + 4, y - 1, height * .4, height * .09, SHADE, .55);
    WITH(at(x, y, height / 100)) {
        // The handles come before the body, which covers their inner ends.
        tube("M-28 -50C-56 -50 -52 -80 -32 -76M28 -50C56 -50 52 -80 32 -76", c, 5);
        WITH(formed("M-22 0V-8Q-5 -12 -7 -26C-44 -34 -28 -72 -40 -94H40C28 -72 44 -34 7 -26Q5 -12 22 -8V0Z", c, 9)) {
            for (const double off : range(-24, 25, 12))
                line(path("M{} -54Q{} -36 {} -28", off, off, off * .2), tone(c, -.5), 1.6, .6);
            line("M-34 -58H34M-32 -82Q-16 -62 0 -82Q16 -62 32 -82", GILT, 3);
        }
        form(rect(-45, -100, 90, 9, 4), tone(c, .15), 2);
    }
}

} // namespace art::scenes::fort
