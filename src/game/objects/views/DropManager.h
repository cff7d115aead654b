#pragma once

#include "game/Prelude.h"

namespace game {

class Award;
class GameDisplayObject;

/// Turns awards into drops that fly out of an object or out of the avatar.
class DropManager {
public:
    /// Pays whatever still lies about, then rolls each award and throws those that succeed.
    static void dropRewards(const GameDisplayObject* source, std::vector<Award> awards);
    /// Throws a group of "Awards.xml".
    static void dropGroup(const GameDisplayObject* source, const std::string& group);
    /// Throws one sure amount of the resource that `icon` names, such as "gold#gld".
    static void dropResource(const GameDisplayObject* source, const std::string& name, const std::string& icon,
                             int amount, const std::string& group = "default");
};

} // namespace game
