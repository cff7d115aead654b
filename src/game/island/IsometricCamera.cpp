/*
 * Holds the camera's position and square, which start at the middle of the stage and of the grid.
 */
#include "game/island/IsometricCamera.h"

namespace game {

// Half sizes are cut to whole numbers: a stage 801 wide has its centre at 400.
IsometricCamera::IsometricCamera(int sectorsI, int sectorsJ, int stageWidth, int stageHeight, int width, int height)
    : _middleSector{sectorsI / 2, sectorsJ / 2}, _stageCenter{std::trunc(stageWidth / 2.0),
                                                              std::trunc(stageHeight / 2.0)},
      _width(width), _height(height) {
    reset();
}

void IsometricCamera::reset() {
    _currentPos = _globalCurrentPos = _stageCenter;
    _currentSector = _prevSector = _middleSector;
}

void IsometricCamera::setCurrentSector(GridPoint sector) {
    // Saved before it is overwritten; setting the same square twice makes both equal.
    _prevSector = _currentSector;
    _currentSector = sector;
}

} // namespace game
