#pragma once

#include "game/Prelude.h"
#include "game/core/Constants.h"

namespace game {

class AdventureScene;

/// Keeps the game's map screens: those of the six adventure islands and that of the mini-games. Each is made once for a
/// game and builds its screen anew at every visit.
class AdventureSceneManager {
public:
    static AdventureSceneManager& instance() { return service<AdventureSceneManager>(); }

    /// Makes the maps for a new game and destroys those of the last.
    void init(int stageWidth, int stageHeight);

    /// Null for an unknown id or type.
    AdventureScene* getMap(int id, std::string_view type = Constants::HOFD_GAME_TYPE) const;
    /// The islands' maps by id.
    const std::vector<Ref<AdventureScene>>& ho() const { return _ho; }

private:
    std::vector<Ref<AdventureScene>> _ho;
    std::vector<Ref<AdventureScene>> _mg;
};

} // namespace game
