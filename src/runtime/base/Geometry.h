#pragma once

#include <array>
#include <cmath>
#include <optional>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

inline double distance(Point a, Point b) {
    return (a - b).length();
}

/// Includes its left and top edges and excludes the other two. No rectangle contains a NaN point.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect inflated(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A transformation of the plane, perspective included. `a * b` applies `b` first.
struct Matrix {
    /// Row by row; the last row is 0, 0, 1 unless there is perspective.
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    static Matrix translation(double x, double y) { return {{1, 0, x, 0, 1, y, 0, 0, 1}}; }
    static Matrix scaling(double x, double y) { return {{x, 0, 0, 0, y, 0, 0, 0, 1}}; }

    Matrix operator*(const Matrix& other) const;
    Point map(Point point) const;

    /// The box around the mapped corners.
    Rect map(const Rect& rect) const;

    /// Nothing when the plane collapses, as it does at scale 0.
    std::optional<Matrix> inverted() const;

    bool isAffine() const { return m[6] == 0 && m[7] == 0 && m[8] == 1; }
    bool isAxisAligned() const { return isAffine() && m[1] == 0 && m[3] == 0; }
    bool operator==(const Matrix&) const = default;
};

} // namespace rt
