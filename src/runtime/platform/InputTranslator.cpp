/*
 * Maps window positions to the stage and passes on mouse, wheel, keys and text as they come.
 * Fingers are kept in `_fingers`, and while there are exactly two they make a zoom gesture.
 * `_pinching` tells whether that gesture is open, and `_spread` holds the finger distance that the
 * next update is measured against.
 */
#include "runtime/platform/InputTranslator.h"

#include "runtime/Application.h"

namespace rt {

namespace {

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::Menu;
    case SDLK_AC_SEARCH: return Key::Search;
    default: return std::nullopt;
    }
}

} // namespace

void InputTranslator::handle(const SDL_Event& event, const Matrix& toStage, Point windowSize) {
    const auto onStage = [&](double x, double y) { return toStage.map(Point{x, y}); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // During a pinch, a press that SDL derives from a finger must not reach the stage.
        if (event.button.button == SDL_BUTTON_LEFT && !_pinching)
            stage().press(onStage(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage().release(onStage(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: stage().movePointer(onStage(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.preciseY != 0)
            stage().turnWheel(stage().pointerPosition(), event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
        handleFinger(event.tfinger, onStage(event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y));
        break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT: stage().typeText(event.text.text); break;
    default: break;
    }
}

void InputTranslator::handleKey(const SDL_KeyboardEvent& key) {
    const std::optional<Key> pressed = keyFor(key.keysym.sym);
    // A held key counts once, except Backspace, which goes on erasing.
    if (pressed && (!key.repeat || pressed == Key::Backspace))
        stage().pressKey(*pressed);
}

void InputTranslator::handleFinger(const SDL_TouchFingerEvent& finger, Point place) {
    if (finger.type == SDL_FINGERUP)
        _fingers.erase(finger.fingerId);
    else
        _fingers[finger.fingerId] = place;

    // A third finger ends the gesture as a lifted one does; going back to two begins a new one.
    if (_fingers.size() != 2) {
        if (std::exchange(_pinching, false))
            stage().zoom(ZoomEvent::Phase::End, place, 1);
        return;
    }

    const Point first = _fingers.begin()->second;
    const Point second = _fingers.rbegin()->second;
    const Point middle = (first + second) * 0.5;
    // At least 1, so fingers on the same spot cause no division by zero in the next update.
    const double spread = std::max(distance(first, second), 1.0);
    if (std::exchange(_pinching, true)) {
        // The factor is relative to the last event: spreads of 100, 150 and 300 give 1.5 and then
        // 2.
        stage().zoom(ZoomEvent::Phase::Update, middle, spread / _spread);
    } else {
        // The first finger has probably pressed something already; that press ends here without a
        // click.
        stage().cancelPress();
        stage().zoom(ZoomEvent::Phase::Begin, middle, 1);
    }
    _spread = spread;
}

} // namespace rt
