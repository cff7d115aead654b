#pragma once

#include "game/Prelude.h"
#include "game/island/GridPoint.h"
#include "game/island/Item.h"

namespace game {
class GameConstructionObject;
class GameObject;
class GameResource;
} // namespace game

namespace game::autoplay {

/// A look over the island from where the avatar stands: what there is, and what it takes to get there when trees,
/// plants and stones have to be cut out of the way. It holds until the next thing is done.
class Survey {
public:
    Survey();

    /// Every object of that class.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (GameObject* object : _objects)
            if (T* match = as<T>(object))
                found.push_back(match);
        return found;
    }
    /// The finished building of that id; null when there is none.
    GameConstructionObject* building(std::string_view id) const;

    /// The first thing to cut down on the way to the object; null when the way is clear.
    GameResource* obstacleBefore(const GameObject& object) const;
    /// Of the resources that pass the test, the one that is the least trouble to reach; null when there is none.
    GameResource* nearest(const std::function<bool(const GameResource&)>& passes) const;

    /// The place for a new object that takes the least clearing and leaves a lane round every other building.
    GridPoint plotFor(const GameObject& prototype) const;
    /// Something that still grows on a plot; null when it is clear.
    static GameResource* growthOn(GridPoint plot, const GameObject& prototype);

private:
    static constexpr int UNREACHABLE = 1'000'000;

    /// The cheapest way from the avatar to a square.
    struct Way {
        int cost = UNREACHABLE;
        GameResource* firstObstacle = nullptr;
    };

    void findWays() const;
    const Way& wayTo(GridPoint square) const;
    const Way& wayTo(const GameObject& object) const;
    int costOfPlot(GridPoint plot, const GameObject& prototype) const;

    std::vector<GameObject*> _objects;
    /// Found when first asked for.
    mutable std::vector<Way> _ways;
};

/// The row of a building, a decoration or a tool in the market's files.
Xml marketRowOf(std::string_view id);
bool isDecoration(std::string_view id);
/// What the building's tooltip asks for its next level.
Price upgradePriceOf(const GameConstructionObject& building);

} // namespace game::autoplay
