#pragma once

#include "game/objects/GameResource.h"

namespace game {

/// The tree that the tutorial has the player fell: always two units, with sure rewards that are paid as it falls.
class TutorialResource : public GameResource {
public:
    TutorialResource(std::string name, int x, int y, std::string type, std::string groundType);

    void actionComplete() override;
};

} // namespace game
