/*
 * Draws the ground of a map and the things standing on it. Outlines start as a few corners that
 * shoreline smooths; inland shrinks the result, and sands, meadow and cliff fill such outlines,
 * with later calls painting over earlier ones. Crowd works in two stages: figures and reserved
 * areas are collected first, and nothing appears until draw sorts the figures and paints them.
 * Areas must be reserved before scatter is called, because they only turn away feet chosen
 * afterwards. Much of the detail is random, so adding or reordering random calls can change what
 * follows.
 */
#include "HOmapa1/Scenery.h"

#include "kit/Nature.h"

#include <stdexcept>

namespace art::scenery {
namespace {

Points times(Points points, double factor) {
    for (Point& p : points)
        p = p * factor;
    return points;
}

// The list must hold at least one point, because minmax is undefined on an empty range. Points
// (10, 5) and (40, 25) give {10, 5, 30, 20}.
Box boundsOf(const Points& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

// The catalogue is built on the first call and kept for the whole run, so the returned reference
// stays valid. Names are compared exactly, and only sprites count.
const Picture& listed(const std::string& name) {
    static const Catalogue catalogue = listEverything();
    for (const Picture& picture : catalogue.pictures)
        for (const Picture::Name& known : picture.names)
            if (known.library == "objects" && known.name == name && picture.kind == Picture::Kind::SPRITE)
                return picture;
    throw std::invalid_argument("\"objects\" has no sprite " + name);
}

} // namespace

// The lookup waits until the result is drawn, so an unknown name throws then and not here. A scale
// of -.5 becomes (-.5, .5): mirrored, but still upright.
Draw model(const std::string& name, double scale) {
    return [=] {
        WITH(scaled(scale, abs(scale))) {
            listed(name).draw(0);
        }
    };
}

// Places the figure without asking isFree, so it may overlap others. Its room still counts against
// later scattering.
void Crowd::add(Point foot, Draw draw, double room) {
    _figures.push_back({foot, std::move(draw), room});
}

void Crowd::reserve(Box area) {
    _reserved.push_back(area);
}

void Crowd::reserve(const Points& line) {
    // The boxes reach 10 above the line but 24 below it, since a figure rises from its foot and
    // would hide a line just behind it.
    for (const Point p : spline(line, 14))
        reserve(Box{p.x - 18, p.y - 10, 36, 34});
}

bool Crowd::isFree(Point foot, double room) const {
    const auto crowds = [=](const Figure& other) {
        // Rooms add up, and vertical distance counts one and a half times. With rooms 20 and 10, a
        // foot 10 across and 20 down is free: hypot(10, 30) is about 31.6, not less than 30.
        return std::hypot(foot.x - other.foot.x, (foot.y - other.foot.y) * 1.5) < room + other.room;
    };
    return std::ranges::none_of(_figures, crowds) && std::ranges::none_of(_reserved, [=](Box area) {
               return area.meets({foot.x, foot.y, 1, 1});
           });
}

void Crowd::scatter(const Points& outline, double room, const std::vector<Draw>& choices, int most) {
    const Box area = boundsOf(outline);
    // Tries random feet in the bounding box and drops those outside or too close. The limit on
    // attempts ends the loop when the outline is full, so fewer than `most` may be added.
    // `choices` must not be empty.
    for (int attempt = 0; attempt < 4000 && most > 0; ++attempt) {
        const Point foot{rnd(area.x, area.right()), rnd(area.y, area.bottom())};
        if (!inside(foot, outline) || !isFree(foot, room))
            continue;
        const Draw choice = choices[roll(static_cast<int>(choices.size()))];
        // The size is drawn once, at capture, so the figure keeps it however often it is drawn.
        // The room does not grow with it.
        add(
            foot, [choice, size = rnd(.85, 1.15)] { put(choice, 0, 0, size); }, room);
        --most;
    }
}

void Crowd::draw() {
    // Lower feet are nearer the viewer and must be painted later. The stable sort keeps figures at
    // equal height in the order they were added.
    std::ranges::stable_sort(_figures, {}, [](const Figure& figure) { return figure.foot.y; });
    for (const Figure& figure : _figures)
        put(figure.draw, figure.foot.x, figure.foot.y);
}

Points shoreline(const Points& corners, double detail) {
    return spline(corners, 7 * detail, true);
}

Points inland(const Points& outline, double distance) {
    Points corners;
    const Points moved = swell(outline, -distance);
    // Thins the outline to roughly 26 corners or somewhat more, so that the jitter makes broad
    // bends. For 100 points the stride is 3 and the last corner is 96; 99 is skipped as too near
    // the first.
    const std::size_t stride = max<std::size_t>(1, moved.size() / 26);
    for (std::size_t i = 0; i + stride / 2 < moved.size(); i += stride)
        corners.push_back(moved[i] + Point{jit(distance / 5), jit(distance / 8)});
    // Reuses the spacing of the given outline, which therefore needs at least two points.
    return spline(corners, dist(outline[0], outline[1]), true);
}

void openSea(Box area, const std::vector<Points>& coasts, double detail) {
    fill(rect(area), radial({"#12a0d4", "#0d8cc6", "#0a6cb0"}, {.42, .5}, .8));
    WITH(clipped(rect(area)), blurred(22 * detail)) {
        // Bands run from wide and dark to narrow and pale. All coasts get one band before the next
        // begins, or one island's wide band would cover a neighbour's pale surf.
        for (const auto& [reach, c] :
             {std::pair<double, Colour>{200, SEA}, {130, "#1cc4d8"}, {76, "#4fe0d8"}, {34, "#b0f5dc"}})
            for (const Points& coast : coasts) {
                // Dividing y by .62 cancels the squeeze for the outline but not for the stroke,
                // which becomes flatter. At detail .6 the widest band reaches 200 * .6 = 120
                // sideways but only about 74 up or down.
                WITH(scaled(1, .62)) {
                    Points stretched = coast;
                    for (Point& p : stretched)
                        p.y /= .62;
                    fill(poly(stretched), c);
                    line(poly(stretched), c, 2 * reach * detail);
                }
            }
    }
    for (int ripple = 0; ripple < area.w * area.h / 2200; ++ripple) {
        const Point p{rnd(area.x, area.right()), rnd(area.y, area.bottom())}, reach{rnd(5, 15), 0};
        fill(lens(p - reach + Point{0, 2}, p + reach + Point{0, 2}, 3, 2), "#0868a8", .18);
        fill(lens(p - reach * .7, p + reach * .7, 1.4, 2), WHITE, rnd(.12, .55));
    }
}

void sands(const Points& coast, double detail) {
    // The outline is enlarged by as much as the drawing is shrunk, so it stays in place while the
    // texture changes size: at detail .6, 60 becomes 100 and is drawn at 60 again. Detail must not
    // be zero.
    WITH(at(0, 0, detail)) {
        beach(times(coast, 1 / detail));
    }
}

void meadow(const Points& edge, double detail) {
    const Points large = times(edge, 1 / detail);
    WITH(at(0, 0, detail)) {
        lawn(boundsOf(large), large);
    }
}

void cliff(const Points& edge, double height, Colour c) {
    for (const double drop : range(0, height, 6))
        WITH(at(0, drop)) {
            fill(poly(edge), tone(c, -.6));
        }
    Points feet;
    for (std::size_t i = 1; i < edge.size(); ++i)
        if (edge[i].x < edge[i - 1].x && (feet.empty() || dist(feet.back(), edge[i]) > height * .42))
            feet.push_back(edge[i]);
    std::ranges::sort(feet, {}, &Point::y);
    // All shadows are laid before the first boulder, so none falls on a neighbour's stone.
    for (const Point foot : feet)
        spot(foot.x + height * .2, foot.y + height * 1.1, height * .8, height * .3, GROUND_SHADOW, .4);
    for (const Point foot : feet) {
        put([=] { boulder(height * rnd(.36, .48), height * rnd(.95, 1.08), tone(c, jit(.12))); }, foot.x,
            foot.y + height);
        if (chance(.5))
            put([=] { boulder(height * .22, height * .28, tone(c, jit(.12))); }, foot.x + jit(9),
                foot.y + height * 1.18);
    }
}

void footpath(const Points& through, double width, Colour c) {
    const Path way = curve(through);
    // Three strokes, each narrower than the last: at width 15 they are 22, 17 and 15, leaving 2.5
    // of verge and 1 of dark edge on either side.
    line(way, mix(c, GRASS, .5), width + 7, .6);
    line(way, tone(c, -.25), width + 2);
    line(way, c, width);
    for (const Point p : spline(through, 5))
        fill(ell(p.x + jit(width * .4), p.y + jit(width * .35), rnd(1, 3.2), rnd(.8, 1.8)), tone(c, pick({-.3, .4})),
             .8);
}

void river(const Points& through, double width) {
    const Path course = curve(through);
    // The shares must fall, as each stroke covers the middle of the one before and leaves only its
    // margins as bank, surf and shallows.
    for (const auto& [share, c] : {std::pair<double, Colour>{1.35, "#3f8a2a"},
                                   {1.18, "#d8b070"},
                                   {1, "#b0f5dc"},
                                   {.85, "#4fe0d8"},
                                   {.5, "#1cc4d8"}})
        line(course, c, width * share);
    for (const Point p : spline(through, 13))
        fill(lens(p + Point{jit(8) - 5, 0}, p + Point{jit(4) + 6, 1}, 1.5, 2), WHITE, .7);
}

void islet(const Points& coast, double detail) {
    sands(coast, detail);
    meadow(inland(coast, 50 * detail), detail);
}

void foam(double radius) {
    spot(0, 2, radius * 1.35, radius * .5, "#b0f5dc", .7);
    dashed(ell(0, 2, radius * 1.15, radius * .38), WHITE, 1.6, "26 9 8 12", .7);
    fill(rounded(ring(0, 0, radius, radius * .27, 16, .16)), "#b0f5f0", .6, WHITE, 2.2);
}

} // namespace art::scenery
