/*
 * Rectangle and matrix arithmetic for placing things on a plane. Mapping takes a short path for
 * matrices without perspective and another for those without rotation or skew, both chosen by
 * exact comparison of entries, so the inverse takes care to stay recognisable as affine.
 */
#include "runtime/base/Geometry.h"

#include <algorithm>

namespace rt {

// Rectangles that do not meet give size 0, never a negative one: spans 0 to 10 and 20 to 30 give
// left 20 and width max(0, 10 - 20) = 0.
Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

// A rectangle of size 0 still counts as a point, which Matrix::map relies on to grow its box
// corner by corner.
Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::operator*(const Matrix& other) const {
    Matrix product;
    for (int row = 0; row < 9; row += 3)
        for (int column = 0; column < 3; ++column)
            product.m[row + column] =
                m[row] * other.m[column] + m[row + 1] * other.m[3 + column] + m[row + 2] * other.m[6 + column];
    return product;
}

Point Matrix::map(Point point) const {
    const Point mapped{m[0] * point.x + m[1] * point.y + m[2], m[3] * point.x + m[4] * point.y + m[5]};
    if (isAffine())
        return mapped;
    const double depth = m[6] * point.x + m[7] * point.y + m[8];
    return {mapped.x / depth, mapped.y / depth};
}

Rect Matrix::map(const Rect& rect) const {
    const Point first = map(rect.topLeft());
    if (isAxisAligned()) {
        // Multiplied rather than subtracted, so that a size does not depend on where the object stands.
        const double width = rect.width * m[0];
        const double height = rect.height * m[4];
        // A negative factor mirrors: width 10 at factor -2 gives -20, so the left edge moves 20 to
        // the left and the width becomes 20.
        return {first.x + std::min(width, 0.0), first.y + std::min(height, 0.0), std::abs(width), std::abs(height)};
    }
    Rect box{first.x, first.y, 0, 0};
    for (const Point corner : {Point{rect.right(), rect.y}, {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}}) {
        const Point mapped = map(corner);
        box = box.united({mapped.x, mapped.y, 0, 0});
    }
    return box;
}

std::optional<Matrix> Matrix::inverted() const {
    Matrix inverse{{m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
                    m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
                    m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]}};
    // Reuses the first column of cofactors computed above; dividing them all by this determinant
    // gives the inverse.
    const double determinant = m[0] * inverse.m[0] + m[1] * inverse.m[3] + m[2] * inverse.m[6];
    // Refuses zero, and also infinite, NaN and denormal values, by which a division would give
    // useless entries.
    if (!std::isnormal(determinant))
        return std::nullopt;
    for (double& entry : inverse.m)
        entry /= determinant;
    if (isAffine())
        inverse.m[8] = 1;
    return inverse;
}

} // namespace rt
