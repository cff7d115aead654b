#pragma once

// Where a drawing lies, worked out without rendering it.

#include "kit/Geometry.h"

namespace art {

/// An affine transform, given by where it takes the unit vectors and the origin.
struct Matrix {
    Point xAxis{1, 0}, yAxis{0, 1}, origin;

    Point operator()(Point p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// First `inner`, then this.
    Matrix operator*(const Matrix& inner) const;
    Matrix inverse() const;
    double largestScale() const;
};

/// A bounding box that starts empty and grows.
struct Extent {
    static constexpr double FAR = 1e8;
    double left = FAR, top = FAR, right = -FAR, bottom = -FAR;

    bool empty() const { return left > right || top > bottom; }
    Box box() const { return empty() ? Box{} : Box{left, top, right - left, bottom - top}; }
    void include(Point p);
    void include(const Extent& other);
    void keepWithin(const Extent& other);
    Extent grown(double margin) const;
    Extent through(const Matrix& matrix) const;
};

/// Throws if the path data is malformed.
Extent extentOf(const Path& d, const Matrix& matrix);

} // namespace art
