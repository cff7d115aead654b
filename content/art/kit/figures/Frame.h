#pragma once

#include "kit/Figures.h"

namespace art::figures {

/// A point or direction as the viewer sees it: on the picture, and how near.
struct Seen {
    Point at;
    double near = 0;
};

inline Seen operator+(Seen a, Seen b) {
    return {a.at + b.at, a.near + b.near};
}
inline Seen operator*(Seen a, double k) {
    return {a.at * k, a.near * k};
}
inline Seen operator-(Seen a, Seen b) {
    return a + b * -1;
}
double dot(Seen a, Seen b);
Seen unit(Seen a);

/// The axes of one part of a body.
struct Frame {
    static Frame facing(double heading);

    Seen direction(Vec v) const { return ahead * v.ahead + right * v.right + up * v.up; }
    Seen operator()(Vec v) const { return origin + direction(v); }

    Frame movedTo(Vec v) const { return {(*this)(v), ahead, right, up}; }
    Frame turnedRight(double angle) const;
    Frame bowed(double angle) const;

    /// A level circle round the upright axis, from straight ahead to the right.
    Points circle(double height, double radius) const;
    /// What shows of the part of a ball round the origin that lies within `spread` degrees of `axis`.
    Path cap(Vec axis, double spread, double radius) const;

    Seen origin, ahead, right, up;
};

/// A direction `around` degrees to the right of straight ahead and `above` degrees over the level.
Vec towards(double around, double above = 0);

/// The outline that a string round the points would take.
Points hull(Points points);

/// Parts that are drawn from the farthest to the nearest.
class Layers {
public:
    void add(double near, Draw draw) { _parts.emplace_back(near, std::move(draw)); }
    void draw();

private:
    std::vector<std::pair<double, Draw>> _parts;
};

inline constexpr double HEAD_RADIUS = 15;
inline constexpr double EDGE = .7;

void head(const Look& look, const Pose& pose, const Frame& frame);

} // namespace art::figures
