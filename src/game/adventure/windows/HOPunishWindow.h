#pragma once

#include "game/core/clock/Inertial.h"
#include "game/core/popups/PopupWindow.h"

namespace game {

class GameTextSprite;

/// Tells the player off for tapping wildly, counts five seconds down on the game clock and closes itself. It has no
/// button and ignores the back key.
class HOPunishWindow : public PopupWindow, public Inertial {
public:
    /// Must be loaded before the window is made.
    static constexpr char LIBRARY[] = "hoPunishWindow";

    HOPunishWindow(int stageWidth, int stageHeight);

    void show() override;
    void onTimerEvent(int id = -1) override;
    void keyboardBack() override {}

protected:
    void onDestroy() override;

private:
    void requestBeat();

    Ref<GameTextSprite> _counter;
    int _timeLeft;
    bool _scolded = false;
};

} // namespace game
