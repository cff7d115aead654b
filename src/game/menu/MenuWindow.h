#pragma once

#include "game/Prelude.h"

namespace game {

class Button;
class Menu;
struct ButtonOptions;

/// The base of the start menu's windows. The menu makes, attaches and activates each; the window builds itself in the
/// menu's design space and tells the menu what the player wants.
class MenuWindow : public Sprite {
public:
    /// The library that holds every picture of the menu.
    static constexpr char LIBRARY[] = "startMenu";
    /// Seconds that a window takes to come or go.
    static constexpr double MOTION_TIME = 0.5;

    explicit MenuWindow(Menu* menu);

    /// Only an active window answers its buttons.
    virtual void activate() { _active = true; }
    virtual void deactivate() { _active = false; }
    bool active() const { return _active; }

protected:
    Menu& menu() const { return *_menu; }

    /// A label in the menu's usual style; `align` is the anchor code of the button.
    static ButtonOptions labelled(std::string_view textId, int align = 5);

    /// Adds a push button with the faces `stem` + "_on" and "_off" to the content.
    Ref<Button> addAction(const std::string& stem, Point position, const ButtonOptions& options,
                          std::function<void()> action);
    /// Adds an OK or a cancel button that bears a sign in place of a label.
    Ref<Button> addAnswer(bool yes, Point position, std::function<void()> action);
    /// Runs `action` at each click that finds the button enabled and the window active.
    void bind(Button& button, std::function<void()> action);

    /// Undoes, for the content, the stretching of the menu over a stage of another shape.
    void keepProportions();
    /// Puts the origin on the middle of the content's top edge, at that height on the design's middle line, so that the
    /// window grows and shrinks about it.
    void centreAt(double top);
    /// The same with the middle of the content on the middle of the design.
    void centre();
    /// Grows the window from nothing.
    Tween& growIn();

    Ref<Sprite> _content;

private:
    Weak<Menu> _menu;
    bool _active = false;
};

} // namespace game
