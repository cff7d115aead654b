#pragma once

#include "game/Prelude.h"

/// The curves that the ship, the hint and the found objects travel along.
namespace game::Bezier {

Point calculatePoint(Point p0, Point p1, double t);
/// The point at `t` of the curve with these control points, of which there is at least one.
Point deCasteljauAlgorithm(std::vector<Point> points, double t);
/// Samples from t = 0 up to 1.
std::vector<Point> calculateCurvePoints(const std::vector<Point>& controlPoints, double deltaT = 0.1);
/// Samples strictly between the two ends.
std::vector<Point> innerPoints(const std::vector<Point>& controlPoints, double deltaT);

} // namespace game::Bezier
