#pragma once

#include "game/objects/GameObject.h"

namespace game {

/// An inert landmark that can never be selected.
class GameTowerObject : public GameObject {
public:
    using GameObject::GameObject;

    bool selectedBehaviour() override { return false; }
    int countSelectionLimit() const override { return NEVER_SELECTABLE; }
};

} // namespace game
