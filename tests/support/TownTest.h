#pragma once

#include "game/objects/GameObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "support/IslandTest.h"

namespace game {

class GameShipObject;
class GameShipyardObject;
class ToolTipManager;

/// A test on the home island with a rich, well-equipped player and a cleared meadow round the avatar. The player's
/// level is high enough that nothing he does raises it.
class TownTest : public IslandTest {
protected:
    /// Anchors with room for 3 x 3 squares each.
    static constexpr GridPoint PLOT{42, 13};
    static constexpr GridPoint SECOND_PLOT{42, 8};
    static constexpr GridPoint FAR_PLOT{37, 14};
    static constexpr int LEVEL = 30;
    static constexpr int RICHES = 100000;

    TownTest();

    /// Puts a finished, fed building there.
    template <class T = GameObject>
    T* build(const std::string& name, GridPoint place) {
        return as<T>(put(name, place, 4)->gameObject());
    }
    template <class T = GameObject>
    static T* objectOn(GridPoint place) {
        return as<T>(objectAt(place));
    }
    /// Buys an object for nothing and places it by the toolbar's OK.
    void buy(const std::string& name, GridPoint place);
    /// Orders one action, waits until it is done and takes down any window that the story has raised.
    void work(GridPoint place);
    /// Centres the view above an object, to leave room for its tooltip.
    static void lookAbove(GridPoint place);
    /// What OK in the object's tooltip does.
    static void orderUpgrade(GameObjectSprite* view, const Price& price);
    void waitForBar();

    static GameShipyardObject& shipyard();
    static GameShipObject& ship();
    static GridPoint shipyardSquare();
    static GridPoint shipSquare();
    /// Takes the shipyard to that level, with the ship of the level below.
    void raiseShipyardTo(int level);

    static ToolTipManager& toolTips();
    /// The process names of the object's bubbles that are not hidden.
    static std::vector<std::string> bubbles(const GameObject* object);
    /// The lying drops, each as its amount and drop code: "200 rep".
    static std::vector<std::string> drops();
    static int usesLeft(int toolSlot);
    static void setGuineas(int amount);

private:
    static GameObject* objectAt(GridPoint place);
};

} // namespace game
