#pragma once

#include "game/player/save/SaveBuffor.h"

namespace game {

/// What the player has unlocked ahead of its level, and which unique buildings stand on the island.
class MarketBuffor : public SaveBuffor {
public:
    static constexpr char FILE_NAME[] = "unlock.xml";

    explicit MarketBuffor(std::string folder);

    bool isUnlocked(std::string_view id) const;
    void unlockItem(std::string_view id);
    /// A unique building goes by its sub-type, or by its type code when it has none.
    bool getAquired(std::string_view id) const;
    void setAquired(std::string_view id, bool aquired = false);

protected:
    bool isSound(const Xml& document) const override;
};

} // namespace game
