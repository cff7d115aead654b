#pragma once

#include "game/Prelude.h"

namespace game {

/// The base of the tutorial's overlays. They lie above every window and let all input through to what is beneath.
class TutorialObject : public Sprite {
public:
    virtual void show() { setVisible(true); }
    virtual void hide() { setVisible(false); }
    /// Hides it, and raises `TutorialEvent::CLOSING_COMPLETE` at the next refresh.
    void close();

protected:
    TutorialObject(int stageWidth, int stageHeight);

    /// From the design space to the stage, along each axis.
    Point factors() const;

    int _stageWidth;
    int _stageHeight;
};

} // namespace game
