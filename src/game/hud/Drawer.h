#pragma once

#include "game/Prelude.h"

namespace game {

class Button;

/// A part of the HUD that slides in from the right edge. A tap on its handle toggles it; after a drag it settles on
/// whichever side most of it lies.
class Drawer : public Sprite {
public:
    void open();
    void close();
    /// Whether it is open or on its way there.
    double openX() const { return _openX; }

    /// Sets where it rests on either side, and puts it away at once.
    void place(double openX, double closedX, double y);

    /// An inactive drawer ignores the pointer.
    void setActive(bool active) { _active = active; }

    Button* handle() const { return _handle; }
    /// Every button on it, the handle included.
    const std::vector<Ref<Button>>& buttons() const { return _buttons; }

protected:
    /// The handle's pictures are `pictures` followed by "_show" or "_hide", and "_on" or "_off".
    void addHandle(const std::string& name, const std::string& pictures, Point position);
    /// A button with the pictures `pictures` + "_on" and "_off", placed by its top-left corner.
    Button* addControl(Sprite* parent, const std::string& name, const std::string& pictures, Point position,
                       std::function<void()> action = {});

    /// The player has pushed the drawer shut.
    virtual void closedByHand() {}

private:
    void slide(bool open);
    void showHandle(bool open);
    bool isMostlyOutside() const;
    void onPress(PointerEvent& event);
    void onMove(PointerEvent& event);
    void onRelease();

    std::vector<Ref<Button>> _buttons;
    Ref<Button> _handle;
    std::string _handlePictures;
    double _openX = 0;
    double _closedX = 0;
    double _pressX = 0;
    double _lastX = 0;
    bool _open = false;
    bool _active = false;
};

} // namespace game
