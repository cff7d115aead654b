#pragma once

#include "game/minigames/memory/BaseMemoryGame.h"

namespace game {

/// The classic game of pairs: twenty covered cards on a table, and a fuse that burns down with the time bonus.
class MiniGame_0_0 : public BaseMemoryGame {
public:
    using BaseMemoryGame::BaseMemoryGame;

protected:
    void preCreate() override;
    Point cardPosition(int column, int row) const override;

private:
    void createTimeBar(double y);

    Point _boardCenter;
};

} // namespace game
