#pragma once

#include "game/Prelude.h"

namespace game {

/// The panel that lies on the sea chart over the next island to unlock. It shows how far the player's reputation has
/// come, and offers the island at once for guineas.
class UnlockWindow : public Sprite {
public:
    /// Raised when the island is the player's, bought here or not.
    static constexpr char UNLOCKED[] = "islandUnlocked";

    /// `islandID` is the map id.
    explicit UnlockWindow(int islandID);

private:
    void createBar();
    void createButton();
    void eventUnlock();

    int _islandID;
    Xml _islandXML;
};

} // namespace game
