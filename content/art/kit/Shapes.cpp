#include "kit/Drawing.h"

namespace art {
namespace {

/// Fills everything but a shifted copy of the outline, which inside that outline leaves a crescent.
std::string crescent(const Path& d, Point shift, Colour c, double opacity) {
    return "<path fill-rule='evenodd' d='M-9000 -9000h18000v18000h-18000zM0 0" + d + "' fill='" + Paint(c).svg +
           path("' fill-opacity='{}' transform='translate({} {})'/>", opacity, shift.x, shift.y);
}

std::string shading(const Path& d, Colour c, double depth) {
    std::string svg;
    if (depth <= 0)
        return svg;
    const Colour shadow = tone(c, -.75), rim = tone(c, .85);
    for (const double k : {.4, .7, 1., 1.3, 1.6})
        svg += crescent(d, Point{-.75, -1} * (depth * k), shadow, .13);
    for (const double k : {.22, .45})
        svg += crescent(d, Point{.8, 1} * (min(depth, 6.) * k), rim, .35);
    return svg;
}

void base(const Path& d, Colour c, double edge, const Paint& paint) {
    if (edge > 0)
        line(d, ink(c), edge * 2);
    fill(d, paint ? paint : linear({tone(c, .22), c, tone(c, -.16)}, {.6, 1}));
}

} // namespace

void form(const Path& d, Colour c, double depth, double edge, const Paint& paint) {
    if (depth <= 0)
        return base(d, c, edge, paint);
    const Scope solid = formed(d, c, depth, edge, paint);
}

Scope formed(const Path& d, Colour c, double depth, double edge, const Paint& paint) {
    base(d, c, edge, paint);
    Drawing& drawing = Drawing::current();
    Scope scope([&drawing, svg = shading(d, c, depth)] { drawing.addShading(svg); });
    drawing.clipGroup(d);
    return scope;
}

void shiny(const Path& d, Colour c, double edge) {
    form(d, c, 1.5, edge, metal(c));
}

void ball(double x, double y, double r, Colour c, double edge) {
    const Paint sphere = radial({{0, tone(c, .7)}, {.4, c}, {.82, tone(c, -.55)}, {1, tone(c, -.25)}}, {.35, .3}, .78);
    fill(ell(x, y, r), sphere, 1, edge > 0 ? ink(c) : NONE, edge);
    fill(ell(x - r * .35, y - r * .42, r * .22, r * .16), WHITE, .75);
}

void ball(Point centre, double r, Colour c, double edge) {
    ball(centre.x, centre.y, r, c, edge);
}

void tube(const Path& d, Colour c, double width, double edge, Cap cap) {
    line(d, ink(c), width + 2 * edge, 1, cap);
    line(d, tone(c, -.42), width, 1, cap);
    WITH(at(-width * .12, -width * .12)) {
        line(d, c, width * .64, 1, cap);
    }
    WITH(at(-width * .22, -width * .22)) {
        line(d, tone(c, .45), width * .22, 1, cap);
    }
}

void hoop(double x, double y, double r, Colour c, double width) {
    tube(ell(x, y, r), c, width);
}

void rope(const Points& through, double width, Colour c) {
    const Points twists = spline(through, width * .72);
    const Paint strand = linear({tone(c, .5), c, tone(c, -.4)});
    const Colour groove = tone(c, -.8);
    line(poly(twists, false), ink(c), width * 1.12);
    for (std::size_t i = 1; i < twists.size(); ++i) {
        WITH(at(lerp(twists[i - 1], twists[i], .5), width / 10, bearing(twists[i - 1], twists[i]))) {
            fill("M-8 4Q-4 -6 7 -5.5Q8 -4 7 -3Q4 6 -7 5.5Z", strand, 1, groove, .9);
        }
    }
}

void gleam(const Path& d, double width, double opacity) {
    line(d, WHITE, width, opacity);
}

void sparkle(double x, double y, double r) {
    // A contour or a shadow would turn the glow into a dark smudge.
    if (!Drawing::current().isFiltering())
        spot(x, y, r, r, SUN, .6);
    fill(poly(star(x, y, r, r * .17, 4)), WHITE);
}

} // namespace art
