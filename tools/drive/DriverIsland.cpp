/*
 * Aims the pointer at squares of the island as a player would. `showSquare` drags the view until
 * the square lies in a comfortable part of the stage, `tapSquare` then looks for a point where a
 * tap would select exactly that square, and `tapNearest` chooses the square by the object on it.
 * Candidate points are tested against the stage's own hit test, so a control or another object in
 * the way is noticed instead of tapped.
 */
#include "drive/Driver.h"

#include "game/core/Shortcuts.h"
#include "game/core/popups/PopupManager.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameObject.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"

namespace drive {

using namespace rt;
using namespace game;

namespace {

/// The part of the stage, in shares of it, that neither the HUD nor an object's tooltip can spoil.
constexpr Rect COMFORTABLE{0.3, 0.45, 0.4, 0.25};
constexpr double LONGEST_DRAG = 200;
constexpr int MOST_DRAGS = 80;
// The spacing of the points that `search` tries; a gap narrower than this can be missed.
constexpr double SEARCH_STEP = 4;

// On a stage of 1000 by 600 this is x 300 to 700 and y 270 to 420.
Rect comfortableArea() {
    const double width = stage().stageWidth();
    const double height = stage().stageHeight();
    return {COMFORTABLE.x * width, COMFORTABLE.y * height, COMFORTABLE.width * width, COMFORTABLE.height * height};
}

/// The point of the area that passes the test and lies nearest to `best`.
std::optional<Point> search(Rect area, Point best, const std::function<bool(Point)>& passes) {
    // A point off the stage cannot be pressed. If nothing of the area is left, no points are made
    // and the result is empty.
    area = area.intersection({0, 0, 1.0 * stage().stageWidth(), 1.0 * stage().stageHeight()});
    std::vector<Point> points;
    for (double y = area.y; y < area.bottom(); y += SEARCH_STEP)
        for (double x = area.x; x < area.right(); x += SEARCH_STEP)
            points.push_back({x, y});
    // Sorted first, so that the hit tests can stop at the first point that passes.
    std::ranges::stable_sort(points, {}, [best](Point point) { return distance(point, best); });
    const auto found = std::ranges::find_if(points, passes);
    return found == points.end() ? std::nullopt : std::optional(*found);
}

/// Whether a press at this point is the island's own, and not that of a control, a drop or the object being placed.
bool reachesIsland(const GameScene& island, Point point) {
    const DisplayObject* target = stage().targetAt(point);
    return island.contains(target) && target != island.tempObject() && !island.toolTipLayer()->contains(target) &&
           !island.dropLayer()->contains(target);
}

/// The view that a tap at this point selects; null for the ground.
const GameObjectSprite* tappedView(const GameScene& island, Point point) {
    // The target tells only whether an object or the avatar is hit. Which view counts is left to
    // `viewAt`.
    DisplayObject* target = stage().targetAt(point);
    return as<GameObjectSprite>(target) || target == island.playerObject() ? island.viewAt(point) : nullptr;
}

// The ship is matched by its sector and goes first. A square covered from elsewhere finds its
// object through `refSquare`. Null means bare ground.
const GameObjectSprite* standingOn(const GameScene& island, const IsometricSquare& square) {
    if (island.shipObject() && island.shipObject()->sector() == &square)
        return island.shipObject();
    return square.refSquare() ? square.refSquare()->object() : square.surfaceObject();
}

std::optional<Point> pointToTap(const GameScene& island, const IsometricSquare& square) {
    const GameObjectSprite* view = standingOn(island, square);
    const Rect area = (view ? view : square.surface())->boundsInParent();
    const Rect onStage = island.globalMatrix().map(area);
    return search(onStage, onStage.center(), [&](Point point) {
        // For bare ground both views are null, which is just as true of the neighbouring ground,
        // so the point must also map back to this very square.
        return reachesIsland(island, point) && tappedView(island, point) == view &&
               (view || island.getSectorByPos(island.globalToLocal(point)) == square.gridPosition());
    });
}

} // namespace

void Driver::showSquare(int i, int j) {
    liveStage();
    const GameScene* island = currentIsland();
    if (!island || !island->gameCreated() || !island->isOnStage())
        throw Failure("the island is not shown");
    if (!island->geometry().contains({i, j}))
        throw Failure("there is no such square");
    // While the camera glides, any position taken now would be out of date by the time of the
    // press.
    waitUntil([&] { return !island->isGliding(); }, "the camera to come to rest");

    const Rect area = comfortableArea();
    for (int drags = 0; drags < MOST_DRAGS && !island->blockMoving(); ++drags) {
        const Point place = island->localToGlobal(island->getSector(i, j)->worldPosition());
        // The press must land on the island itself, or the drag would go to a control or an object
        // lying over it.
        const auto grip = search(area, area.center(), [&](Point point) { return reachesIsland(*island, point); });
        // Without a grip this returns quietly; `tapSquare` then reports a square that it cannot
        // reach.
        if (area.contains(place) || !grip)
            return;
        const Point way = area.center() - place;
        const Point before = island->xy();
        // A way of 500 is cut to 200 / 500 = 0.4 of itself, and one under 200 is dragged in full.
        // The length is not zero here, since a square at the centre has already returned above.
        drag(*grip, *grip + way * std::min(1.0, LONGEST_DRAG / way.length()));
        // The view has reached its limit, and further drags would change nothing.
        if (island->xy() == before)
            return;
    }
}

void Driver::tapSquare(int i, int j) {
    showSquare(i, j);
    // Searched only now, because the drags have moved everything on the stage.
    const std::optional<Point> point = pointToTap(*currentIsland(), *currentIsland()->getSector(i, j));
    if (!point)
        throw Failure(fmt::format("square ({}, {}) is covered or out of view", i, j));
    tap(*point);
}

void Driver::tapNearest(std::string_view type) {
    const GameScene& island = *currentIsland();
    const IsometricSquare* nearest = nullptr;
    const auto away = [&](const IsometricSquare* square) {
        return distance(square->worldPosition(), island.playerObject()->position());
    };
    // Distances are taken on the island and not on the stage, so the scroll position does not
    // matter. Of two equally near, the first found stays.
    for (int i = 0; i < Constants::SCENE_SIZE_I; ++i)
        for (int j = 0; j < Constants::SCENE_SIZE_J; ++j)
            if (const GameObject* object = island.getObject(i, j); object && object->type() == type)
                if (!nearest || away(island.getSector(i, j)) < away(nearest))
                    nearest = island.getSector(i, j);
    if (!nearest)
        throw Failure("there is no such object");
    tapSquare(nearest->iPos(), nearest->jPos());
}

void Driver::closeWindows() {
    constexpr int MOST_WINDOWS = 30;
    for (int closed = 0; !PopupManager::instance().isEmptyQueue(); ++closed) {
        // Reached only with a popup still queued after 30 rounds, so a window that ignores the key
        // cannot hang the run.
        if (closed == MOST_WINDOWS)
            throw Failure("a window does not close");
        wait(Constants::POP_UP_SHOW_TIME);
        // On the bare island the key would bring up the start menu.
        if (!PopupManager::instance().isEmptyQueue())
            key(Key::Back);
        wait(Constants::POP_UP_SHOW_TIME);
    }
}

} // namespace drive
