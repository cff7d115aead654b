#pragma once

#include "game/Prelude.h"

namespace game {

/// The numbered table of contents of one tab of the help book. Its lines are dim until their pages have been built.
class ListWindowContent : public Sprite {
public:
    ListWindowContent(const std::vector<Xml>& entries, int columns, std::string_view style);

    /// Lights the next line; a release on it then runs `action`.
    void addNewElement(std::function<void()> action);

private:
    int _litLines = 0;
};

} // namespace game
