#pragma once

#include "game/windows/GameWindow.h"

namespace game {

/// Celebrates a new level with its number over a random picture, and shows what the level unlocks.
class LevelUpWindow : public GameWindow {
public:
    LevelUpWindow(int stageWidth, int stageHeight, int level);

    int level() const { return _level; }

    /// The ids of up to four things that a level unlocks, taken in turn from workshops, other buildings, tools and
    /// decorations.
    static std::vector<std::string> checkForItems(int level);

    void activate() override;
    void deactivate() override;

protected:
    void setUp() override;

private:
    void build();
    void addUnlockedThings();

    int _level;
};

} // namespace game
