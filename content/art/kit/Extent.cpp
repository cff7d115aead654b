/*
 * Works out the bounding box of SVG path data under a matrix, with the matrix and box arithmetic
 * this needs. A walker reads command after command, carries the pen, the subpath's start and the
 * latest control point along, and adds transformed points to the box. Curves and arcs are sampled,
 * so their box can fall slightly short of the true one. An empty box is inside out, so that the
 * first point included sets all four sides.
 */
#include "kit/Extent.h"

#include "kit/Kit.h"

#include <charconv>

namespace art {
namespace {

/// Follows SVG path data and samples its curves.
class PathWalker {
public:
    PathWalker(const Path& d, const Matrix& matrix) : _d(d), _next(d.data()), _matrix(matrix) {}

    Extent walk() {
        char command = 0;
        while (skipGaps()) {
            // Letters sort after digits, signs and points, so anything lower is a number that
            // repeats the last command. After a move it means a line: "M0 0 10 0" reads as M0 0
            // L10 0. Z takes no numbers and would repeat without advancing, so a number after it
            // is an error.
            if (*_next >= 'A')
                command = *_next++;
            else if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (command == 'Z' || command == 'z')
                fail();
            follow(command);
        }
        return _extent;
    }

private:
    [[noreturn]] void fail() const { throw std::invalid_argument("malformed path " + _d.substr(0, 200)); }

    bool skipGaps() {
        // A plus sign is skipped as a gap because from_chars does not accept one in front of a
        // number.
        while (*_next == ' ' || *_next == ',' || *_next == '+' || *_next == '\n')
            ++_next;
        return *_next != 0;
    }

    double number() {
        skipGaps();
        double value = 0;
        const auto [end, error] = std::from_chars(_next, _d.data() + _d.size(), value);
        if (error != std::errc{})
            fail();
        _next = end;
        return value;
    }

    // The braces matter: they guarantee that x is read before y, which function arguments would
    // not.
    Point point(Point base) { return base + Point{number(), number()}; }

    void visit(Point p) { _extent.include(_matrix(p)); }

    void follow(char command) {
        // Clearing the bit of the space character turns a lower-case letter into its capital. A
        // command that changes by this is relative and counts from the pen.
        const char kind = static_cast<char>(command & ~' ');
        const Point base = command == kind ? Point{} : _pen;
        // The last control point mirrored in the pen. Lines, moves and arcs leave the control on
        // the pen, so a smooth curve after them starts without a bend.
        const Point smooth = _pen * 2 - _control;
        Point end;
        switch (kind) {
        case 'M': _control = _start = end = point(base); break;
        case 'L': _control = end = point(base); break;
        case 'H': _control = end = {base.x + number(), _pen.y}; break;
        case 'V': _control = end = {_pen.x, base.y + number()}; break;
        case 'Z': _control = end = _start; break;
        case 'A': _control = end = arc(base); break;
        case 'Q':
        case 'T':
            _control = kind == 'Q' ? point(base) : smooth;
            end = point(base);
            // A quadratic curve equals the cubic whose controls lie two thirds of the way from
            // each end to the single control.
            bezier(lerp(_pen, _control, 2. / 3), lerp(end, _control, 2. / 3), end);
            break;
        case 'C':
        case 'S': {
            const Point first = kind == 'C' ? point(base) : smooth;
            _control = point(base);
            end = point(base);
            bezier(first, _control, end);
            break;
        }
        default: fail();
        }
        // The pen moves last because the curves and arcs above still start from its old place.
        // They leave out their end point, which is added here.
        visit(_pen = end);
    }

    void bezier(Point b, Point c, Point end) {
        const int samples = dist(_pen, b) + dist(c, end) > 30 ? 12 : 4;
        for (int i = 1; i < samples; ++i) {
            const double t = static_cast<double>(i) / samples, s = 1 - t;
            visit(_pen * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + end * (t * t * t));
        }
    }

    // Solved in the space where the ellipse is a unit circle.
    Point arc(Point base) {
        const double rx = abs(number()), ry = abs(number()), tilt = number();
        // Flags are read as ordinary numbers, so the path must keep them apart: "0 1", not "01".
        const bool large = number() != 0, clockwise = number() != 0;
        const Point end = point(base);
        if (rx == 0 || ry == 0 || dist(_pen, end) == 0)
            return end;
        // Centred between the two ends, so that in circle space they lie at half and -half.
        const Matrix fromCircle{polar(rx, tilt), polar(ry, tilt + 90), lerp(_pen, end, .5)};
        const Point half = fromCircle.inverse()(end);
        // A reach above 1 means the radii are too small to span the ends, and the circle grows to
        // fit. From 0 0 to 40 0 with radii of 10, half is 2 long, so the radius becomes 2 and the
        // arc is drawn with 20.
        const double reach = dist({}, half), radius = max(1., reach);
        // Pythagoras gives the centre's distance from the midpoint, as a share of reach. The sign
        // picks one of the two possible centres.
        const double rise = std::sqrt(radius * radius - reach * reach) / reach * (large == clockwise ? -1 : 1);
        const Point centre = Point{-half.y, half.x} * rise;
        const double from = bearing(centre, half * -1);
        // Adding 720 keeps the remainder from going negative. A quarter turn from 0 to 90 gives 90
        // clockwise and -270 the other way.
        const double sweep = std::fmod(bearing(centre, half) - from + 720, 360) - (clockwise ? 0 : 360);
        const int samples = rx + ry > 12 ? 16 : 4;
        for (int i = 1; i < samples; ++i)
            visit(fromCircle(centre + polar(radius, from + sweep * i / samples)));
        return end;
    }

    const Path& _d;
    const char* _next;
    const Matrix& _matrix;
    Point _pen, _start, _control;
    Extent _extent;
};

} // namespace

Matrix Matrix::operator*(const Matrix& inner) const {
    // The axes are directions, so the shift that applying the matrix adds is taken off again.
    return {(*this)(inner.xAxis) - origin, (*this)(inner.yAxis) - origin, (*this)(inner.origin)};
}

Matrix Matrix::inverse() const {
    const double area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A matrix that flattens everything to a line has no inverse; the identity stands in.
    if (area == 0)
        return {};
    Matrix result{Point{yAxis.y, -xAxis.y} * (1 / area), Point{-yAxis.x, xAxis.x} * (1 / area), {}};
    // The result's origin is still zero here, so this applies the turned-back axes alone to the
    // old shift.
    result.origin = result(origin) * -1;
    return result;
}

double Matrix::largestScale() const {
    return max(dist({}, xAxis), dist({}, yAxis));
}

void Extent::include(Point p) {
    *this = {min(left, p.x), min(top, p.y), max(right, p.x), max(bottom, p.y)};
}

void Extent::include(const Extent& other) {
    // The corners of an empty extent lie at FAR and -FAR and would stretch this box over
    // everything.
    if (other.empty())
        return;
    include(Point{other.left, other.top});
    include(Point{other.right, other.bottom});
}

// Boxes that do not overlap leave an empty one: 0 to 10 kept within 20 to 30 gives left 20 and
// right 10.
void Extent::keepWithin(const Extent& other) {
    *this = {max(left, other.left), max(top, other.top), min(right, other.right), min(bottom, other.bottom)};
}

Extent Extent::grown(double margin) const {
    // Without the check, growing could turn an empty box into a real one: left 20 and right 10
    // with a margin of 6 would become 14 to 16.
    return empty() ? Extent{} : Extent{left - margin, top - margin, right + margin, bottom + margin};
}

Extent Extent::through(const Matrix& matrix) const {
    Extent result;
    if (!empty())
        for (const Point corner : {Point{left, top}, {right, top}, {left, bottom}, {right, bottom}})
            result.include(matrix(corner));
    return result;
}

Extent extentOf(const Path& d, const Matrix& matrix) {
    return PathWalker(d, matrix).walk();
}

} // namespace art
