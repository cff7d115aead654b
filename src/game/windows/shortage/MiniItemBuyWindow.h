#pragma once

#include "game/windows/GameWindow.h"

namespace game {

/// Offers the three tiers of a tool that the player needs and lacks, beside a panel for the offer wall.
class MiniItemBuyWindow : public GameWindow {
public:
    static constexpr char LIBRARY[] = "miniItemBuyWindow";

    /// The slots are 0 axe, 1 pickaxe, 2 machete and 3 hammer.
    MiniItemBuyWindow(int stageWidth, int stageHeight, int slot);

protected:
    void setUp() override;

private:
    void create();

    int _slot;
};

} // namespace game
