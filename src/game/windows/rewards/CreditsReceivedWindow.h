#pragma once

#include "game/windows/GameWindow.h"

namespace game {

/// Reports guineas that have arrived from the offer wall. They are credited already.
class CreditsReceivedWindow : public GameWindow {
public:
    CreditsReceivedWindow(int credits, int stageWidth, int stageHeight);

protected:
    void setUp() override;

private:
    int _credits;
};

} // namespace game
