#pragma once

#include "game/island/Item.h"
#include "game/windows/orders/OrderWindow.h"

namespace game {

class GameBuilding;
class GameObject;

/// Takes one order at the second tavern: to cook what the island's hungry buildings would eat, or to feed them all at
/// once. The buildings are counted, and the prices fixed, when the window is built.
class SpecialActionSecondTavernWindow : public OrderWindow {
public:
    /// The tavern is a `GameBuilding`.
    SpecialActionSecondTavernWindow(int stageWidth, int stageHeight, GameObject* tavern);

protected:
    void setUp() override;

private:
    using Service = void (SpecialActionSecondTavernWindow::*)();

    void build();
    void countHungry();
    void order(const Price& price, Service service);
    void cook();
    void feedAll();

    Weak<GameBuilding> _tavern;
    std::string _tavernName;
    std::vector<Weak<GameBuilding>> _hungry;
    int _food = 0;
    int _crew = 0;
};

} // namespace game
