#pragma once

#include "game/menu/information/InformationWindow.h"

namespace game {

/// The information window that shows the news, with an arrow on either side to step through them.
class NewsWindow : public InformationWindow {
public:
    explicit NewsWindow(Menu* menu) : InformationWindow(menu, "news_up", "news_down") {}

private:
    Ref<InformationWindowInside> makeInside() override;
    void addButtons() override;
    void removeButtons() override;

    /// Each takes `InformationWindowInside::LEFT_MOVE` or `RIGHT_MOVE`.
    Ref<Button>& arrow(int direction) { return direction < 0 ? _buttonLeft : _buttonRight; }
    double hiddenX(int direction) const;
    void addArrow(int direction);
    void step(int direction);

    Ref<Button> _buttonLeft;
    Ref<Button> _buttonRight;
};

} // namespace game
