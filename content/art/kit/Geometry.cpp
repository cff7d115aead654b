/*
 * Builds outlines as SVG path text on top of some plane geometry. The shape functions work out
 * points by way of distances, normals and splines, then hand them with a pattern to append(),
 * which fills the holes from left to right. Numbers enter the text through appendNumber(), which
 * rounds them, ignores the locale and refuses infinite or undefined values.
 */
#include "kit/Drawing.h"

#include <charconv>
#include <cstring>

namespace art {
namespace {

void appendNumber(std::string& out, double value, int decimals) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(abs(value) < 1e9))
        throw std::domain_error("a number in the drawing is infinite or undefined");
    long long unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    // Rounding to whole units first settles sign and digits together. With two decimals, 3.05
    // becomes 305 and prints as 3.05, 3.5 becomes 350 and stops after the 5, and -0.004 becomes 0
    // and loses its minus.
    const long long scaled = std::llround(abs(value) * static_cast<double>(unit));
    char text[32];
    char* end = text;
    if (value < 0 && scaled != 0)
        *end++ = '-';
    end = std::to_chars(end, text + 20, scaled / unit).ptr;
    if (long long rest = scaled % unit) {
        *end++ = '.';
        for (unit /= 10; rest != 0; rest %= unit, unit /= 10)
            *end++ = static_cast<char>('0' + rest / unit);
    }
    out.append(text, end);
}

Point catmullRom(Point a, Point b, Point c, Point d, double t) {
    // At t = 0 this is b and at t = 1 it is c; a and d only set the direction in which the curve
    // passes through them.
    return b + (c - a + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (.5 * t);
}

/// The point at that index, going round a closed run and stopping at the ends of an open one.
Point neighbour(const Points& points, int index, bool close) {
    const int n = static_cast<int>(points.size());
    // With four points, index -1 gives the last one in a closed run and the first in an open one.
    // The run must not be empty, and a closed index may not go below -n.
    return points[close ? (index + n) % n : clamp(index, 0, n - 1)];
}

Point unitNormal(Point a, Point b) {
    const double length = dist(a, b);
    // With y running down, this points to the right-hand side of the way from a to b. Coinciding
    // points have no direction and give zero.
    return length == 0 ? Point{} : Point{a.y - b.y, b.x - a.x} * (1 / length);
}

} // namespace

void append(std::string& out, const char* pattern, std::initializer_list<double> numbers, int decimals) {
    const char* rest = pattern;
    for (const double number : numbers) {
        const char* hole = std::strstr(rest, "{}");
        // A mismatch throws after the earlier holes have been filled, so `out` may then hold part
        // of the pattern.
        if (!hole)
            throw std::invalid_argument(std::string("too many numbers for ") + pattern);
        out.append(rest, hole);
        appendNumber(out, number, decimals);
        rest = hole + 2;
    }
    if (std::strstr(rest, "{}"))
        throw std::invalid_argument(std::string("too few numbers for ") + pattern);
    out += rest;
}

double dist(Point a, Point b) {
    const Point d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

double bearing(Point a, Point b) {
    return std::atan2(b.y - a.y, b.x - a.x) * 180 / PI;
}

Point polar(double distance, double angle) {
    return Point{std::cos(radians(angle)), std::sin(radians(angle))} * distance;
}

bool inside(Point p, const Points& outline) {
    bool within = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counts the edges crossed by a ray to the right; an odd number means inside. Comparing
        // with > at both ends counts a shared corner once and passes over level edges, which would
        // divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            within = !within;
    }
    return within;
}

std::vector<double> steps(int n) {
    std::vector<double> result{0};
    for (int i = 1; i <= n; ++i)
        result.push_back(static_cast<double>(i) / n);
    return result;
}

std::vector<double> range(double from, double to, double step) {
    if (step == 0)
        throw std::invalid_argument("a range with a step of 0");
    std::vector<double> result;
    // Counting in steps makes a negative step work: 3 to 0 by -1 gives 3, 2, 1. A step in the
    // wrong direction gives nothing. The tolerance keeps rounding from adding a value that is in
    // effect `to`.
    for (int i = 0; (to - from) / step - i > 1e-9; ++i)
        result.push_back(from + i * step);
    return result;
}

Points ring(double x, double y, double rx, double ry, int n, double wobble) {
    Points result;
    for (int i = 0; i < n; ++i) {
        const Point p = polar(1 + (wobble != 0 ? jit(wobble) : 0), 360. * i / n);
        result.push_back({x + rx * p.x, y + ry * p.y});
    }
    return result;
}

Points star(double x, double y, double outer, double inner, int n) {
    Points result;
    // Even corners are outer, odd ones inner. For five points they lie 36 degrees apart, and -90
    // puts the first at the top.
    for (int i = 0; i < 2 * n; ++i)
        result.push_back(Point{x, y} + polar(i % 2 ? inner : outer, 180. * i / n - 90));
    return result;
}

Points spline(const Points& through, double gap, bool close) {
    Points result;
    const int spans = static_cast<int>(through.size()) - (close ? 0 : 1);
    for (int i = 0; i < spans; ++i) {
        const auto p = [&](int offset) { return neighbour(through, i + offset, close); };
        // Points 20 apart with a gap of 6 give 3 pieces. At least one is kept, so that points
        // closer than the gap still appear.
        const long n = max(1L, std::lround(dist(p(0), p(1)) / gap));
        for (long k = 0; k < n; ++k)
            result.push_back(catmullRom(p(-1), p(0), p(1), p(2), static_cast<double>(k) / static_cast<double>(n)));
    }
    // Each span leaves its end to the next one, so the last point of an open run has to be added.
    if (!close && !through.empty())
        result.push_back(through.back());
    return result;
}

Path fillIn(const char* pattern, std::initializer_list<double> numbers) {
    Path d;
    d.reserve(std::strlen(pattern) + 5 * numbers.size());
    append(d, pattern, numbers);
    return d;
}

Path poly(const Points& corners, bool close) {
    Path d;
    d.reserve(14 * corners.size());
    for (const Point p : corners)
        append(d, d.empty() ? "M{} {}" : "L{} {}", {p.x, p.y});
    if (close && !d.empty())
        d += 'Z';
    return d;
}

Path curve(const Points& through, bool close) {
    if (through.empty())
        return {};
    Path d = path("M{} {}", through[0].x, through[0].y);
    const int spans = static_cast<int>(through.size()) - (close ? 0 : 1);
    for (int i = 0; i < spans; ++i) {
        const auto p = [&](int offset) { return neighbour(through, i + offset, close); };
        // A sixth of the line between the neighbours gives the same curve that spline() samples.
        // For 0, 30 and 60 on a line, the first span has controls at 5 and 20, as the missing
        // neighbour before 0 is 0 itself.
        const Point out = p(0) + (p(1) - p(-1)) * (1. / 6), in = p(1) - (p(2) - p(0)) * (1. / 6);
        append(d, "C{} {} {} {} {} {}", {out.x, out.y, in.x, in.y, p(1).x, p(1).y});
    }
    return close ? d + 'Z' : d;
}

Path segment(Point a, Point b) {
    return path("M{} {}L{} {}", a.x, a.y, b.x, b.y);
}

Path ell(double x, double y, double rx, double ry) {
    // Rounded first: a diameter that rounds to less than twice the radius would bulge the arcs.
    rx = std::round(abs(rx) * 100) / 100;
    ry = ry == 0 ? rx : abs(ry);
    // Two half turns, because SVG draws nothing for an arc that ends where it starts.
    return path("M{} {}a{} {} 0 1 1 {} 0a{} {} 0 1 1 {} 0Z", x - rx, y, rx, ry, 2 * rx, rx, ry, -2 * rx);
}

Path ell(Point centre, double rx, double ry) {
    return ell(centre.x, centre.y, rx, ry);
}

Path dots(const Points& centres, double r) {
    Path d;
    for (const Point p : centres)
        d += ell(p, r);
    return d;
}

Path rect(double x, double y, double w, double h, double r) {
    if (r <= 0)
        return path("M{} {}h{}v{}h{}Z", x, y, w, h, -w);
    // Corners may not overlap: in a box of 40 by 10, a radius of 8 is cut to 5 and the upright
    // edges shrink to nothing.
    r = min({r, abs(w) / 2, abs(h) / 2});
    return path("M{} {}h{}q{} 0 {} {}v{}q0 {} {} {}h{}q{} 0 {} {}v{}q0 {} {} {}Z", x + r, y, w - 2 * r, r, r, r,
                h - 2 * r, r, -r, r, 2 * r - w, -r, -r, -r, 2 * r - h, -r, r, -r);
}

Path rect(Box box, double r) {
    return rect(box.x, box.y, box.w, box.h, r);
}

Path rounded(const Points& corners, double amount) {
    Path d;
    for (int i = 0; i < static_cast<int>(corners.size()); ++i) {
        const Point p = corners[i];
        // The cuts start at this share of each edge. At .5 they meet in the middle and no straight
        // part is left; at .15 the middle 70 percent stays straight.
        const Point a = lerp(p, neighbour(corners, i - 1, true), amount);
        const Point b = lerp(p, neighbour(corners, i + 1, true), amount);
        append(d, i ? "L{} {}Q{} {} {} {}" : "M{} {}Q{} {} {} {}", {a.x, a.y, p.x, p.y, b.x, b.y});
    }
    return d.empty() ? d : d + 'Z';
}

Path lens(Point a, Point b, double width, double bend) {
    const Point normal = unitNormal(a, b), belly = lerp(a, b, .45);
    // A quadratic curve goes half as far out as its control point, so a width of 6 without bend
    // puts the sides 3 from the line and makes the shape 6 across.
    const Point p = belly + normal * (bend + width), q = belly + normal * (bend - width);
    return path("M{} {}Q{} {} {} {}Q{} {} {} {}Z", a.x, a.y, p.x, p.y, b.x, b.y, q.x, q.y, a.x, a.y);
}

Path taper(const Points& through, double startWidth, double endWidth) {
    const Points spine = spline(through, 3);
    const int last = static_cast<int>(spine.size()) - 1;
    // A width needs a direction to stand across, so fewer than two points give no outline.
    if (last < 1)
        return {};
    const auto side = [&](int i, double sign) {
        // Taking the direction from both neighbours turns the edge evenly at a bend. At the ends,
        // neighbour() repeats the point itself and the one remaining edge decides.
        const Point normal = unitNormal(neighbour(spine, i - 1, false), neighbour(spine, i + 1, false));
        return spine[i] + normal * (sign * lerp(startWidth, endWidth, static_cast<double>(i) / last) / 2);
    };
    Path d;
    for (int i = 0; i <= last; ++i)
        append(d, i ? "L{} {}" : "M{} {}", {side(i, -1).x, side(i, -1).y});
    // The two sides lie one width apart, so half of it as radius makes a round cap. The outline
    // runs out along the left side, round this cap and back along the right; an end width of 0
    // gives a sharp tip.
    append(d, "A{} {} 0 0 1 {} {}", {endWidth / 2, endWidth / 2, side(last, 1).x, side(last, 1).y});
    for (int i = last - 1; i >= 0; --i)
        append(d, "L{} {}", {side(i, 1).x, side(i, 1).y});
    append(d, "A{} {} 0 0 1 {} {}Z", {startWidth / 2, startWidth / 2, side(0, -1).x, side(0, -1).y});
    return d;
}

} // namespace art
