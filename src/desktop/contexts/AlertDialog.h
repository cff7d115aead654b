#pragma once

#include "game/core/graphics/LibraryLease.h"

namespace desktop {

/// What the game has said about one alert.
struct AlertContent {
    std::string title;
    std::string message;
    rt::Image icon;
    std::string positive;
    std::string negative;
    std::string neutral;
    std::vector<std::string> items;
    bool cancelable = true;
};

/// An alert drawn inside the game's window, above everything. It takes all input while the game runs on beneath it.
/// A system message box would stop the loop, and its change of focus would set off the clock check again.
class AlertDialog : public rt::Sprite {
public:
    /// Told the notice's code ("" when the alert was cancelled) and the index of a chosen item (else -1).
    using Answer = std::function<void(const std::string& code, int item)>;

    AlertDialog(AlertContent content, Answer answer);

protected:
    void setUp() override;

private:
    void build();
    /// Each lays its part out from `top` down, and gives where it ends.
    double addTexts(rt::Sprite& box, double top) const;
    double addItems(rt::Sprite& box, double top);
    double addButtons(rt::Sprite& box, double top);
    void holdKeyboard();
    void onKeyDown(rt::KeyEvent& event);
    void swallow(rt::Event& event) { event.stopPropagation(); }
    void finish(const std::string& code, int item = -1);

    AlertContent _content;
    Answer _answer;
    game::LibraryLease _library;
    rt::Weak<rt::TextField> _interruptedField;
};

} // namespace desktop
