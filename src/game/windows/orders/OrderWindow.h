#pragma once

#include "game/windows/GameWindow.h"

namespace game {

/// The base of the windows that take an order at a building. They fade in and out, and open with a title and a line
/// of explanation.
class OrderWindow : public GameWindow {
public:
    using GameWindow::GameWindow;

    void show() override;
    void hide(Delay hideTime = {}) override;
    void close(Delay closeTime = {}) override;

protected:
    /// The background from the window's library, with the two texts and the close button. Gives its width.
    double buildFrame(std::string_view background, const std::string& titleId, const std::string& descriptionId);

private:
    double fadeOut(Delay time);
};

} // namespace game
