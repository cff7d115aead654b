#pragma once

#include "runtime/base/Method.h"
#include "runtime/base/Ref.h"
#include "runtime/events/Event.h"

#include <functional>
#include <vector>

namespace rt {

struct ListenerOptions {
    /// Higher priorities hear an event first; equal ones in the order in which they were added.
    int priority = 0;
    /// Hear events on their way down from the stage to their target, and those raised on this object itself.
    bool capture = false;
};

/// An object that raises events, synchronously. A listener is a member function of an owner and ends with that owner.
/// One added during a dispatch does not hear it; one removed, or whose owner is destroyed, hears no more of it.
class EventDispatcher : public Object {
public:
    /// `method` takes nothing, or a reference to the event's class. Adding the same listener twice keeps one.
    template <class Owner, class Class, class... Heard>
    void addListener(std::string_view type, Owner* owner, void (Class::*method)(Heard&...), ListenerOptions how = {}) {
        static_assert(sizeof...(Heard) <= 1);
        insert(type, owner, method, how,
               [owner, method]([[maybe_unused]] Event& event) { (owner->*method)(dynamic_cast<Heard&>(event)...); });
    }

    /// A listener without an identity: each call adds one, and only `removeListeners` or its owner's end removes it.
    void on(std::string_view type, Object* owner, std::function<void()> handler, ListenerOptions how = {});

    /// Removing an absent listener is harmless.
    void removeListener(std::string_view type, const Object* owner, MethodKey method);
    void removeListeners(std::string_view type, const Object* owner);
    void removeListeners(const Object* owner);
    bool hasListener(std::string_view type) const;

    /// Runs the capture, target and (if the event bubbles) bubbling phases. A destroyed object raises nothing.
    void dispatch(Event& event);
    void dispatch(Event&& event) { dispatch(event); }
    void dispatch(std::string_view type) { dispatch(Event(type)); }

private:
    friend class DisplayObject;
    struct Listener;
    enum class Phase { Capture, Target, Bubble };

    /// The next object on an event's way up.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    void unlink() override;
    void insert(std::string_view type, Object* owner, MethodKey method, ListenerOptions how,
                std::function<void(Event&)> handler);
    void removeIf(const std::function<bool(const Listener&)>& unwanted);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace rt
