#pragma once

#include <string>
#include <string_view>

namespace rt {

class EventDispatcher;

/// A notice on its way to listeners. It lives on the stack of whoever raises it; derive from it to carry values.
class Event {
public:
    /// Raised on a display object, and on each of its descendants, when it joins the stage's tree.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    /// Raised on an editable text field after the player has changed its text.
    static constexpr std::string_view CHANGE = "change";
    /// Raised on a library loader when it has loaded, and on a sound channel when it has played to its end.
    static constexpr std::string_view COMPLETE = "complete";
    /// Raised on a library loader that could not load.
    static constexpr std::string_view FAILED = "failed";

    // Raised on `app().notices()`.
    static constexpr std::string_view ACTIVATED = "activated";
    static constexpr std::string_view DEACTIVATED = "deactivated";
    static constexpr std::string_view EXITING = "exiting";
    static constexpr std::string_view NETWORK_CHANGED = "networkChanged";

    explicit Event(std::string_view type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }

    /// Where the event was raised.
    EventDispatcher* target() const { return _target; }

    /// The event goes no further than the listeners of the current object.
    void stopPropagation() { _stopped = true; }
    /// No further listener hears the event.
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr; // Whose listeners are running.
};

} // namespace rt
