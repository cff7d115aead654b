#include "scenes/smugglersHollow/Hollow.h"

namespace art::scenes::hollow {
namespace {

void goldPiece(Point p, double r, double light) {
    const double squash = rnd(.35, .7);
    WITH(at(p, 1, jit(28))) {
        fill(ell(0, 1.5, r, r * squash), tone(BRASS, light - .55));
        fill(ell(0, 0, r, r * squash), tone(GOLD, light + jit(.25)), 1, tone(BRASS, light - .3), .5);
    }
}

} // namespace

void candles(double x, double y, int count, double height) {
    spot(x, y - height, 16 + count * 9, 16 + count * 8, LAMPLIGHT, .4);
    fill(rounded(ring(x, y - 1, count * 5.5 + 3, 3.5, 9, .2)), LINEN, 1, tone(LINEN, -.5), .6);
    for (int i = 0; i < count; ++i) {
        const double left = x + (i - count / 2.) * 9, h = height * rnd(.4, 1), top = y - h - i % 2 * 2;
        fill(rect(left, top, 8, h, 2), linear({SUN, "#e8c890"}), 1, tone(LINEN, -.55), .6);
        line(path("M{} {}v{}", left + pick({1.5, 6.}), top + 1, h * rnd(.2, .5)), WHITE, 2.2);
        put([] { props::flame(0, 0); }, left + 4, top, .42);
    }
}

void lamp(double x, double y, double size) {
    WITH(at(x, y, size / 60)) {
        hoop(0, 4, 4, IRON, 2);
        fill(ell(0, 36, 18, 20), radial({WHITE, LAMPLIGHT, ORANGE}, {.5, .55}, .6));
        line(ell(0, 36, 18, 20) + ell(0, 36, 8, 20) + "M-18 36Q0 42 18 36", DARK_OAK, 1.6);
        form("M-15 21Q-8 16 -4 8H4Q8 16 15 21Z", port::COPPER, 2, .7);
        form(rect(-10, 53, 20, 6, 2), port::COPPER, 1, .7);
    }
}

void torch(double x, double y) {
    spot(x, y - 80, 22, 40, TAR, .45);
    form(rounded(star(x, y, 13, 8, 4), .2), IRON, 2);
    form(taper({{x, y + 24}, {x, y - 26}}, 5, 11), OAK, 2);
    blaze(x, y - 28, 24, 44);
    tube(path("M{} {}q2 14 13 14t13 -14m-13 0v14m-11 -7h22", x - 13, y - 36), IRON, 2.6, .6);
}

void hoard(const Points& crest, double bottom, double light) {
    Points outline = spline(crest, 10);
    outline.push_back({crest.back().x, bottom});
    outline.push_back({crest.front().x, bottom});
    const Box area = measure([&] { fill(poly(outline), WHITE); });
    for (const double width : {44, 26, 12})
        line(curve(crest), "#50140c", width, .13);
    fill(poly(outline), linear({tone(BRASS, light), tone(BRASS, light - .6)}));
    const Points ridge = spline(crest, 4);
    for (double below = 0; below < area.h; below += 5.5) {
        const double r = 4 + (area.y + below) / 190, k = light + .3 - min(below / 150, .62);
        for (double i = rnd(0, 2); i < std::ssize(ridge); i += r * rnd(.4, .9))
            if (const Point p = ridge[static_cast<int>(i)] + Point{0, below + jit(3)}; p.y < bottom && below < 170)
                goldPiece(p, r, k);
    }
    for (int glint = 0; glint < area.w / 70; ++glint)
        if (const Point p = ridge[roll(std::ssize(ridge))] + Point{0, rnd(4, 50)}; p.y < bottom)
            sparkle(p.x, p.y, rnd(3, 7));
}

void looseCoins(Box area, int count) {
    for (int i = 0; i < count; ++i)
        goldPiece(area.centre() + Point{(jit(.25) + jit(.25)) * area.w, jit(area.h / 2)}, 4 + area.y / 190, .1);
}

void teaChest(const View& view, Box front, double depth, Colour c, const std::string& mark) {
    view.shadowUnder(front, depth);
    view.cuboid(front, depth, planks(c, 22, 500));
    line(rect(front.grown(-3)), BRASS, 5);
    dashed(rect(front.grown(-3)), DARK_OAK, 1.8, ".1 9");
    line(rect(front), ink(c), 1);
    const Point centre = front.centre();
    const double size = min(front.h * .36, front.w * 1.1 / std::ssize(mark));
    fill(letters(centre.x, centre.y + size * .36, mark, size), LINEN, .7);
}

void silks(Box box, double r) {
    int row = 0;
    for (double y = box.bottom() - r; y > box.y; y -= r * 1.7, ++row)
        for (double x = box.x + r + row * r; x < box.right() - r * (row + .7); x += r * 2) {
            const Colour c = pick<Colour>({"#d03860", TEAL, PLUM, ORANGE, BLUE, "#e8c040", "#58a848"});
            form(ell(x, y, r), c, r * .25, .8);
            Points spiral;
            for (const double t : steps(20))
                spiral.push_back(Point{x, y} + polar(r * .85 * t, t * 960));
            line(curve(spiral), tone(c, -.6), .9, .8);
        }
}

void cushion(double x, double y, double width, Colour c) {
    spot(x + 4, y - 3, width * .66, width * .14, SHADE, .6);
    WITH(at(x, y, width / 100)) {
        WITH(formed("M-42 -34Q0 -42 42 -34Q46 -20 52 -8Q0 10 -52 -8Q-46 -20 -42 -34Z", c, 7))
            line("M-42 -34L-14 -22M42 -34L14 -22M-50 -9L-16 -17M50 -9L16 -17", tone(c, -.5), 1.5, .6);
        dashed("M-52 -8Q0 2 52 -8", GOLD, 2.5, "3 3");
        fill(lens({-52, -9}, {-57, 6}, 7) + lens({52, -9}, {57, 6}, 7), GOLD, 1, OAK, .8);
    }
}

Thing& hang(Scene& scene, const std::string& id, double x, double y, double size) {
    scene.paint([=] { peg(x, y + 1); });
    return scene.hide(id, x, y, size).hanging();
}

Thing& dangle(Scene& scene, const std::string& id, double x, double from, double y, double size) {
    scene.paint([=] { twine({{x, from}, {x, y + 6}}, 1.6); });
    return scene.hide(id, x, y, size).dangling();
}

} // namespace art::scenes::hollow
