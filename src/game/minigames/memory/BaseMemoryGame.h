#pragma once

#include "game/minigames/BaseMiniGame.h"
#include "game/minigames/memory/MemoryItem.h"

namespace game {

/// The rules of a game of pairs: the deal, taps, mismatches, hints and the cards' part of the resume file. Some cards
/// may lie revealed for good, and a single tap on the twin of one takes the pair.
class BaseMemoryGame : public BaseMiniGame {
public:
    using Cards = std::vector<MemoryItem*>;

    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 4;

    using BaseMiniGame::BaseMiniGame;

    void saveGame() override;
    void dismantle() override;

    /// The cards that are dealt and not yet found, and those of them that lie revealed.
    Cards board() const { return {_vecActiveItems.begin(), _vecActiveItems.end()}; }
    Cards revealed() const { return {_uncoveredVector.begin(), _uncoveredVector.end()}; }

protected:
    void onDestroy() override;
    bool hasUsableData() const override;
    bool partCreate() override;
    void postCreate(const Xml& saved) override;
    Xml loadSavedGame() const override;
    void eventClickScene(PointerEvent& click) override;

    /// Where the middle of a card's right edge lies.
    virtual Point cardPosition(int column, int row) const = 0;
    /// Adds the game's own values to a resume file.
    virtual void writeParams(const Xml&) const {}
    /// Takes a found pair off the board.
    virtual void removeItem(MemoryItem& card);
    virtual void eventHint();

    /// Clears the board; and sets out a new random one.
    void removeItems();
    void deal();
    /// Takes every pair that lies wholly revealed.
    void checkPairs();

    /// Owns every card: each is followed by its twin.
    std::vector<Ref<MemoryItem>> _vecMemoryItems;
    std::vector<Weak<MemoryItem>> _uncoveredVector;

private:
    MemoryItem* findMemoryItem(std::string_view name) const;
    bool isSoundBoard(const std::vector<Xml>& assets) const;
    void put(MemoryItem& card, int column, int row);
    bool isRevealed(const MemoryItem* card) const;

    void takePair(MemoryItem& card);
    void mismatch();
    void hideItems(MemoryItem& card);
    void burst(const MemoryItem& card);
    void endHint();

    std::vector<Weak<MemoryItem>> _vecActiveItems;
    /// The cards of the player's attempt.
    Weak<MemoryItem> _fstItem;
    Weak<MemoryItem> _sndItem;
    /// Hints show the same card until a pair is found.
    Weak<MemoryItem> _hintItem;
    bool _hintIsActive = false;
};

} // namespace game
