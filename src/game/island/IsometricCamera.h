#pragma once

#include "game/Prelude.h"
#include "game/island/GridPoint.h"

namespace game {

/// Says which point and which square of the island lie under the middle of the stage. The game keeps one for the whole
/// run and resets it for each island; the scene keeps it up to date.
class IsometricCamera : public Object {
public:
    IsometricCamera(int sectorsI, int sectorsJ, int stageWidth, int stageHeight, int width, int height);

    void reset();
    /// Follows a displacement of the scene.
    void updateCurrentPos(Point displacement) { _currentPos = _currentPos - displacement; }
    /// Takes the point of `scene` that lies under the middle of the stage.
    void updateGlobalPos(const DisplayObject& scene) { _globalCurrentPos = scene.globalToLocal(_stageCenter); }

    int width() const { return _width; }
    int height() const { return _height; }

    /// The centre as the sum of all drags and glides, whatever the zoom. Tutorial arrows are placed against it.
    Point currentPos() const { return _currentPos; }
    void setCurrentPos(Point position) { _currentPos = position; }
    /// The scene point under the middle of the stage.
    Point globalCurrentPos() const { return _globalCurrentPos; }

    GridPoint currentSector() const { return _currentSector; }
    GridPoint prevSector() const { return _prevSector; }
    void setCurrentSector(GridPoint sector);

private:
    GridPoint _middleSector;
    Point _stageCenter;
    int _width;
    int _height;
    Point _currentPos;
    Point _globalCurrentPos;
    GridPoint _currentSector;
    GridPoint _prevSector;
};

} // namespace game
