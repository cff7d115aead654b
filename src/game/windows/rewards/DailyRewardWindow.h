#pragma once

#include "game/windows/GameWindow.h"

namespace game {

/// Shows the seven days of the reward series, those still to come greyed out. Making it grants the day's award.
class DailyRewardWindow : public GameWindow {
public:
    /// `rewardIndex` counts from 0.
    DailyRewardWindow(int stageWidth, int stageHeight, int rewardIndex);

protected:
    void setUp() override;

private:
    Ref<Sprite> makeDay(int number, const Xml& day) const;

    int _dayNumber;
};

} // namespace game
