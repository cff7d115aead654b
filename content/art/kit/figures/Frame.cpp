/*
 * Turns directions on a body into places in the picture and finds the outlines of its rounded
 * parts. Frame::facing() makes the first axes from a heading, and turning, bowing and moving
 * derive further frames from them. In a Seen, x, y and near act as three equal coordinates, so
 * dot(), cross() and unit() treat it as a vector in space.
 */
#include "kit/figures/Frame.h"

#include <algorithm>
#include <cmath>

namespace art::figures {
namespace {

/// Lower than the island's own camera, so that faces show under hats.
constexpr double CAMERA_PITCH = radians(24);
constexpr int SAMPLES = 60;

Seen cross(Seen a, Seen b) {
    return {{a.at.y * b.near - a.near * b.at.y, a.near * b.at.x - a.at.x * b.near}, a.at.x * b.at.y - a.at.y * b.at.x};
}

/// The one unbroken run of a closed loop's points that pass the test.
template <class Test>
Points runOf(std::vector<Seen> loop, Test passes) {
    // Starts the loop at a point that fails, or a run across the loop's ends would come out in the
    // wrong order. If every point passes, the whole loop is the run.
    std::rotate(loop.begin(), std::find_if_not(loop.begin(), loop.end(), passes), loop.end());
    Points run;
    for (const Seen& point : loop)
        if (passes(point))
            run.push_back(point.at);
    return run;
}

} // namespace

double dot(Seen a, Seen b) {
    return a.at.x * b.at.x + a.at.y * b.at.y + a.near * b.near;
}

Seen unit(Seen a) {
    // The floor makes a zero vector stay zero instead of dividing by zero.
    return a * (1 / std::max(std::sqrt(dot(a, a)), 1e-9));
}

Frame Frame::facing(double heading) {
    const auto level = [](double angle) {
        // The axis keeps length 1 in space: at 90 degrees it goes .41 down the picture and .91
        // nearer, at 0 flat to the right.
        const Point way = polar(1, angle);
        return Seen{{way.x, way.y * std::sin(CAMERA_PITCH)}, way.y * std::cos(CAMERA_PITCH)};
    };
    return {{}, level(heading), level(heading + 90), {{0, -std::cos(CAMERA_PITCH)}, std::sin(CAMERA_PITCH)}};
}

Frame Frame::turnedRight(double angle) const {
    return {origin, direction(towards(angle)), direction(towards(angle + 90)), up};
}

Frame Frame::bowed(double angle) const {
    // Both axes tip by the same angle and so stay square: a bow of 30 moves the top half a unit
    // ahead.
    return {origin, direction(towards(0, -angle)), right, direction(towards(0, 90 - angle))};
}

Points Frame::circle(double height, double radius) const {
    Points points;
    for (const double around : range(0, 360, 15))
        points.push_back((*this)(towards(around) * radius + Vec{0, 0, height}).at);
    return points;
}

Path Frame::cap(Vec axis, double spread, double radius) const {
    const Seen pole = unit(direction(axis));
    // Any direction square to the pole will do. The second vector is slightly off the line of
    // sight, as a pole aimed straight at the viewer would otherwise give a zero product.
    const Seen across = unit(cross(pole, {{.01, .02}, 1}));
    const Point rimAt = polar(1, spread);
    std::vector<Seen> rim, horizon;
    for (const double angle : range(0, 360, 360.0 / SAMPLES)) {
        const Point way = polar(1, angle);
        rim.push_back(pole * rimAt.x + (across * way.x + cross(pole, across) * way.y) * rimAt.y);
        horizon.push_back({way, 0});
    }

    // The near part of the cap's rim, closed below by the stretch of the ball's silhouette that
    // lies inside the cap.
    Points outline = runOf(rim, [](Seen point) { return point.near >= 0; });
    Points edge = runOf(horizon, [&](Seen point) { return dot(point, pole) > rimAt.x; });
    // The two runs may go round in opposite directions, and joining the wrong ends would make the
    // outline cross itself.
    if (!outline.empty() && !edge.empty() && dist(outline.back(), edge.front()) > dist(outline.back(), edge.back()))
        std::reverse(edge.begin(), edge.end());
    outline.insert(outline.end(), edge.begin(), edge.end());
    for (Point& point : outline)
        point = origin.at + point * radius;
    return outline.size() > 2 ? poly(outline) : Path();
}

Vec towards(double around, double above) {
    const Point level = polar(std::cos(radians(above)), around);
    return {level.x, level.y, std::sin(radians(above))};
}

Points hull(Points points) {
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    const auto turnsLeft = [](Point a, Point b, Point c) {
        return (b.x - a.x) * (c.y - a.y) <= (b.y - a.y) * (c.x - a.x);
    };
    Points outline;
    for (int half = 0; half < 2; ++half) {
        // Each pass makes half of the outline, the second over the reversed points. `start` keeps
        // it from eating into the first half, and each half drops its last point because the other
        // begins there. Needs at least one point.
        const std::size_t start = outline.size();
        for (const Point point : points) {
            while (outline.size() >= start + 2 && turnsLeft(outline.end()[-2], outline.back(), point))
                outline.pop_back();
            outline.push_back(point);
        }
        outline.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return outline;
}

void Layers::draw() {
    // Stable, so that parts of equal nearness keep the order in which they were added.
    std::stable_sort(_parts.begin(), _parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& part : _parts)
        part.second();
}

} // namespace art::figures
