#pragma once

#include "game/adventure/maps/AdventureScene.h"

// The maps of the six adventure islands. Which kind of scene each starts is in the `SceneTable`; only two do more.
namespace game {

/// Plays its first scene as the tutorial's while that asks for it.
class Map_1 : public AdventureScene {
public:
    using AdventureScene::AdventureScene;

protected:
    void openScene(int id) override;
};

/// Shows a page of the story book in front of each scene.
class Map_5 : public AdventureScene {
public:
    using AdventureScene::AdventureScene;

protected:
    void openScene(int id) override;

private:
    void eventPageLoaded();
};

using Map_2 = AdventureScene;
using Map_3 = AdventureScene;
using Map_4 = AdventureScene;
using Map_6 = AdventureScene;

} // namespace game
