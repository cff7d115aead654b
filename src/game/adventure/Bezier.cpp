#include "game/adventure/Bezier.h"

namespace game::Bezier {

Point calculatePoint(Point p0, Point p1, double t) {
    return p0 + (p1 - p0) * t;
}

Point deCasteljauAlgorithm(std::vector<Point> points, double t) {
    for (; points.size() > 1; points.pop_back())
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            points[i] = calculatePoint(points[i], points[i + 1], t);
    return points.front();
}

std::vector<Point> calculateCurvePoints(const std::vector<Point>& controlPoints, double deltaT) {
    std::vector<Point> samples;
    for (double t = 0; t <= 1; t += deltaT)
        samples.push_back(deCasteljauAlgorithm(controlPoints, t));
    return samples;
}

std::vector<Point> innerPoints(const std::vector<Point>& controlPoints, double deltaT) {
    std::vector<Point> samples;
    for (double t = deltaT; t < 1; t += deltaT)
        samples.push_back(deCasteljauAlgorithm(controlPoints, t));
    return samples;
}

} // namespace game::Bezier
