#pragma once

#include "game/windows/GameWindow.h"

namespace game {

/// The base of the windows in which a pirate explains what stands in the way: a framed message that grows with its
/// text, over a row of buttons.
class ObstacleWindow : public GameWindow {
public:
    using GameWindow::GameWindow;

protected:
    enum class Spot { Left, Right, Centre };

    static constexpr double BOX_WIDTH = 540;
    static constexpr double TEXT_WIDTH = 0.7 * BOX_WIDTH;

    void setUp() override;
    /// Runs once the library has loaded.
    virtual void build() = 0;

    /// Frames `message`, whose origin is the middle of its top edge, with `padding` shared above and below it.
    void buildFrame(std::string_view portrait, Sprite* message, double padding);
    Ref<Button> addChoice(const std::string& name, Spot spot, std::string caption, std::string style,
                          std::function<void()> action);
    void addMarketChoice(std::function<void()> action);
    void addCancelChoice(Spot spot = Spot::Right);

private:
    Ref<Sprite> _box;
    double _buttonsY = 0;
};

} // namespace game
