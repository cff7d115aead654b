#pragma once

#include "game/adventure/hidden/TutorialHOScene.h"

namespace game {

/// The first scene of the first island as the tutorial plays it: the turtle shell, then five more things.
class TutorialIsland_1_1 : public TutorialHOScene {
public:
    TutorialIsland_1_1()
        : TutorialHOScene(0, 0,
                          {"skorupa_zolwia_item", "butelka_item", "chochla_item", "osmiornica_item", "swiecznik_item",
                           "wedka_item"}) {}
};

} // namespace game
