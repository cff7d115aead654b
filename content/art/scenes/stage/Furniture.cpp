/*
 * Turns boxes given at picture scale into furniture seen in one-point perspective, and draws loose
 * wood, cloth, rope and iron to go with it. Patch helpers describe the sides of a box in space,
 * and seen() projects them; behind() does the sum for single points, so flat strokes such as table
 * legs meet the projected faces. cuboid() is the body of the table, shelf, cabinet, drawers and
 * crate, which paint their shadow before it and their fittings after. The free functions know
 * nothing of View and work in plain picture coordinates.
 */
#include "scenes/stage/Furniture.h"

#include "kit/Kit.h"

namespace art::scenes {
namespace {

// Distance from the eye to depth 0, where things keep their given size: depth 900 halves them and
// -600 trebles them. Depths must stay above -900, where the scale in behind() divides by zero.
constexpr double FOCAL = 900;
/// How far a room's sides come forward, which is enough to fill the picture round a back wall a third its size.
constexpr double ROOM_LENGTH = 600;

Patch leftSide(Box b, double near, double far) {
    return quad(View::vec(b.x, b.bottom(), far), View::vec(b.x, b.bottom(), near), View::vec(b.x, b.y, near),
                View::vec(b.x, b.y, far));
}

Patch rightSide(Box b, double near, double far) {
    // Swapping near and far reverses the order of the corners, so this side too reads from left to
    // right when seen from outside the box.
    return leftSide({b.right(), b.y, 0, b.h}, far, near);
}

Patch topSide(Box b, double near, double far) {
    return quad(View::vec(b.x, b.y, near), View::vec(b.right(), b.y, near), View::vec(b.right(), b.y, far),
                View::vec(b.x, b.y, far));
}

Patch underside(Box b, double near, double far) {
    return topSide({b.x, b.bottom(), b.w, 0}, far, near);
}

// Expects the board to run along x from 0 and to be centred on y 0. Streaks can pass both ends, so
// callers draw this inside formed(). Boards up to 114 long get no knot, and up to 304 one.
void woodGrain(double length, double width, Colour c) {
    for (int streak = 0; streak < length * width / 260; ++streak) {
        const Point from{rnd(-20, length), jit(width * .46)};
        fill(lens(from, from + Point{rnd(25, 110), jit(1)}, rnd(.8, 1.8), jit(2)), tone(c, pick({-.6, -.6, .5})), .4);
    }
    for (int knot = 0; knot < length / 190 - .6; ++knot) {
        const Point p{rnd(0, length), jit(width * .25)};
        line(ell(p, 7, 2.8), tone(c, -.6), .9, .6);
        fill(ell(p, 3, 1.3), tone(c, -.75), .8);
    }
}

} // namespace

Point View::behind(Point p, double depth) const {
    return lerp(vanishing, p, FOCAL / (FOCAL + depth));
}

Scope View::seen() const {
    return seenBy(perspective({vanishing.x, FOCAL, -vanishing.y}, FOCAL, vanishing));
}

Patch View::face(Box box, double depth) {
    return wall(vec(box.x, box.bottom(), depth), vec(box.right(), box.bottom(), depth), box.h);
}

void View::cuboid(Box front, double depth, const Material& material, const Material& lid) const {
    WITH(seen()) {
        // Only sides that the eye can see are painted, and a box that straddles the vanishing
        // point shows neither left nor right. The front goes last and covers the seams.
        if (front.x > vanishing.x)
            material(leftSide(front, 0, depth).litAs(-.18));
        if (front.right() < vanishing.x)
            material(rightSide(front, 0, depth).litAs(-.42));
        if (front.y > vanishing.y)
            (lid ? lid : material)(topSide(front, 0, depth).litAs(.24));
        if (front.bottom() < vanishing.y)
            (lid ? lid : material)(underside(front, 0, depth).litAs(-.55));
        material(face(front).litAs(-.04));
    }
}

void View::room(Box back, const Material& walls, const Material& floor, const Material& ceiling) const {
    WITH(seen()) {
        (ceiling ? ceiling : walls)(topSide(back, 0, -ROOM_LENGTH).transposed().litAs(-.45));
        // A negative far depth brings the side towards the viewer and reverses its corners, so the
        // helpers made for the outside of a box give the inside of a room.
        floor(underside(back, 0, -ROOM_LENGTH).transposed().litAs(.05));
        walls(leftSide(back, 0, -ROOM_LENGTH).litAs(-.26));
        walls(rightSide(back, 0, -ROOM_LENGTH).litAs(-.14));
        walls(face(back).litAs(0));
    }
    Path corners = rect(back);
    for (const Point corner :
         Points{{back.x, back.y}, {back.right(), back.y}, {back.x, back.bottom()}, {back.right(), back.bottom()}})
        corners += segment(corner, behind(corner, -ROOM_LENGTH));
    // The strokes narrow and pile up into a soft shade: along the corner itself all six overlap,
    // to 1 - .94^6 = .31.
    for (const double width : {70, 52, 36, 22, 12, 5})
        line(corners, SHADE, width, .06);
}

void View::shadowUnder(Box front, double depth, double opacity) const {
    const Point a{front.x, front.bottom()}, b{front.right(), front.bottom()};
    // Six outlines grow more to the right than to the left, so the shadow leans right. Where all
    // overlap they come close to the opacity asked for: .4 gives .08 each, and 1 - .92^6 = .39.
    for (const double out : {0, 3, 6, 10, 15, 21})
        fill(rounded({a + Point{-out * .6, out * .5}, b + Point{out * 1.3, out * .5},
                      behind(b, depth) + Point{out * 1.3, -out * .2}, behind(a, depth) - Point{out * .6, out * .2}},
                     .1),
             SHADE, opacity / 5);
}

void View::table(Box front, double depth, Colour c) const {
    const double leg = clamp(front.w * .06, 9., 22.), top = clamp(front.h * .1, 7., 15.);
    shadowUnder(front, depth, .4);
    // Far legs come first so that the near ones overlap them. They are drawn flat, so their
    // thickness is scaled by hand: a table 330 wide and 150 deep has legs of 19.8, and at depth
    // 130.2 they shrink to 17.3.
    for (const double away : {depth - leg, 6.})
        for (const double x : {front.x + leg * 1.2, front.right() - leg * 1.2})
            timber(behind({x, front.y + top}, away), behind({x, front.bottom()}, away), leg * FOCAL / (FOCAL + away),
                   tone(c, away > 6 ? -.55 : -.2));
    timber({front.x + leg * .6, front.y + top * 1.6}, {front.right() - leg * .6, front.y + top * 1.6}, top * 1.5,
           tone(c, -.45));
    cuboid({front.x, front.y, front.w, top}, depth, planks(c, 30, 500));
    line(path("M{} {}h{}", front.x, front.y, front.w), tone(c, .7), 1.5, .8);
}

void View::shelf(double x, double y, double width, double depth, Colour c) const {
    const Point a = behind({x, y + 9}, depth), b = behind({x + width, y + 9}, depth);
    fill(rect(a.x, a.y, b.x - a.x + 4, 34), linear({{0, SHADE, .55}, {1, SHADE, 0}}));
    for (const double share : {.14, .86})
        WITH(at(lerp(x, x + width, share), y + 8))
            form("M-5 0H5V14Q4 26 0 30Q-4 26 -5 14Z", tone(c, -.3), 2, .8);
    cuboid({x, y, width, 9}, depth, planks(c, 30, 600));
    line(path("M{} {}h{}", x, y, width), tone(c, .7), 1.3, .8);
}

void View::cabinet(Box front, double depth, int rows, Colour c) const {
    shadowUnder(front, depth);
    cuboid(front, depth, boards(c, 30));
    // The solid front is painted over as a dark hollow, with the back wall drawn at full depth;
    // the clip keeps the inside within the front.
    WITH(clipped(rect(front)), seen()) {
        fill(rect(front), tone(c, -.6));
        boards(c, 28)(face(front, depth).litAs(-.72));
        for (int row = 0; row < rows; ++row) {
            const Box cell{front.x, front.y + front.h * row / rows, front.w, front.h / rows};
            WITH(clipped(rect(cell))) {
                // A board shows its upper face only below eye level. With the eye at 220 and cells
                // ending at 185, 266, 347 and 428, the first board shows none.
                if (cell.bottom() > vanishing.y)
                    painted(c)(underside({cell.x, cell.y, cell.w, cell.h - 4}, 0, depth).litAs(-.1));
                fill(rect(cell), linear({{0, SHADE, .6}, {.5, SHADE, 0}}));
            }
        }
    }
    for (const double t : steps(rows))
        timber({front.x, front.y + front.h * t}, {front.right(), front.y + front.h * t}, 9, tone(c, .15));
    for (const double x : {front.x, front.right()})
        timber({x, front.y - 4}, {x, front.bottom() + 5}, 13, c);
}

void View::drawers(Box front, double depth, int rows, Colour c) const {
    shadowUnder(front, depth);
    cuboid(front, depth, planks(tone(c, -.15), 30, 500));
    // Drawers start 11 down, clear of the top slab that is 7 thick, and have gaps of 6. The last
    // ends at 11 + (h - 16) - 6 = h - 11, which leaves the same 11 at the bottom.
    const double pitch = (front.h - 16) / rows;
    for (int row = 0; row < rows; ++row) {
        const Box drawer{front.x + 9, front.y + 11 + row * pitch, front.w - 18, pitch - 6};
        WITH(formed(rect(drawer, 3), c, 2.5), at(drawer.x, drawer.centre().y))
            woodGrain(drawer.w, drawer.h, c);
        for (const double share : {.25, .75})
            ball(drawer.x + drawer.w * share, drawer.centre().y, 4, BRASS);
    }
    cuboid({front.x - 5, front.y, front.w + 10, 7}, depth, planks(c, 30, 500));
}

void View::crate(Box front, double depth, Colour c) const {
    const double batten = clamp(min(front.w, front.h) * .13, 6., 16.);
    // This is the centre line of the frame, so battens drawn along it end flush with the front.
    const Box in = front.grown(-batten / 2);
    shadowUnder(front, depth);
    cuboid(front, depth, planks(tone(c, -.1), batten * 1.7, 500));
    line(rect(front.grown(-batten)), SHADE, 6, .25);
    timber({in.x + 2, in.bottom() - 2}, {in.right() - 2, in.y + 2}, batten * .9, c);
    for (const double x : {in.x, in.right()})
        timber({x, front.y}, {x, front.bottom()}, batten, tone(c, .06));
    for (const double y : {in.y, in.bottom()}) {
        timber({front.x, y}, {front.right(), y}, batten, tone(c, .14));
        fill(dots({{in.x, y}, {in.right(), y}}, 1.6), IRON);
    }
}

void View::rug(double x, double y, double width, double depth, Colour c, Colour border) const {
    WITH(seen()) {
        const Patch p = topSide({x, y, width, 0}, 0, depth);
        // The near edge is v 0, so a v of -10 / depth carries the fringe 10 towards the viewer.
        // The cloth goes over its inner ends.
        for (const double u : steps(static_cast<int>(width / 6)))
            line(segment(p(u, 0), p(u + jit(.004), -10 / depth)), BONE, 1.5, .8);
        fill(p.cell(), c, 1, ink(c), 1.5);
        fill(p.cell(.03, .05, .97, .95), border, 1, GOLD, 1.5);
        fill(p.cell(.1, .17, .9, .83), c, 1, GOLD, 1.5);
        for (const double u : range(.08, .95, .06))
            for (const double v : {.11, .89})
                fill(poly({p(u - .018, v), p(u, v + .04), p(u + .018, v), p(u, v - .04)}), PAPER, .8);
        fill(poly({p(.25, .5), p(.5, .76), p(.75, .5), p(.5, .24)}), border, 1, GOLD, 1.5);
    }
}

void timber(Point a, Point b, double width, Colour c) {
    // A post from {244, 220} to {244, 456} has 0 < 236, so its ends swap and it runs upwards,
    // which turns its own upper edge to the left.
    if (b.x - a.x < (b.y - a.y))
        std::swap(a, b);
    const double length = dist(a, b);
    WITH(at(a, 1, bearing(a, b)), formed(rect(0, -width / 2, length, width, 1.5), c, min(3., width * .14), .8))
        woodGrain(length, width, c);
}

void spar(Point a, Point b, double width, Colour c) {
    // The lit side is the upper or the left one, whichever way round the ends are given.
    if (b.x - a.x < (b.y - a.y))
        std::swap(a, b);
    const double length = dist(a, b);
    const Paint round =
        linear({{0, tone(c, .1)}, {.22, tone(c, .45)}, {.5, c}, {.86, tone(c, -.6)}, {1, tone(c, -.4)}});
    WITH(at(a, 1, bearing(a, b)), formed(rect(0, -width / 2, length, width, min(6., width * .3)), c, 0, .9, round))
        woodGrain(length, width, c);
}

void lashing(Point centre, double width, double angle, int turns) {
    WITH(at(centre, 1, angle - 90))
        for (int turn = 0; turn < turns; ++turn) {
            // The pitch equals the rope's thickness, so the turns touch: four lie at -9.2, -4.6, 0
            // and 4.6.
            const double y = (turn - turns / 2.) * 4.6;
            rope({{-width / 2 - 1, y}, {0, y + 3}, {width / 2 + 1, y + 1}}, 4.6);
        }
}

void cask(double x, double y, double width, double height, Colour c) {
    // belly is a control point, not the edge: the curve passes halfway between it and r, at (.41 +
    // .59) / 2 = .5 of the width, so width is the true widest measure.
    const double r = width * .41, belly = width * .59, lid = width * .13, h = height;
    spot(x + width * .12, y - lid * .3, width * .72, lid * 1.9, SHADE, .6);
    WITH(at(x, y - lid)) {
        const double top = lid - h;
        const Path body = path("M{} {}Q{} {} {} 0A{} {} 0 0 0 {} 0Q{} {} {} {}Z", -r, top, -belly, top / 2, -r, r, lid,
                               r, belly, top / 2, r, top);
        WITH(formed(body, c, width * .09)) {
            for (const double angle : range(0, 180, 22.5)) {
                // Equal angles seen from the side give narrower staves towards the edges: the
                // first covers .08 of r, the one that ends in the middle .38.
                const double k = -std::cos(radians(angle)), next = -std::cos(radians(angle + 22.5));
                fill(path("M{} {}Q{} {} {} {}H{}Q{} {} {} {}Z", r * k, top, belly * k, top / 2, r * k * .97, lid,
                          r * next * .97, belly * next, top / 2, r * next, top),
                     tone(c, jit(.1) + .1 - k * .22 - k * k * .2), 1, tone(c, -.7), 1);
            }
            WITH(at(0, top, 1, 90))
                woodGrain(h, width, c);
            for (const double t : {.1, .28, .7, .9})
                tube(path("M{} {}Q0 {} {} {}", -width / 2, top * t - 2, top * t + lid * 2, width / 2, top * t - 2),
                     "#6a7084", width * .05, .7, BUTT);
        }
        fill(ell(0, top, r, lid), tone(c, .25), 1, ink(c), 1.2);
        WITH(formed(ell(0, top + .5, r * .88, lid * .78), tone(c, .05), 0, .7))
            for (const double k : {-.5, 0., .5})
                line(path("M{} {}l{} {}", r * k - 6, top + lid, 12, -2 * lid), tone(c, -.6), 1);
    }
}

void drape(const Points& left, const Points& right, Colour c, int folds) {
    // Gives the line down the cloth at share t across it. left and right are paired by index, so
    // right needs at least as many points as left.
    const auto thread = [&](double t) {
        Points points;
        for (std::size_t i = 0; i < left.size(); ++i)
            points.push_back(lerp(left[i], right[i], t));
        return spline(points, 14);
    };
    const auto strip = [&](double from, double to, double hem) {
        Points outline = thread(from), back = thread(to);
        outline.push_back(lerp(outline.back(), back.back(), .5) + Point{0, hem});
        outline.insert(outline.end(), back.rbegin(), back.rend());
        return poly(outline);
    };
    line(strip(0, 1, 0), ink(c), 2);
    for (int fold = 0; fold < folds; ++fold) {
        const double from = 1. * fold / folds, step = 1. / folds, k = jit(.08);
        fill(strip(from, from + step, 3), tone(c, k - .4), 1, tone(c, -.55), .8);
        // Each paler strip lies within the last: the first covers .04 to .92 of the fold, the
        // fifth .236 to .444, which sets the highlight left of the middle.
        for (const double in : {.0, .07, .14, .21, .28})
            fill(strip(from + step * (.04 + in * .7), from + step * (.92 - in * 1.7), 4), tone(c, k - .2 + in * 1.5));
    }
}

void netting(const Points& corners, double mesh, Colour c, double sag) {
    const auto knot = [&](double u, double v) {
        // Corners go round from top left, so the lower edge runs from 3 to 2. The sides stay put
        // and the middle hangs: a sag of 14 drops it about 8.4 at the top and 18.2 at the bottom.
        return lerp(lerp(corners[0], corners[1], u), lerp(corners[3], corners[2], u), v) +
               Point{std::sin(v * 9 + u * 4) * 2, sag * std::sin(PI * u) * (.6 + v * .7)};
    };
    const int columns = max(2., dist(corners[0], corners[1]) / mesh),
              rows = max(2., dist(corners[0], corners[3]) / mesh * 1.6);
    Path cords;
    for (int row = 0; row < rows; ++row) {
        // Neighbouring rows start on opposite phases, so the low points of one meet the high
        // points of the next and close the diamonds.
        Points zigzag;
        for (int i = 0; i <= 2 * columns; ++i)
            zigzag.push_back(knot(i / (2. * columns), (row + (i + row) % 2) / (1. * rows)));
        cords += poly(zigzag, false);
    }
    WITH(at(1.5, 2.5))
        line(cords, SHADE, 2, .3);
    line(cords, tone(c, -.55), 2.2);
    line(cords, c, 1.1);
    rope({knot(0, 0), knot(.25, 0), knot(.5, 0), knot(.75, 0), knot(1, 0)}, 4, c);
}

void chain(Point a, Point b, double link, Colour c, double sag) {
    const Points joints = spline({a, lerp(a, b, .5) + Point{0, sag}, b}, link);
    // Face-on links are painted first and edge-on ones over them. A face-on link is 1.3 times the
    // joint spacing, so it reaches into its neighbours.
    for (const std::size_t first : {1, 2})
        for (std::size_t i = first; i < joints.size(); i += 2)
            WITH(at(lerp(joints[i - 1], joints[i], .5), link / 10, bearing(joints[i - 1], joints[i])))
                tube(first == 1 ? rect(-6.5, -3.6, 13, 7.2, 3.6) : "M-6 0H6", c, 2.6, .7);
}

void window(const Path& opening, const Draw& outside, Colour frame, double width) {
    line(opening, SHADE, width + 14, .22);
    WITH(clipped(opening))
        outside();
    // The frame goes last to cover the clipped edge of the view; 7 of the shade remains visible
    // round it.
    tube(opening, frame, width);
}

Path archway(Box box) {
    // The curve is a half circle, so a box 232 wide turns into its arch 116 below the top. The box
    // must be at least half as high as it is wide.
    const double r = box.w / 2;
    return path("M{} {}V{}a{} {} 0 0 1 {} 0V{}Z", box.x, box.bottom(), box.y + r, r, r, box.w, box.bottom());
}

} // namespace art::scenes
