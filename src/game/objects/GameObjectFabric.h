#pragma once

#include "game/objects/GameObject.h"

namespace game {

/// Makes the object that a catalogue row describes, of the class that belongs to its type code. The island keeps one
/// prototype for each row and places copies of them.
class GameObjectFabric {
public:
    /// Registers the buildings that have a class of their own. Called once, at start.
    static void init();

    /// `tutorial` matters only for trees, stones and plants.
    static Ref<GameObject> produceGameObject(const std::string& name, int x, int y, const std::string& type,
                                             const std::string& groundType, bool tutorial = false);
    /// Null for no prototype.
    static Ref<GameObject> copyGameObject(const GameObject* prototype, bool tutorial = false);
};

} // namespace game
