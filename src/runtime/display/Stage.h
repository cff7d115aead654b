#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/events/InputEvents.h"

namespace rt {

class TextField;

/// The root of the display tree, of one size for the whole run, and the door through which all input comes. Pointer
/// events that hit nothing have the stage as their target.
class Stage : public Sprite {
public:
    Stage(int width, int height);

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }

    /// Where the application puts its screens.
    Sprite& root() const { return *_root; }
    /// Above all of them, for what the platform itself shows.
    Sprite& overlay() const { return *_overlay; }

    /// Where the pointer is, or last was.
    Point pointerPosition() const { return _pointer; }

    /// The object that a press at this point would reach.
    DisplayObject* targetAt(Point point);

    /// The editable field that has the keyboard, if it is on the stage.
    TextField* focus() const;
    void setFocus(TextField* field);

    // Input, from a window or from the driver.
    void press(Point point);
    void movePointer(Point point);
    void release(Point point);
    /// Ends a press without a click.
    void cancelPress();
    void zoom(ZoomEvent::Phase phase, Point point, double factor);
    /// A whole zoom gesture; positive notches zoom in.
    void turnWheel(Point point, double notches);
    void pressKey(Key key);
    void typeText(std::string_view text);

private:
    bool covers(Point point) const;

    int _width;
    int _height;
    Ref<Sprite> _root;
    Ref<Sprite> _overlay;
    Point _pointer;
    bool _pressed = false;
    Weak<DisplayObject> _pressTarget;
    Weak<TextField> _focus;
};

} // namespace rt
