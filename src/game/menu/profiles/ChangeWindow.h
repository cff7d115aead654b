#pragma once

#include "game/menu/MenuWindow.h"

namespace game {

class RadioButton;

/// The list of profiles, three rows at a time. A run has one island, so once that is built the list can only be read.
class ChangeWindow : public MenuWindow {
public:
    explicit ChangeWindow(Menu* menu);

    /// The index of the first row that shows.
    int currentPos() const { return _currentPos; }

private:
    void addRows();
    Ref<Button> addScrollButton(const std::string& stem, Point position, int step);
    void scrollTo(int row);

    std::vector<Ref<RadioButton>> _rows;
    Ref<Button> _scrollUp;
    Ref<Button> _scrollDown;
    int _currentPos = 0;
};

} // namespace game
