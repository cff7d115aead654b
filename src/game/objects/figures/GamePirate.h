#pragma once

#include "game/core/Constants.h"
#include "game/objects/figures/AnimatedObjectParams.h"
#include "game/objects/views/GameDisplayObject.h"

namespace game {

/// An inhabitant who wanders round his building, over anything but water. He is scenery: he takes no taps, is never
/// saved and stands still while a window is open.
class GamePirate : public GameDisplayObject {
public:
    explicit GamePirate(IsometricSquare* home, int range = Constants::PIRATE_RANGE);

    /// Wakes a pirate who stopped for a window.
    void resume();
    /// Shows him on a new home square.
    void startPirate(IsometricSquare* home);
    /// Hides him while his building is being moved.
    void stopPirate();

    /// Moves his home, and him with it.
    void setSector(IsometricSquare* home) override;
    IsometricSquare* currentPos() const { return _currentPos; }
    void setCurrentPos(IsometricSquare* square);
    const std::string& pirateName() const { return _pirateName; }

protected:
    void setUp() override;

private:
    void decide();
    void pause();
    IsometricSquare* chooseStep() const;
    void stepTo(IsometricSquare& square);
    void face(int direction);
    void show(int direction);
    double timeOf(int direction) const;
    void halt();

    std::string _pirateName;
    AnimationTable _animations;
    Weak<IsometricSquare> _currentPos;
    int _range;
    int _lastDirection = STANDING;
    bool _moving = false;
};

} // namespace game
