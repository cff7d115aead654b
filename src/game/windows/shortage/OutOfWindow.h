#pragma once

#include "game/windows/GameWindow.h"

namespace game {

class OutOfBookmark;
class RadioButton;

/// The small shop that comes up when the player lacks something: two tabs of four offers. The prefix "ooef" gives food
/// and energy, "oogd" gold and guineas. It belongs in front of the popup queue.
class OutOfWindow : public GameWindow {
public:
    OutOfWindow(int stageWidth, int stageHeight, std::string prefix, int openBookmark = 0);

    const std::string& prefix() const { return _prefix; }
    int currentTab() const { return _currentTab; }

    void show() override;
    void hide(Delay hideTime = {}) override;
    void close(Delay closeTime = {}) override;

protected:
    void setUp() override;

private:
    void selectTab(int tab);

    std::string _prefix;
    int _currentTab;
    double _restingScale = 1;
    std::vector<Ref<RadioButton>> _tabButtons;
    std::vector<Ref<OutOfBookmark>> _tabs;
};

} // namespace game
