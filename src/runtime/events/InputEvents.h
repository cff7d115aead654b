#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/events/Event.h"

namespace rt {

/// The left mouse button or one finger. It is raised on the object under the pointer and bubbles to the stage.
struct PointerEvent : Event {
    static constexpr std::string_view PRESS = "press";
    static constexpr std::string_view MOVE = "move";
    /// Every press ends with a release. A listener that must hear it even when it is stopped captures it on the stage.
    static constexpr std::string_view RELEASE = "release";
    /// Follows the release when it had the same target as the press, however far the pointer moved.
    static constexpr std::string_view CLICK = "click";

    explicit PointerEvent(std::string_view type, Point stagePoint = {}) : Event(type, true), stagePoint(stagePoint) {}

    Point stagePoint;
    /// A release that is no tap: it came outside the window, or with a loss of focus or a second finger. Its target is
    /// the stage.
    bool cancelled = false;
};

/// Two fingers, or one turn of the wheel (a whole gesture). It bubbles like a pointer event.
struct ZoomEvent : Event {
    static constexpr std::string_view ZOOM = "zoom";
    enum class Phase { Begin, Update, End };

    ZoomEvent(Phase phase, Point stagePoint, double factor)
        : Event(ZOOM, true), phase(phase), stagePoint(stagePoint), scaleX(factor), scaleY(factor) {}

    Phase phase;
    Point stagePoint;
    /// The factors since the last update.
    double scaleX;
    double scaleY;
};

enum class Key { Back, Enter, Backspace, Menu, Search };

/// Raised on the stage, also while a text field has the keyboard.
struct KeyEvent : Event {
    static constexpr std::string_view KEY_DOWN = "keyDown";

    explicit KeyEvent(Key key) : Event(KEY_DOWN), key(key) {}

    Key key;
};

} // namespace rt
