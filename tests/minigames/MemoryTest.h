#pragma once

#include "game/adventure/maps/AdventureScene.h"
#include "game/core/Core.h"
#include "game/minigames/memory/BaseMemoryGame.h"
#include "game/player/Player.h"
#include "game/player/save/SceneBuffor.h"
#include "support/VoyageTest.h"

namespace game {

/// A test that plays the memory games by taps.
class MemoryTest : public VoyageTest {
protected:
    MemoryTest() { gameType = Constants::MG_GAME_TYPE; }

    static BaseMemoryGame& game() { return *screen<BaseMemoryGame>(); }

    static bool isRevealed(const MemoryItem* card) { return std::ranges::count(game().revealed(), card) > 0; }

    /// Taps whichever of the card and its twin are covered.
    void takePair(const MemoryItem* card) {
        for (const MemoryItem* half : {card, const_cast<const MemoryItem*>(card->pair())})
            if (!half->found && !isRevealed(half))
                tapOn(*half);
    }

    void takeAll() {
        for (const MemoryItem* card : game().board())
            takePair(card);
    }

    static int facesUp() { return static_cast<int>(std::ranges::count_if(game().board(), &MemoryItem::showsBack)); }

    /// Each card on the board, with its place.
    static std::vector<std::string> layout() {
        std::vector<std::string> places;
        for (const MemoryItem* card : game().board())
            places.push_back(fmt::format("{} {} {}", card->name(), card->x(), card->y()));
        return places;
    }
};

} // namespace game
