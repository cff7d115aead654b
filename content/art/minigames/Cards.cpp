/*
 * Draws card backs and faces and lists them as pictures. Both kinds start with stock, which lays
 * down the shadow and the white sheet and returns the area inside the border; the rest is placed
 * by that area. The list function wraps the drawings in a mirror, while direct calls to cover and
 * face draw them the right way round.
 */
#include "minigames/Cards.h"

#include "kit/Props.h"
#include "kit/Ui.h"

namespace art::cards {
namespace {

/// Gives the area inside the white border.
Box stock(Box box) {
    const double radius = box.w / 11;
    fill(rect(box.x + 1, box.y + 2, box.w - 1, box.h - 2, radius), INK, .45);
    // The sheet ends 1.5 short of the box on the right and 2.5 short below, which leaves a strip
    // of the shadow visible there.
    const Box sheet{box.x + 1, box.y + .8, box.w - 2.5, box.h - 3.3};
    form(rect(sheet, radius), BONE, 1.5, 1);
    return sheet.grown(-box.w / 20);
}

} // namespace

void cover(Box box, Colour c) {
    const Box field = stock(box);
    const Point middle = field.centre();
    WITH(formed(rect(field, 6), c, 2, .8, radial({tone(c, .2), tone(c, -.35)}, {.4, .35}, .8))) {
        // One path draws both diagonals of a square as high as the field. Starting a whole height
        // to the left lets the lattice cover the left edge too.
        for (const double shift : range(-field.h, field.w, field.w / 7))
            line(path("M{} {}l{} {}m0 {}l{} {}", field.x + shift, field.y, field.h, field.h, -field.h, -field.h,
                      field.h),
                 tone(c, .5), 1, .35);
    }
    line(rect(field.grown(-4), 4), GOLD, 1.4, .9);
    const double r = field.h * .3;
    form(poly(star(middle.x, middle.y, r * 1.36, r * .95, 8)), GOLD, 1.5, .8);
    form(ell(middle, r), tone(c, -.45), 2, .8);
    fitted({middle.x - r * .66, middle.y - r * .6, r * 1.32, r * 1.1}, [] { props::emblem(GOLD); });
}

void face(Box box, const Face& face) {
    const Box field = stock(box);
    WITH(formed(rect(field, 6), face.glow, 0, .8, radial({tone(face.glow, .75), face.glow}, {.5, .45}, .7))) {
        ui::sunburst(field.centre().x, field.centre().y, field.w * .8, WHITE, 12, .5);
    }
    WITH(dropped(1, 2, 1.2), outlined(.7)) {
        fitted(field.grown(-field.h / 12), face.draw);
    }
    // An empty suit means a card without a reward, so the corner stays plain.
    if (!face.suit)
        return;
    fill(ell(box.x + 14, box.y + 14, 12), BONE, 1, ink(face.glow), 1);
    WITH(outlined(.5)) {
        fitted({box.x + 5.5, box.y + 5.5, 17, 17}, face.suit);
    }
}

void list(Library& lib, int width, int height, Colour back, const std::vector<Face>& faces) {
    const Box box{0, 0, width, height};
    const auto add = [&](const std::string& name, const Draw& draw) {
        lib.picture(name, width, height, [=] {
            // Moving to the right edge before mirroring keeps the card in the picture: what was
            // drawn at 14 lands at width - 14.
            WITH(at(width, 0), mirrored()) {
                draw();
            }
        });
    };
    add("cover", [=] { cover(box, back); });
    // The drawing function holds its own copy of the face, because both callers pass a temporary
    // vector that is gone after the call.
    for (std::size_t i = 0; i < faces.size(); ++i)
        add("item_" + to_string(i), [box, picture = faces[i]] { face(box, picture); });
}

} // namespace art::cards
