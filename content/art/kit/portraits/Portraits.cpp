/*
 * Turns a character into a finished picture by looking up its Sitter and calling the functions
 * stored there. framed() builds the frame and calls bust(), which paints the body, then head(),
 * then anything that lies in front. Both bust() and head() reseed from the character's name first,
 * so the random details come out alike whatever was painted before.
 */
#include "kit/Portraits.h"

#include "kit/Ui.h"
#include "kit/portraits/Features.h"

namespace art::portraits {
namespace {

const Sitter& sitterOf(Character who) {
    // The order here has to match the order of Character from OAKUM onwards, since the difference
    // is the index. A character outside these seven makes at() throw std::out_of_range.
    const std::array sitters{&OAKUM_SITTER, &TILDA_SITTER, &BISCUIT_SITTER, &QUILL_SITTER,
                             &PRIGG_SITTER, &PIP_SITTER,   &BRINE_SITTER};
    return *sitters.at(who - OAKUM);
}

Path arch(Box box) {
    const double r = box.w / 2, foot = 14;
    return path("M{} {}A{} {} 0 0 1 {} {}V{}q0 {} {} {}H{}q{} 0 {} {}Z", box.x, box.y + r * .9, r, r * .9, box.right(),
                box.y + r * .9, box.bottom() - foot, foot, -foot, foot, box.x + foot, -foot, -foot, -foot);
}

} // namespace

void head(Character who) {
    // Reseeding here as well keeps the head the same whether it is painted alone or after a body
    // that used random numbers.
    reseed("head " + to_string(who));
    put(sitterOf(who).head, 0, 4, 1.04, sitterOf(who).tilt);
}

void bust(Character who) {
    const Sitter& sitter = sitterOf(who);
    WITH(clipped(rect(-200, -260, 400, 510))) {
        reseed("body " + to_string(who));
        sitter.body();
        head(who);
        if (sitter.front)
            sitter.front();
    }
}

void framed(Box box, Character who) {
    // Measures are given for a box 208 wide: there unit is 1 and scale .685, and at 104 both are
    // halved.
    const double unit = box.w / 208, scale = .685 * unit;
    const Box pane{box.x + 11 * unit, box.y + 34 * unit, box.w - 22 * unit, box.h - 46 * unit};
    const Colour light = sitterOf(who).backdrop;
    const Point nose{box.centre().x, box.y + 158 * unit};
    WITH(at(1, 3)) {
        line(arch(pane), INK, 17 * unit, .35);
    }
    WITH(formed(arch(pane), light, 0, 0, radial({tone(light, .9), light, tone(light, -.45)}, {.45, .42}, .72))) {
        ui::sunburst(nose.x, nose.y - 10 * unit, box.h, WHITE, 12, .2);
        line(arch(pane), SHADE, 22 * unit, .2);
    }
    tube(arch(pane), WOOD, 13 * unit, 1.5);
    line(arch(pane.grown(-6 * unit)), GOLD, 2 * unit);
    // The shoulders stay inside the frame, but hats and props lean out over it.
    const double shoulders = nose.y + 72 * scale;
    // Above the shoulders the clip is as wide as the box, and below them it narrows to 6 units
    // inside the pane. At unit 1 the change comes about 49 below the nose.
    WITH(clipped(path("M{} {}H{}V{}H{}V{}H{}V{}H{}Z", box.x, box.y, box.right(), shoulders, pane.right() - 6 * unit,
                      pane.bottom(), pane.x + 6 * unit, shoulders, box.x)),
         dropped(2, 3, 2, .35), outlined(.8), at(nose, scale)) {
        bust(who);
    }
    // The sill goes on last, to cover the foot of the frame and the cut lower edge of the bust.
    const Box sill{box.x + unit, box.bottom() - 22 * unit, box.w - 2 * unit, 21 * unit};
    ui::board(sill, WOOD, 7 * unit);
    for (const double x : {sill.x + 12 * unit, sill.right() - 12 * unit})
        ui::nail(x, sill.centre().y, 4 * unit);
}

} // namespace art::portraits
