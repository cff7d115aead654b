#pragma once

#include "game/windows/GameWindow.h"

namespace game {

/// Asks for a rating. Rating and declining are both remembered for the profile; "later" is not.
class RateUsWindow : public GameWindow {
public:
    using GameWindow::GameWindow;

protected:
    void setUp() override;

private:
    void addAnswer(int row, std::string_view captionId, std::function<void()> action);
    void stopAsking();
};

} // namespace game
