#pragma once

#include "game/minigames/memory/BaseMemoryGame.h"

namespace game {

class AnimatedObject;
class GameTextSprite;
class RewardBar;
class SlotReels;

/// A game of pairs dressed as a fruit machine. Each of up to three spins deals a new board and reveals its second row;
/// the first tap on a card then starts the game. Found pairs fill four bars that pay prizes.
class MiniGame_0_1 : public BaseMemoryGame {
public:
    using BaseMemoryGame::BaseMemoryGame;

    /// A spin that is under way is brought to its end first, so that there is a board to keep.
    void saveGame() override;

    int allowedSpins() const { return _allowedSpins; }
    bool spinning() const { return _reels != nullptr; }

protected:
    void onDestroy() override;
    void preCreate() override;
    void postCreate(const Xml& saved) override;
    Point cardPosition(int column, int row) const override;
    void writeParams(const Xml& params) const override;
    void eventClickScene(PointerEvent& click) override;
    void removeItem(MemoryItem& card) override;
    void eventMenu() override;
    void eventHint() override;
    void sceneComplete() override;

private:
    void createLever();
    void createMenu();
    void updateControlLine();

    void eventSpin();
    void createReels();
    std::vector<Image> dealForReels();
    void endSpin();

    void eventTapProgress(int bar);
    void payFullBars();

    Ref<AnimatedObject> _lever;
    Ref<SlotReels> _reels;
    Ref<GameTextSprite> _controlLine;
    std::vector<Ref<RewardBar>> _bars;
    /// Pending from the pull of the lever until the old board is cleared away.
    Call _clearing;
    int _allowedSpins = 0;
    bool _gameStarted = false;
    bool _prizeTaken = false;
};

} // namespace game
