#pragma once

#include "game/windows/orders/OrderWindow.h"

namespace game {

class GameBuilding;
class GameObject;

/// Takes one production order at a workshop, from the cards of its row in "specialActions.xml".
class SpecialActionWindow : public OrderWindow {
public:
    /// The building is a `GameBuilding`.
    SpecialActionWindow(int stageWidth, int stageHeight, GameObject* building);

protected:
    void setUp() override;

private:
    void build();
    void order(const Xml& action, int number);

    Weak<GameBuilding> _building;
    std::string _buildingName;
};

} // namespace game
