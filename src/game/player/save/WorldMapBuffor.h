#pragma once

#include "game/player/save/SaveBuffor.h"

namespace game {

/// The island's map rows. The document is also the registry's "worldMap.xml", which the island edits in place, so there
/// is nothing to gather at a save.
class WorldMapBuffor : public SaveBuffor {
public:
    static constexpr char FILE_NAME[] = "worldMap.xml";

    explicit WorldMapBuffor(std::string folder);

    /// Why an island cannot be built from these rows; "" when it can.
    static std::string findFlaw(const Xml& map);

    void create() override;

protected:
    bool isSound(const Xml& document) const override;
};

} // namespace game
