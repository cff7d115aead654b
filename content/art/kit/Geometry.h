#pragma once

// Points, boxes and outlines. x runs right and y down; angles are degrees, clockwise, unless a name says otherwise.

#include <numbers>
#include <string>
#include <vector>

namespace art {

inline constexpr double PI = std::numbers::pi, TAU = 2 * PI;

struct Point {
    double x = 0, y = 0;
};
using Points = std::vector<Point>;

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
constexpr double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
constexpr Point lerp(Point a, Point b, double t) {
    return a + (b - a) * t;
}
constexpr double radians(double degrees) {
    return degrees * PI / 180;
}
double dist(Point a, Point b);
/// The direction from a to b.
double bearing(Point a, Point b);
/// The point at that distance from the origin; angle 0 is to the right, 90 is down.
Point polar(double distance, double angle);
bool inside(Point p, const Points& outline);

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    /// Larger by `margin` on every side, or smaller if it is negative.
    constexpr Box grown(double margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }
    constexpr bool meets(Box b) const { return x < b.right() && b.x < right() && y < b.bottom() && b.y < bottom(); }
};

/// 0, 1/n, ... 1.
std::vector<double> steps(int n);
/// from, from + step, ... stopping short of `to`.
std::vector<double> range(double from, double to, double step = 1);

/// n points clockwise round an ellipse, each pushed in or out by up to the share `wobble`.
Points ring(double x, double y, double rx, double ry, int n, double wobble = 0);
/// The corners of an n-pointed star with one point straight up.
Points star(double x, double y, double outer, double inner, int n);
/// Points about `gap` apart on a smooth curve through the given ones.
Points spline(const Points& through, double gap = 6, bool close = false);

/// SVG path data. Write it as a literal or with the functions below, and join several with +.
using Path = std::string;

Path fillIn(const char* pattern, std::initializer_list<double> numbers);
/// Path data with a number in place of each {}: path("M{} {}h20", x, y).
template <class... Numbers>
Path path(const char* pattern, Numbers... numbers) {
    return fillIn(pattern, {static_cast<double>(numbers)...});
}

Path poly(const Points& corners, bool close = true);
/// A smooth curve through the points.
Path curve(const Points& through, bool close = false);
Path segment(Point a, Point b);
/// An ellipse, or a circle if ry is left out.
Path ell(double x, double y, double rx, double ry = 0);
Path ell(Point centre, double rx, double ry = 0);
/// A small circle at each point: rivets, seeds, polka dots.
Path dots(const Points& centres, double r);
Path rect(double x, double y, double w, double h, double r = 0);
Path rect(Box box, double r = 0);
/// A closed polygon with cut corners; .5 gives a blob, .15 a worn block.
Path rounded(const Points& corners, double amount = .5);
/// A pointed stroke from a to b: a leaf, a lock of hair, a fold, wood grain.
Path lens(Point a, Point b, double width, double bend = 0);
/// The outline of a stroke through the points that changes width along the way: a tail, a horn, a limb.
Path taper(const Points& through, double startWidth, double endWidth);

} // namespace art
