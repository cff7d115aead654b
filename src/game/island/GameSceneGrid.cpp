/*
 * Answers which square, object or prototype belongs to a grid place or name, and keeps the list of
 * empty squares. Squares lie in one flat list, row after row, and the lookups here go through
 * getSector. moveObject and takeOffGrid change what stands on the grid; moveObject also carries
 * the change into the square records and the inventory.
 */
#include "game/island/GameScene.h"

#include "game/core/Constants.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameObjectFabric.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"

namespace game {

// An index outside the grid, negative ones included, becomes the last row or column, so the result
// is null only before the squares exist. Callers that must tell outside from inside ask
// _geometry.contains first. With 10 columns, (2, 3) is entry 3 + 10 * 2 = 23.
IsometricSquare* GameScene::getSector(int i, int j) const {
    if (_squares.empty())
        return nullptr;
    const auto inside = [](int index, int count) { return index >= 0 && index < count ? index : count - 1; };
    return _squares[inside(j, _geometry.columns) + _geometry.columns * inside(i, _geometry.rows)];
}

// Null for a place off the grid as well as for a square without an object; without the grid test,
// an outside place would yield the object of a border square.
GameObject* GameScene::getObject(int i, int j) const {
    const IsometricSquare* square = _geometry.contains({i, j}) ? getSector(i, j) : nullptr;
    return square && square->object() ? square->object()->gameObject() : nullptr;
}

std::vector<IsometricSquare*> GameScene::footprint(GridPoint reference, const GameObject& object) const {
    std::vector<IsometricSquare*> squares;
    for (const GridPoint square : _geometry.footprint(reference, object.sizeX(), object.sizeY()))
        squares.push_back(getSector(square));
    return squares;
}

GameObject* GameScene::findObject(std::string_view name) const {
    const auto found = _prototypes.find(name);
    return found == _prototypes.end() ? nullptr : found->second.get();
}

// Hands out a copy, so that changes to a placed object do not reach the prototype. The result is
// null if no copy could be made, which buildObject takes as a square without an object.
Ref<GameObjectSprite> GameScene::makeObjectView(std::string_view name, bool tutorial) const {
    const Ref<GameObject> object = GameObjectFabric::copyGameObject(findObject(name), tutorial);
    return object ? make<GameObjectSprite>(object) : nullptr;
}

int GameScene::pointIndexOf(GridPoint square) const {
    const auto found = std::ranges::find(_emptySquares, square);
    return found == _emptySquares.end() ? -1 : static_cast<int>(found - _emptySquares.begin());
}

// The check keeps each square in the list once, however often it is reported empty.
void GameScene::addEmptySquare(GridPoint square) {
    if (pointIndexOf(square) < 0)
        _emptySquares.push_back(square);
}

void GameScene::removeEmptySquare(int i, int j) {
    std::erase(_emptySquares, GridPoint{i, j});
}

// Shifts the object by whole squares, so (4, 5) with di 1 and dj -1 leads to (5, 4). Nothing
// happens if the shift is zero, the footprint would leave the grid, or the target is taken; a ship
// may go to a taken square.
void GameScene::moveObject(GameObject* object, int di, int dj) {
    GameObjectSprite* view = object->parent();
    // Taken before the view is attached to its new square, as the old record and inventory entry
    // are cleared through it.
    IsometricSquare& from = *view->sector();
    const GridPoint place = from.gridPosition() + GridPoint{di, dj};
    if (place == from.gridPosition() || !_geometry.holdsFootprint(place, object->sizeX(), object->sizeY()))
        return;
    IsometricSquare& to = *getSector(place);
    if (!to.empty() && !as<GameShipObject>(object))
        return;

    InventorBuffor& inventory = *SaveManager::inventor();
    from.clearRecord();
    inventory.deleteBuilding(from.gridPosition());

    to.addVirtualChild(view);
    to.recordObject(*object);
    // The new square starts with state 0 and unmirrored, whatever the old one had recorded.
    to.recordState(0, 1);
    if (object->type() == Constants::PLAYER_BUILDING)
        inventory.addGameUniqueBuilding(object->objectName(), place);
    else
        inventory.addBuilding(object->objectName(), place, true, true);
    update();
}

// A view that its square does not hold as its object is not found by the scan below, so its
// footprint is freed separately. The scan goes over the whole grid and lets go of the view
// wherever a square holds it. Records and inventory are left alone.
void GameScene::takeOffGrid(GameObjectSprite* view) {
    // Even a ship that was never linked has taken its footprint.
    if (IsometricSquare* square = view->sector(); square && !square->object())
        square->freeFootprint(*view->gameObject());
    for (const auto& square : _squares)
        if (square->object() == view)
            square->removeVirtualChild();
}

} // namespace game
