#pragma once

#include "game/Prelude.h"

namespace game {

/// The text table, "lyrics.xml": every text that the player reads, by id.
class LyricsManager {
public:
    static void init();

    /// An id that is missing or has an empty text is a fault, and gives the text of "default".
    static std::string getDescription(std::string_view id);
    static bool hasDescription(std::string_view id);

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

} // namespace game
