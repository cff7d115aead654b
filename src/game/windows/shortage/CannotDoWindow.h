#pragma once

#include "game/windows/shortage/ObstacleWindow.h"

namespace game {

/// Says that a price needs more of a material than the player holds, and offers the way to the market.
class CannotDoWindow : public ObstacleWindow {
public:
    CannotDoWindow(int stageWidth, int stageHeight, std::string pirateID = "pirate", std::string messageID = "",
                   int marketBookmark = 0, int marketSubBookmark = 0);

private:
    void build() override;

    std::string _pirateID;
    std::string _messageID;
    int _marketBookmark;
    int _marketSubBookmark;
};

} // namespace game
