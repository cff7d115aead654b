#pragma once

#include "game/Prelude.h"
#include "game/island/PathFinder.h"

namespace game {

class GameObjectSprite;
class GameScene;
class IsometricSquare;
class PlayerObject;

/// Sends the avatar to what the player tapped. It picks the square to walk to and plans the path, and deals with a new
/// order during a walk and with a target that cannot be reached.
class Movement : public Object {
public:
    using Path = std::vector<IsometricSquare*>;

    Movement(int rows, int columns, GameScene* scene);

    /// Walks to an object or a ground view, or starts the object's action at once when the avatar is already there.
    void movePlayer(GameObjectSprite* view);
    /// From the first step to the destination; empty when there is no way.
    Path AStar(GridPoint start, GridPoint destination, bool allDirections = true) const;
    void deactivate();

protected:
    void onDestroy() override;

private:
    PlayerObject& avatar() const;
    bool isAlreadyAt(const IsometricSquare& target) const;
    Path choosePath(const GameObjectSprite& target) const;
    void walk(const Path& path);
    void eventMovementStopped();
    void refuse(GameObjectSprite& view);
    void abandon(GameObjectSprite& view);

    Weak<GameScene> _gameScene;
    PathFinder _finder;
};

} // namespace game
