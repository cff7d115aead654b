#pragma once

#include "runtime/base/Geometry.h"

#include <SDL.h>

#include <map>

namespace rt {

/// Turns SDL's mouse, touch and keyboard events into the stage's input.
class InputTranslator {
public:
    /// `toStage` maps the window's points to the stage; `windowSize` is in those points.
    void handle(const SDL_Event& event, const Matrix& toStage, Point windowSize);

private:
    void handleKey(const SDL_KeyboardEvent& key);
    void handleFinger(const SDL_TouchFingerEvent& finger, Point place);

    /// SDL also reports the first finger as the mouse, so these matter only once there are two.
    std::map<SDL_FingerID, Point> _fingers;
    bool _pinching = false;
    double _spread = 0;
};

} // namespace rt
