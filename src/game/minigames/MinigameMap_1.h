#pragma once

#include "game/adventure/maps/AdventureScene.h"

namespace game {

/// The map of Gambler's Reef, the island of the memory games. It is reached from the home island and leads back there,
/// never to the sea chart.
class MinigameMap_1 : public AdventureScene {
public:
    MinigameMap_1(int stageWidth, int stageHeight, int mapId);

    void keyboardBack() override { onHomeButtonClicked(); }

protected:
    double setButtons(const MapArt& art) override;
    void createPanelsAndIcons(const MapArt& art) override;
    bool mayEnter(int) const override { return true; }
    void openScene(int id) override;
};

} // namespace game
