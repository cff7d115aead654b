/*
 * Places new objects on free ground in rounds, with one turn for each kind in a round. A turn
 * draws names from the kind's pending rows until one finds a place; when that brings nothing, the
 * rows are filled up from the data file and tried once more. The pending rows outlast a pass,
 * while the avatar's square and the size limit are set at its start. The pass ends early when no
 * kind takes part any longer or not even a single square can be found.
 */
#include "game/island/Regrowth.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameResource.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"

#include <limits>

namespace game {

namespace {

int countOf(const std::string& type) {
    if (type == Constants::TREES)
        return GameResource::treesNumber();
    return type == Constants::STONES ? GameResource::stonesNumber() : GameResource::plantsNumber();
}

bool mayGrow(const Xml& row, int level) {
    const int maxLevel = row.intAttr("maxLevel");
    // A maxLevel of 0 means no upper limit: with minLevel 3 such a row may grow from level 3 on.
    // Rows without a positive probability are kept out, which also keeps the later division by the
    // lightest weight from dividing by zero.
    return row.attr("add") == "true" && row.realAttr("probability") > 0 && row.intAttr("minLevel") <= level &&
           (maxLevel == 0 || maxLevel >= level);
}

} // namespace

Regrowth::Regrowth(GameScene* scene)
    : _scene(scene), _kinds{{{Constants::TREES, Constants::MAX_TREES, {}},
                             {Constants::STONES, Constants::MAX_STONES, {}},
                             {Constants::PLANTS, Constants::MAX_PLANTS, {}}}} {}

void Regrowth::addNewResources(int steps) {
    _avatar = _scene->playerObject()->sector()->gridPosition();
    // Nothing has failed yet, so the limit starts above every real footprint.
    _tooBig = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (Kind& kind : _kinds)
        kind.takesPart = true;

    int step = 0;
    // A kind that is at its cap or fails once sits out the rest of the pass. The count is asked
    // again in every round, since the objects just placed add to it.
    for (; step < steps && !groundIsFull() && std::ranges::any_of(_kinds, &Kind::takesPart); ++step)
        for (Kind& kind : _kinds)
            kind.takesPart = kind.takesPart && countOf(kind.type) < kind.cap && addNewResourceObject(kind);
    log::debug(3, "Regrowth took {} of {} steps", step, steps);
}

bool Regrowth::addNewResourceObject(Kind& kind) {
    if (!kind.pending.empty())
        deleteResourcesWithToMuchLvl(kind.pending);
    if (growPending(kind))
        return true;
    createNewListOfResourcesToAdd(kind);
    return growPending(kind);
}

bool Regrowth::growPending(Kind& kind) {
    while (!kind.pending.empty() && !groundIsFull()) {
        const auto drawn = kind.pending.begin() + randomBelow(static_cast<int>(kind.pending.size()));
        // The name is copied because the erase removes the row it is read from.
        const std::string name = drawn->attr("id");
        kind.pending.erase(drawn);
        if (tryToGrow(name))
            return true;
    }
    return false;
}

bool Regrowth::tryToGrow(const std::string& name) {
    const GameObject* prototype = _scene->findObject(name);
    if (!prototype)
        return false;
    const Size size{prototype->sizeX(), prototype->sizeY()};
    // Free ground only shrinks during a pass, so a footprint at least as large both ways as one
    // that failed must fail too. After 2 by 2 has failed, 2 by 3 is skipped, but 1 by 3 is still
    // tried.
    if (size.x >= _tooBig.x && size.y >= _tooBig.y)
        return false;
    IsometricSquare* square = getFreeSquare(size);
    if (!square) {
        // The limit moves only to a size that is no larger in either direction. If 1 by 3 fails
        // after 2 by 2, the limit stays at 2 by 2; if 1 by 1 fails, the ground is full.
        if (size.x <= _tooBig.x && size.y <= _tooBig.y)
            _tooBig = size;
        return false;
    }

    const Ref<GameObjectSprite> view = _scene->makeObjectView(name);
    // This takes the footprint off the empty squares, so it must be done before the next search
    // for a place.
    square->addVirtualChild(view);
    square->recordObject(*view->gameObject());
    // Whatever was felled here may have left its units behind, and the new object's are drawn anew until it is cut.
    square->recordState(0, 1);
    GameResource::updateResourcesCount(view->gameObject()->type());
    return true;
}

void Regrowth::deleteResourcesWithToMuchLvl(std::vector<Xml>& pending) {
    const int level = _scene->player()->level();
    if (level <= _playerLvlOnLastResourcesAdd)
        return;
    _playerLvlOnLastResourcesAdd = level;
    std::erase_if(pending, [level](const Xml& row) { return row.intAttr("maxLevel") < level; });
}

void Regrowth::createNewListOfResourcesToAdd(Kind& kind) const {
    std::vector<Xml> rows = dataFile("MapResources.xml").findAll("asset", "type", kind.type);
    std::erase_if(rows, [this](const Xml& row) { return !mayGrow(row, _scene->player()->level()); });
    if (rows.empty())
        return;

    const auto weightOf = [](const Xml& row) { return row.realAttr("probability"); };
    // Each row is entered in proportion to the lightest: probabilities of 0.2 and 0.6 give one and
    // three copies. The lightest exists only because an empty list has returned above.
    const double lightest = weightOf(*std::ranges::min_element(rows, {}, weightOf));
    for (const Xml& row : rows)
        kind.pending.insert(kind.pending.end(), roundToInt(weightOf(row) / lightest), row);
}

IsometricSquare* Regrowth::getFreeSquare(Size size) const {
    std::vector<GridPoint> places = _scene->emptySquares();
    while (!places.empty()) {
        // The drawn place is swapped to the end, where it can be popped without shifting the rest.
        // Each place is thus tried at most once, in random order, and on a copy of the scene's
        // list.
        std::swap(places[randomBelow(static_cast<int>(places.size()))], places.back());
        if (isFreeSquare(places.back(), size))
            return _scene->getSector(places.back());
        places.pop_back();
    }
    return nullptr;
}

bool Regrowth::isFreeSquare(GridPoint reference, Size size) const {
    const auto isFreeGround = [this](GridPoint place) {
        const IsometricSquare& square = *_scene->getSector(place);
        return square.empty() && square.groundType() == Constants::GROUND && place != _avatar;
    };
    const GridGeometry& grid = _scene->geometry();
    // The bounds are checked first, so squares are looked up only for a footprint that fits the
    // grid.
    return grid.holdsFootprint(reference, size.x, size.y) &&
           std::ranges::all_of(grid.footprint(reference, size.x, size.y), isFreeGround);
}

} // namespace game
