#pragma once

#include "game/island/GridPoint.h"
#include "game/player/save/SaveBuffor.h"

namespace game {

/// The player's numbers and the avatar's square. The document is built anew from the player at every save.
class StatsBuffor : public SaveBuffor {
public:
    static constexpr char FILE_NAME[] = "playerStats.xml";

    explicit StatsBuffor(std::string folder);

    /// Where the avatar stood at the last save; its starting square when that is not recorded.
    GridPoint position() const;

protected:
    bool isSound(const Xml& document) const override;
};

} // namespace game
