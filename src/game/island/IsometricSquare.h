#pragma once

#include "game/Prelude.h"
#include "game/island/GridPoint.h"

namespace game {

class GameObject;
class GameObjectSprite;
class GameScene;

/// One square of the island: its ground, what stands on it, and the live map row that records it. An object is linked
/// to the front corner of its footprint, its reference square; the other squares it covers only point there.
class IsometricSquare : public Object {
public:
    /// `id` is the index of the row, and `position` the centre of the square in the scene.
    IsometricSquare(GameScene* scene, int id, Xml row, GameObjectSprite* surface, Point position);

    /// Puts a view here and takes its whole footprint: not empty, off the free list, and walkable only under a road. A
    /// ship under construction is placed but not linked.
    void addVirtualChild(GameObjectSprite* view);
    /// Drops the link to the object. With `clear` its footprint is freed as well, and its waiting actions are dropped.
    void removeVirtualChild(bool clear = true);
    /// Frees the squares that the object covers from here. Water stays unwalkable, and only ground goes back on the
    /// free list; a road's does so at the next load.
    void freeFootprint(const GameObject& object);

    /// Writes "fgType" and "fg" of the row.
    void recordObject(const GameObject& object);
    /// Sets the stage and the mirror sign, here and in the row.
    void recordState(int state, int mirrorState);
    /// Empties "fgType", "fg" and "state" of the row.
    void clearRecord();

    int id() const { return _id; }
    int iPos() const { return _gridPosition.i; }
    int jPos() const { return _gridPosition.j; }
    GridPoint gridPosition() const { return _gridPosition; }
    double xPos() const { return _position.x; }
    double yPos() const { return _position.y; }
    Point worldPosition() const { return _position; }
    const Xml& xmlData() const { return _row; }

    /// The avatar may walk here.
    bool available() const { return _available; }
    void setAvailable(bool available) { _available = available; }
    /// No object covers the square.
    bool empty() const { return _empty; }
    void setEmpty(bool empty) { _empty = empty; }
    /// The stage or the units left of the object, never negative.
    int state() const { return _state; }
    void setState(int state) { _state = state; }
    /// 1, or -1 when the object's picture is mirrored.
    int mirrorState() const { return _mirrorState; }
    void setMirrorState(int sign) { _mirrorState = sign; }
    bool wave() const { return _wave; }
    void setWave(bool playing) { _wave = playing; }

    /// The ground view, which stands for the square in a tap.
    GameObjectSprite* surface() const { return _surface.get(); }
    /// `Constants::GROUND`, `SHORELINE`, `WATER` and so on.
    const std::string& groundType() const { return _groundType; }
    bool isWater() const;
    /// The view of the object whose reference square this is.
    GameObjectSprite* object() const { return _object.get(); }
    /// The view of the road that lies here.
    GameObjectSprite* surfaceObject() const { return _surfaceObject.get(); }
    bool isRoad() const { return _surfaceObject.get() != nullptr; }
    /// The reference square of the object that covers this one. Roads have none.
    IsometricSquare* refSquare() const { return _refSquare.get(); }

protected:
    void setUp() override;
    void onDestroy() override;

private:
    Weak<GameScene> _scene;
    int _id;
    Xml _row;
    GridPoint _gridPosition;
    Point _position;
    std::string _groundType;
    Ref<GameObjectSprite> _surface;
    Ref<GameObjectSprite> _object;
    Ref<GameObjectSprite> _surfaceObject;
    Weak<IsometricSquare> _refSquare;
    int _state = 0;
    int _mirrorState = 1;
    bool _available = true;
    bool _empty = true;
    bool _wave = false;
};

} // namespace game
