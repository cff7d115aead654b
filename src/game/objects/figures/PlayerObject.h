#pragma once

#include "game/core/Constants.h"
#include "game/core/graphics/LibraryLease.h"
#include "game/objects/figures/AnimatedObjectParams.h"
#include "game/objects/views/GameDisplayObject.h"

namespace game {

class FloatingText;
class GameObjectSprite;

/// The player's figure on the island. It walks the path that the planner gives it, plays the work that objects ask
/// for and carries the rising texts. It raises `GameEvent::DESTINATION_REACHED` and `MOVEMENT_STOPPED`.
class PlayerObject : public GameDisplayObject {
public:
    /// Walks `path()`; with none it arrives at once.
    void move();
    /// Starts the work of one of the `Constants::PA_` kinds and answers with the label for its bar.
    std::string action(std::string_view type);
    /// `style` is `Constants::USE_DEFAULT_FONT`, `USE_ERROR_FONT` or the name of a text style.
    void addFloatingText(const std::string& text, const std::string& style = Constants::USE_DEFAULT_FONT);
    /// The frames of a work effect, such as "choppingEffect".
    std::vector<Image> loadBitmaps(std::string_view name) const;

    /// The squares still to be walked.
    const std::deque<Weak<IsometricSquare>>& path() const { return _path; }
    void setPath(const std::vector<IsometricSquare*>& squares);

    std::optional<GridPoint> destination() const { return _destination; }
    void setDestination(std::optional<GridPoint> destination) { _destination = destination; }

    /// When set, the avatar stops at the end of its step and waits for a new path.
    bool stopMovementRequest() const { return _stopMovementRequest; }
    void setStopMovementRequest(bool stop) { _stopMovementRequest = stop; }

    bool isMoving() const { return _isMoving; }
    /// The square that the running step heads for.
    IsometricSquare* currentSquare() const { return _currentSquare; }
    /// The last free square before the avatar stepped onto a footprint.
    IsometricSquare* lastSquare() const { return _lastSquare; }
    void setLastSquare(IsometricSquare* square);

    /// The avatar's square; nothing before it has one.
    std::optional<GridPoint> gridPosition() const;
    std::optional<GridPoint> start() const { return gridPosition(); }

protected:
    void setUp() override;
    void onDestroy() override;

private:
    void buildPicture();
    /// Holds the first frame of waking up, until the animation is started.
    void lieAsleep();
    void play(int key, int passes);
    void playOnce(int key, int passes);
    void animationFinished();
    void standAndWait();
    void armIdleTimer();

    void nextStep();
    void stepTo(IsometricSquare& square);
    int directionTo(const IsometricSquare& square) const;
    void duringStep();
    void placeFloatingText();
    bool touches(const GameObjectSprite& view) const;
    void arrive();

    LibraryLease _library;
    Call _idleTimer;
    AnimationTable _animations;
    Ref<FloatingText> _floatingText;
    /// The top of the standing picture, from which the texts rise.
    double _headY = 0;
    std::deque<Weak<IsometricSquare>> _path;
    Weak<IsometricSquare> _currentSquare;
    Weak<IsometricSquare> _lastSquare;
    std::optional<GridPoint> _destination;
    int _lastDirection = STANDING;
    bool _isMoving = false;
    bool _stopMovementRequest = false;
};

} // namespace game
