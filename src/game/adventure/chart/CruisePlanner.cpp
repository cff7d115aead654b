/*
 * Turns a start and a goal into key points by marching a probe along the straight line between
 * them. The first island box that the probe meets yields an entry and an exit point, from which a
 * detour builder makes a track round the box. planCruise repeats this from the end of each track
 * until the goal is reached or the passes run out.
 */
#include "game/adventure/chart/CruisePlanner.h"

#include <ranges>

namespace game {
namespace {

/// Within this square round the goal the ship heads straight in.
constexpr double GOAL_BOX = 130;
// Half the diagonal of the goal box, about 92, so a point anywhere in that box counts as within
// reach.
const double GOAL_REACH = GOAL_BOX / 2 * std::sqrt(2.0);
/// A line that runs less than this share of the stage sideways is swept along y.
constexpr double STEEP_SHARE = 0.1;
constexpr double EDGE_STRIDE = 3;
constexpr double CLEARANCE = 10;

/// The straight line to the goal. An upright one has no finite slope: its points are NaN and lie on no island.
struct Sweep {
    // The initialisers rely on the order in which the members are declared: intercept needs slope,
    // and direction calls along, which reads vertical.
    Sweep(Point from, Point goal, bool alongY)
        : vertical(alongY), slope((goal.y - from.y) / (goal.x - from.x)), intercept(from.y - slope * from.x),
          direction(along(goal) < along(from) ? -1 : 1) {}

    double along(Point point) const { return vertical ? point.y : point.x; }

    // The stride is measured along the swept axis, not along the line: sweeping x at slope 0.5, a
    // stride of 10 adds 10 to x and 5 to y. A negative stride goes back towards the start.
    Point moved(Point point, double stride) const {
        const double to = along(point) + direction * stride;
        if (vertical)
            return {slope != 0 ? (to - intercept) / slope : point.x, to};
        return {to, slope * to + intercept};
    }

    Point leaving(const Rect& box, Point point, double stride) const {
        while (box.contains(point))
            point = moved(point, stride);
        return point;
    }

    bool vertical;
    double slope;
    double intercept;
    double direction;
};

/// The four points that follow the entry point, in sailing order.
using Detour = std::array<Point, 4>;

double between(double a, double b) {
    return (a + b) / 2;
}

bool withinWidth(const Rect& box, Point point) {
    return point.x >= box.x && point.x <= box.right();
}

Detour roundTheSide(const Rect& box, Point in, Point out) {
    // With a box from x 100 to 300, an exit at 250 lies in the right half, so the ship passes at
    // 310.
    const double side = out.x >= box.center().x ? box.right() + CLEARANCE : box.x - CLEARANCE;
    return {{{between(in.x, side), in.y}, {side, in.y}, {side, between(in.y, out.y)}, {side, out.y}}};
}

Detour verticalDetour(const Rect& box, Point in, Point out) {
    if (!withinWidth(box, out))
        return {{{between(in.x, out.x), out.y}, {out.x, in.y}, {out.x, in.y}, out}};
    if (withinWidth(box, in))
        return roundTheSide(box, in, out);
    return {{{in.x, between(in.y, out.y)}, {in.x, out.y}, {between(in.x, out.x), out.y}, out}};
}

Detour horizontalDetour(const Rect& box, Point in, Point out) {
    const bool leavesByTopOrBottom = out.x > box.x && out.x < box.right();
    if (withinWidth(box, in)) {
        if (leavesByTopOrBottom)
            return roundTheSide(box, in, out);
        return {{{between(in.x, out.x), in.y}, {out.x, in.y}, {out.x, between(in.y, out.y)}, out}};
    }
    // The exit's half of the box decides the lane: with a box from y 100 to 300, an exit at 180
    // sends the ship along y 90.
    const double lane = out.y <= box.center().y ? box.y - CLEARANCE : box.bottom() + CLEARANCE;
    const double turn = leavesByTopOrBottom ? between(in.x, out.x) : out.x;
    return {{{in.x, between(in.y, lane)}, {in.x, lane}, {turn, lane}, {out.x, lane}}};
}

/// The entry point and the detour, cut short at the first point from which the goal is within reach.
std::vector<Point> withShortcut(Point entry, const Detour& detour, Point goal) {
    std::vector<Point> track{entry, detour.front()};
    for (const Point next : detour | std::views::drop(1)) {
        // Reach is tested from the last point taken, and the goal then replaces the remaining
        // corners.
        if (distance(track.back(), goal) <= GOAL_REACH) {
            track.push_back(goal);
            break;
        }
        track.push_back(next);
    }
    return track;
}

} // namespace

// A stride of at least 1 keeps the probe moving; with 0 the loop in checkCruiseTrack could not
// end.
CruisePlanner::CruisePlanner(std::vector<Rect> islands, double step, int stageWidth)
    : _islands(std::move(islands)), _step(std::max(step, 1.0)), _stageWidth(stageWidth) {}

std::vector<Point> CruisePlanner::planCruise(Point from, Point goal) const {
    std::vector<Point> route;
    for (int detours = 0; detours < MAX_DETOURS; ++detours) {
        std::ranges::copy(checkCruiseTrack(from, goal), std::back_inserter(route));
        from = route.back();
        if (from == goal)
            return route;
    }
    // After eight passes the goal is added unprobed, which caps a route at 41 points: eight tracks
    // of five and the goal.
    route.push_back(goal);
    return route;
}

Point CruisePlanner::openWater(Point ship, Point shipSize) const {
    const Rect* box = islandAt(ship);
    if (!box)
        return ship;
    const Point farCorner = ship + shipSize * 0.5;
    // The ship backs off diagonally, one pixel a step on both axes, towards the side of the box's
    // centre on which its far corner lies.
    const Point away{box->center().x >= farCorner.x ? -1.0 : 1.0, box->center().y >= farCorner.y ? -1.0 : 1.0};
    while (box->contains(ship))
        ship = ship + away;
    return ship;
}

std::vector<Point> CruisePlanner::checkCruiseTrack(Point from, Point goal) const {
    const Rect goalBox = Rect{goal.x, goal.y, 0, 0}.inflated(GOAL_BOX / 2);
    const Sweep sweep(from, goal, std::abs(from.x - goal.x) <= STEEP_SHARE * _stageWidth);
    Point probe = from;
    // Fixed strides rarely land on the goal itself, so two strides off is near enough: with a
    // stride of 5, a probe 12 away moves to 7 and stops.
    while (std::abs(sweep.along(probe - goal)) > 2 * _step && !goalBox.contains(probe)) {
        probe = sweep.moved(probe, _step);
        const Rect* box = islandAt(probe);
        // An island met inside the goal box is ignored, or the one at the dock would send the ship
        // round it.
        if (!box || goalBox.contains(probe))
            continue;
        const Point in = sweep.leaving(*box, probe, -EDGE_STRIDE);
        const Point out = sweep.leaving(*box, probe, EDGE_STRIDE);
        return withShortcut(in, sweep.vertical ? verticalDetour(*box, in, out) : horizontalDetour(*box, in, out), goal);
    }
    return {goal};
}

const Rect* CruisePlanner::islandAt(Point point) const {
    const auto found = std::ranges::find_if(_islands, [point](const Rect& box) { return box.contains(point); });
    return found == _islands.end() ? nullptr : &*found;
}

} // namespace game
