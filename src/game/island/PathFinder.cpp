/*
 * Finds a way over the grid by closing the cheapest open square again and again until one of its
 * neighbours is the destination. Each opened square remembers the one it was reached from, and the
 * path is read back along these links. The node table is made anew for each search, so calls leave
 * nothing behind for one another.
 */
#include "game/island/PathFinder.h"

namespace game {

namespace {

constexpr std::array<GridPoint, 8> DIRECTIONS{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
// Costs are ten times the length of a step, so that a diagonal of about 1.414 becomes the whole
// number 14.
constexpr int STRAIGHT_COST = 10;
constexpr int DIAGONAL_COST = 14;

int estimate(GridPoint from, GridPoint to) {
    // Diagonals are counted as two straight steps: from {0, 0} to {2, 2} this gives 40, while two
    // diagonal steps cost 28.
    return STRAIGHT_COST * (std::abs(to.i - from.i) + std::abs(to.j - from.j));
}

} // namespace

struct PathFinder::Node {
    enum class State { Unseen, Open, Closed };

    State state = State::Unseen;
    /// The cost of the best known way here, and that plus the estimate of the rest.
    int G = 0;
    int F = 0;
    GridPoint ancestor;
};

PathFinder::PathFinder(int rows, int columns, Walkable walkable)
    : _rows(rows), _columns(columns), _walkable(std::move(walkable)) {}

std::vector<GridPoint> PathFinder::find(GridPoint start, GridPoint destination, bool allDirections) const {
    std::vector<Node> nodes(_rows * _columns);
    const auto nodeAt = [&](GridPoint square) -> Node& { return nodes[indexOf(square)]; };
    const auto pathThrough = [&](GridPoint last) {
        std::vector<GridPoint> path{destination};
        // The destination never gets a node entry for its last step, so the walk back begins at
        // the square before it. The start is left out; if it touches the destination, the path is
        // the destination alone.
        for (GridPoint square = last; square != start; square = nodeAt(square).ancestor)
            path.push_back(square);
        std::ranges::reverse(path);
        return path;
    };

    // Kept in the order of opening, which settles ties.
    std::vector<GridPoint> open{start};
    while (!open.empty()) {
        const auto cheapest = std::ranges::min_element(open, {}, [&](GridPoint square) { return nodeAt(square).F; });
        // Copied before the erase, which invalidates the iterator.
        const GridPoint current = *cheapest;
        open.erase(cheapest);
        nodeAt(current).state = Node::State::Closed;

        for (const GridPoint step : DIRECTIONS) {
            const GridPoint next = current + step;
            // This comes before the walkability test, or a square covered by an object could never
            // be a destination.
            if (next == destination)
                return pathThrough(current);
            if (!isWalkable(next) || (!allDirections && cutsCorner(current, next)))
                continue;

            Node& node = nodeAt(next);
            const int cost = nodeAt(current).G + (step.i != 0 && step.j != 0 ? DIAGONAL_COST : STRAIGHT_COST);
            // An open square is rewritten only for a cheaper way and keeps its place in the list.
            // A closed one is not opened again, whatever the new cost.
            if (node.state == Node::State::Unseen)
                open.push_back(next);
            else if (node.state == Node::State::Closed || cost >= node.G)
                continue;
            node = {Node::State::Open, cost, cost + estimate(next, destination), current};
        }
    }
    return {};
}

bool PathFinder::isApproachable(GridPoint square) const {
    return isWalkable(square) ||
           std::ranges::any_of(DIRECTIONS, [&](GridPoint step) { return isWalkable(square + step); });
}

bool PathFinder::isWalkable(GridPoint square) const {
    return square.i >= 0 && square.i < _rows && square.j >= 0 && square.j < _columns && _walkable(square);
}

bool PathFinder::cutsCorner(GridPoint from, GridPoint to) const {
    // A step from {2, 2} to {3, 3} needs both {2, 3} and {3, 2} to be walkable. Squares outside
    // the grid count as blocked.
    return from.i != to.i && from.j != to.j && !(isWalkable({from.i, to.j}) && isWalkable({to.i, from.j}));
}

} // namespace game
