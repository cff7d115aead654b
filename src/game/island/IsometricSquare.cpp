/*
 * Keeps the occupancy of a map square in step with the views placed on it. Placing a view marks
 * the whole footprint and takes its squares off the scene's list of empty squares, and clearing
 * undoes this through freeFootprint. Neither writes the map row: that is left to the record
 * methods, so a caller that places or clears a view has to call them too if the row is to follow.
 */
#include "game/island/IsometricSquare.h"

#include "game/core/Constants.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/objects/GameObject.h"
#include "game/objects/views/GameObjectSprite.h"

namespace game {

IsometricSquare::IsometricSquare(GameScene* scene, int id, Xml row, GameObjectSprite* surface, Point position)
    : _scene(scene), _id(id), _row(std::move(row)), _gridPosition{_row.intAttr("i"), _row.intAttr("j")},
      _position(position), _groundType(surface->gameObject()->groundType()), _surface(surface) {
    // The row keeps stage and mirroring in one signed number: -3 gives stage 3 and mirror sign -1.
    // A stage of 0 cannot carry a sign and reads as not mirrored.
    const double state = std::trunc(_row.realAttr("state"));
    _state = toInt(std::abs(state));
    _mirrorState = state < 0 ? -1 : 1;
    _available = !isWater();
}

void IsometricSquare::setUp() {
    _surface->setSector(this);
    _surface->setXY(_position);
}

void IsometricSquare::onDestroy() {
    _surface.destroyAndReset();
    _object.destroyAndReset();
    _surfaceObject.destroyAndReset();
    Object::onDestroy();
}

bool IsometricSquare::isWater() const {
    return _groundType == Constants::WATER;
}

void IsometricSquare::addVirtualChild(GameObjectSprite* view) {
    view->setSector(this);
    const GameObject& object = *view->gameObject();
    if (object.type() == Constants::SURFACE)
        return;
    view->setXY(_position);

    const bool road = object.type() == Constants::ROADS;
    const bool linked = !road && object.type() != Constants::SHIPYARD_SHIP_CS;
    if (road)
        _surfaceObject = view;
    if (linked)
        _object = view;
    for (IsometricSquare* square : _scene->footprint(_gridPosition, object)) {
        square->_empty = false;
        // The ground type is not asked here, so a road makes even water walkable.
        square->_available = road;
        if (linked)
            square->_refSquare = this;
        _scene->removeEmptySquare(square->iPos(), square->jPos());
    }
}

void IsometricSquare::removeVirtualChild(bool clear) {
    // The link is taken out before the test, so it is gone with or without `clear`. The local
    // reference still holds the view while its footprint is freed and its waiting entries are
    // dropped.
    const Ref<GameObjectSprite> view = std::move(_object);
    if (!clear)
        return;

    if (view) {
        freeFootprint(*view->gameObject());
        _scene->clikcAction()->dropWaitingEntries(view);
    } else if (_surfaceObject) {
        freeFootprint(*_surfaceObject->gameObject());
    }
    _surfaceObject = nullptr;
    _state = 0;
    _mirrorState = 1;
    _empty = true;
    _available = !isWater();
}

void IsometricSquare::freeFootprint(const GameObject& object) {
    for (IsometricSquare* square : _scene->footprint(_gridPosition, object)) {
        square->_empty = true;
        square->_available = !square->isWater();
        square->_refSquare = nullptr;
        if (object.type() != Constants::ROADS && square->_groundType == Constants::GROUND)
            _scene->addEmptySquare(square->_gridPosition);
    }
}

void IsometricSquare::recordObject(const GameObject& object) {
    _row.set("fgType", object.type()).set("fg", object.objectName());
}

void IsometricSquare::recordState(int state, int mirrorState) {
    _state = state;
    _mirrorState = mirrorState;
    // Stage 2, mirrored, is written as -2, which the constructor splits up again.
    _row.set("state", state * mirrorState);
}

void IsometricSquare::clearRecord() {
    _row.set("fgType", "").set("fg", "").set("state", "0");
}

} // namespace game
