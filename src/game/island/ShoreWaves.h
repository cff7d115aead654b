#pragma once

#include "game/Prelude.h"
#include "game/island/GridPoint.h"

namespace game {

class GameScene;
class Waves;

/// The few waves that break on the visible shore. They all come from one side, and are replaced every few seconds.
class ShoreWaves : public Object {
public:
    explicit ShoreWaves(GameScene* scene);

    void makeWaves();
    /// Puts a square's wave back on its layer, which every redraw empties.
    void startWave(GridPoint square);

protected:
    void onDestroy() override;

private:
    std::vector<GridPoint> placesFacing(GridPoint towardWater) const;
    void addWave(GridPoint square, const std::string& sheet);
    void removeWaves();

    Weak<GameScene> _scene;
    std::vector<Ref<Waves>> _waves;
};

} // namespace game
