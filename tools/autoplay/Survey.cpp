/*
 * Answers where things are and what it costs to reach them, from one scan of the island. The
 * constructor gathers the objects; the first question about a way runs a cheapest-path search from
 * the avatar over the whole grid, and later ones read the stored table. Choosing a resource, an
 * obstacle or a building plot all comes down to comparing costs from that table, in which clearing
 * weighs far more than walking. After a change to the island a new Survey is needed, as neither
 * the objects nor the ways are refreshed.
 */
#include "autoplay/Survey.h"

#include "drive/Driver.h"
#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameResource.h"
#include "game/objects/buildings/GameConstructionObject.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/tooltips/panels/ToolTipUpgradable.h"

#include <queue>

namespace game::autoplay {

namespace {

constexpr int ROWS = Constants::SCENE_SIZE_I;
constexpr int COLUMNS = Constants::SCENE_SIZE_J;
/// In steps: energy is short, and walking is free.
constexpr int COST_OF_A_SWING = 100;

int indexOf(GridPoint square) {
    return square.i * COLUMNS + square.j;
}

GridPoint squareAt(int index) {
    return {index / COLUMNS, index % COLUMNS};
}

bool isInside(GridPoint square) {
    return square.i >= 0 && square.i < ROWS && square.j >= 0 && square.j < COLUMNS;
}

// Big stones do not count as growth, so they block a way or a plot like a building does.
GameResource* growthAt(const IsometricSquare& square) {
    const GameObjectSprite* view = square.refSquare() ? square.refSquare()->object() : nullptr;
    auto* resource = view ? as<GameResource>(view->gameObject()) : nullptr;
    return resource && resource->type() != Constants::BIG_STONES ? resource : nullptr;
}

} // namespace

Survey::Survey() {
    const GameScene& island = *currentIsland();
    for (int index = 0; index < ROWS * COLUMNS; ++index)
        if (GameObject* object = island.getObject(squareAt(index)))
            _objects.push_back(object);
}

// A construction site with the same id is passed over and the search goes on behind it.
GameConstructionObject* Survey::building(std::string_view id) const {
    for (GameObject* object : _objects)
        if (object->objectName() == id)
            if (auto* match = as<GameConstructionObject>(object); match && !match->isConstructionSite())
                return match;
    return nullptr;
}

// Dijkstra's search, with the cost put on leaving a square. That cost is the same towards all
// eight neighbours, so the first square taken from the queue that touches a neighbour also gives
// it its cheapest way, and no entry is ever revised.
void Survey::findWays() const {
    const GameScene& island = *currentIsland();
    const int start = indexOf(island.playerObject()->sector()->gridPosition());
    _ways.resize(ROWS * COLUMNS);
    _ways[start].cost = 0;

    // Leaving a square costs what it takes to clear it, so that the way to a tree does not count the tree.
    std::priority_queue<int64_t, std::vector<int64_t>, std::greater<>> open;
    const auto visitLater = [&](int index) {
        const IsometricSquare& square = *island.getSector(squareAt(index));
        const GameResource* growth = square.available() ? nullptr : growthAt(square);
        // The avatar's own square counts even when it is not available, or the search could not
        // begin. Other blocked squares get a cost but are not queued: a way may end at a building,
        // yet not lead through it.
        if (square.available() || growth || index == start) {
            // A tree next to the avatar costs 1 to reach. With 3 resources left, leaving it costs
            // 1 + 1 + 300 = 302, so a detour of fewer steps wins.
            const int cost = _ways[index].cost + 1 + (growth ? growth->resourcesLeft() * COST_OF_A_SWING : 0);
            // Cost and index share one number: the index is below ROWS * COLUMNS, so the remainder
            // gives it back and the quotient is the cost. The smallest number is the cheapest
            // square.
            open.push(int64_t{cost} * ROWS * COLUMNS + index);
        }
    };
    for (visitLater(start); !open.empty();) {
        const int index = static_cast<int>(open.top() % (ROWS * COLUMNS));
        const int cost = static_cast<int>(open.top() / (ROWS * COLUMNS));
        open.pop();
        const GridPoint here = squareAt(index);
        // The first obstacle is handed on along the way. Only while there is none yet can the
        // growth on this square become it, for the squares beyond.
        GameResource* obstacle = _ways[index].firstObstacle;
        if (!obstacle && index != start)
            obstacle = growthAt(*island.getSector(here));
        for (int i = here.i - 1; i <= here.i + 1; ++i)
            for (int j = here.j - 1; j <= here.j + 1; ++j)
                if (const int next = indexOf({i, j}); isInside({i, j}) && _ways[next].cost == UNREACHABLE) {
                    _ways[next] = {cost, obstacle};
                    visitLater(next);
                }
    }
}

// The table is filled once and not resized afterwards, so the references returned stay valid as
// long as the Survey.
const Survey::Way& Survey::wayTo(GridPoint square) const {
    if (_ways.empty())
        findWays();
    return _ways[indexOf(square)];
}

const Survey::Way& Survey::wayTo(const GameObject& object) const {
    const GameObjectSprite& door = object.controlObject() ? *object.controlObject() : *object.parent();
    const GridPoint corner = door.sector()->gridPosition();
    const Way* best = &wayTo(corner);
    // The object stretches from its corner towards lower i and j: at (10, 10) with a size of 2 by
    // 3 it covers i from 9 to 10 and j from 8 to 10. The cheapest of those squares counts as its
    // door.
    for (int i = 0; i < door.gameObject()->sizeX(); ++i)
        for (int j = 0; j < door.gameObject()->sizeY(); ++j)
            if (const Way& way = wayTo(corner - GridPoint{i, j}); way.cost < best->cost)
                best = &way;
    return *best;
}

GameResource* Survey::obstacleBefore(const GameObject& object) const {
    const Way& way = wayTo(object);
    // Thrown rather than returned, since null already means a clear way.
    if (way.cost == UNREACHABLE)
        throw drive::Failure("there is no way to " + object.objectName());
    return way.firstObstacle;
}

GameResource* Survey::nearest(const std::function<bool(const GameResource&)>& passes) const {
    GameResource* best = nullptr;
    int lowest = UNREACHABLE;
    // The lowest cost starts at UNREACHABLE and has to be beaten, so cut-off resources never win
    // and the first of equals stays.
    for (GameResource* resource : all<GameResource>())
        if (const int cost = passes(*resource) ? wayTo(*resource).cost : UNREACHABLE; cost < lowest) {
            best = resource;
            lowest = cost;
        }
    return best;
}

int Survey::costOfPlot(GridPoint plot, const GameObject& prototype) const {
    const GameScene& island = *currentIsland();
    int cost = wayTo(plot).cost;
    // The loops reach one square beyond the plot on each side: for a building of 2 by 2 they look
    // at 4 by 4 squares. The outer ring is the lane.
    for (int i = -1; i <= prototype.sizeX() && cost < UNREACHABLE; ++i)
        for (int j = -1; j <= prototype.sizeY(); ++j) {
            const GridPoint place = plot - GridPoint{i, j};
            const IsometricSquare& square = *island.getSector(place);
            const GameResource* growth = growthAt(square);
            if (!isInside(place) || square.isWater() || (!square.empty() && !growth))
                return UNREACHABLE;
            // The lane may be overgrown and costs nothing, as only the plot itself has to be
            // cleared.
            if (i < 0 || j < 0 || i == prototype.sizeX() || j == prototype.sizeY())
                continue;
            if (square.groundType() != Constants::GROUND || &square == island.playerObject()->sector())
                return UNREACHABLE;
            cost += growth ? growth->resourcesLeft() * COST_OF_A_SWING : 0;
        }
    return cost;
}

GridPoint Survey::plotFor(const GameObject& prototype) const {
    GridPoint best;
    int lowest = UNREACHABLE;
    // Every square is tried as the corner. Among equal costs the lowest index wins, so the same
    // island gives the same plot.
    for (int index = 0; index < ROWS * COLUMNS; ++index)
        if (const int cost = costOfPlot(squareAt(index), prototype); cost < lowest) {
            best = squareAt(index);
            lowest = cost;
        }
    if (lowest == UNREACHABLE)
        throw drive::Failure("there is no room for " + prototype.objectName());
    return best;
}

GameResource* Survey::growthOn(GridPoint plot, const GameObject& prototype) {
    for (const IsometricSquare* square : currentIsland()->footprint(plot, prototype))
        if (GameResource* growth = growthAt(*square))
            return growth;
    return nullptr;
}

Xml marketRowOf(std::string_view id) {
    for (const char* file : {"Buildings.xml", "SpecialBuildings.xml", "Decors.xml", "Items.xml"})
        if (const Xml row = dataFile(file).find("asset", "id", id))
            return row;
    throw drive::Failure(fmt::format("{} is in no catalogue", id));
}

bool isDecoration(std::string_view id) {
    return bool(dataFile("Decors.xml").find("asset", "id", id));
}

Price upgradePriceOf(const GameConstructionObject& building) {
    return ToolTipUpgradable::createUpgradePrice(building.getPrice(Constants::PRICE_UPGRADE),
                                                 building.getPrice(Constants::PRICE_CURRENT));
}

} // namespace game::autoplay
