#pragma once

#include "game/Prelude.h"
#include "game/island/GridPoint.h"

namespace game {

class GameScene;
class IsometricSquare;

/// Lets trees, stones and plants grow back on free ground, up to a cap for each kind. What may grow at the player's
/// level comes from "MapResources.xml"; candidates are drawn without putting them back, so the mix stays even.
class Regrowth : public Object {
public:
    explicit Regrowth(GameScene* scene);

    /// One pass. Each step adds at most one object of each kind; they show at the next redraw.
    void addNewResources(int steps);

private:
    struct Size {
        int x = 1;
        int y = 1;
    };
    struct Kind {
        std::string type;
        int cap = 0;
        std::vector<Xml> pending;
        bool takesPart = true;
    };

    /// False when nothing of the kind can grow in this pass.
    bool addNewResourceObject(Kind& kind);
    bool growPending(Kind& kind);
    bool tryToGrow(const std::string& name);
    void deleteResourcesWithToMuchLvl(std::vector<Xml>& pending);
    void createNewListOfResourcesToAdd(Kind& kind) const;
    IsometricSquare* getFreeSquare(Size size) const;
    bool isFreeSquare(GridPoint reference, Size size) const;
    bool groundIsFull() const { return _tooBig.x == 1 && _tooBig.y == 1; }

    Weak<GameScene> _scene;
    std::array<Kind, 3> _kinds;
    int _playerLvlOnLastResourcesAdd = 0;
    /// The smallest footprint for which this pass has found no place.
    Size _tooBig;
    GridPoint _avatar;
};

} // namespace game
