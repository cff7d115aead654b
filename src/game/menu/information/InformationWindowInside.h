#pragma once

#include "game/Prelude.h"

namespace game {

class InformationWindow;

/// The sheet between the two pieces of the information window. It unrolls, then fills itself; when it has rolled up
/// again it destroys itself, raising `GameEvent::OBJECT_DESTORYED`.
class InformationWindowInside : public Sprite {
public:
    static constexpr int RIGHT_MOVE = 1;
    static constexpr int LEFT_MOVE = -1;
    /// Seconds that a change of page takes.
    static constexpr double CHANGE_TIME = 0.3;

    /// Each slide replaces the other where it stands, with whatever was to follow it.
    void animateSlideDown();
    void animateSlideUp();

    /// Tells whether it now shows something else.
    virtual bool switchContent(int direction) = 0;

    double insideWidth() const { return _insideBg->width(); }
    double insideHeight() const { return _insideBg->height(); }

protected:
    InformationWindowInside(InformationWindow* window, std::string_view bgGraphics);

    virtual void addContent() = 0;
    /// Also runs when the sheet closes before it was filled.
    virtual void removeContent() = 0;

    void onDestroy() override;

    InformationWindow& window() const { return *_window; }

private:
    Weak<InformationWindow> _window;
    Ref<Bitmap> _insideBg;
};

} // namespace game
