/*
 * Keeps a sorted list of listeners and delivers events to them along the chain of `eventParent`.
 * `dispatch` first copies the whole route into a list of its own and then calls the handlers.
 * Removal therefore has to reach that copy too, which it does by clearing the owner in the
 * listener that both lists share.
 */
#include "runtime/events/EventDispatcher.h"

#include <algorithm>

namespace rt {

struct EventDispatcher::Listener {
    std::string type;
    Weak<Object> owner;
    MethodKey method;
    ListenerOptions how;
    std::function<void(Event&)> handler;

    // At the target itself both kinds of listener hear the event; elsewhere `capture` must match
    // the phase.
    bool hears(Phase phase) const { return phase == Phase::Target || how.capture == (phase == Phase::Capture); }
};

void EventDispatcher::on(std::string_view type, Object* owner, std::function<void()> handler, ListenerOptions how) {
    insert(type, owner, {}, how, [handler = std::move(handler)](Event&) { handler(); });
}

void EventDispatcher::insert(std::string_view type, Object* owner, MethodKey method, ListenerOptions how,
                             std::function<void(Event&)> handler) {
    // Listeners whose owner has been destroyed stay on the list until this sweep at the next
    // insertion.
    removeIf([](const Listener& listener) { return !listener.owner; });
    // The options are not compared, so adding a listener again with another priority keeps the old
    // one. An empty method, as `on` passes, is never taken for a duplicate.
    const auto same = [&](const auto& listener) {
        return listener->owner == owner && listener->method == method && listener->type == type;
    };
    if (!*_alive || (!method.empty() && std::ranges::any_of(_listeners, same)))
        return;

    // The list runs from capturing to other listeners, and within each from high to low priority.
    // The new one goes before the first that ranks strictly lower: with priorities 5, 0, 0, a new
    // 3 goes second and a new 0 last.
    const auto later = std::ranges::find_if(_listeners, [&](const auto& listener) {
        return std::pair(listener->how.capture, listener->how.priority) < std::pair(how.capture, how.priority);
    });
    _listeners.insert(later, std::make_shared<Listener>(Listener{std::string(type), owner, method, how, handler}));
}

void EventDispatcher::removeListener(std::string_view type, const Object* owner, MethodKey method) {
    removeIf([&](const Listener& each) { return each.owner == owner && each.method == method && each.type == type; });
}

void EventDispatcher::removeListeners(std::string_view type, const Object* owner) {
    removeIf([&](const Listener& each) { return each.owner == owner && each.type == type; });
}

void EventDispatcher::removeListeners(const Object* owner) {
    removeIf([&](const Listener& each) { return each.owner == owner; });
}

void EventDispatcher::removeIf(const std::function<bool(const Listener&)>& unwanted) {
    std::erase_if(_listeners, [&](const auto& listener) {
        if (!unwanted(*listener))
            return false;
        listener->owner = nullptr; // A dispatch under way still has it on its list.
        return true;
    });
}

bool EventDispatcher::hasListener(std::string_view type) const {
    return std::ranges::any_of(_listeners, [&](const auto& each) { return each->owner && each->type == type; });
}

void EventDispatcher::dispatch(Event& event) {
    if (!*_alive)
        return;

    // The route and its listeners are settled first, so handlers may change the tree and the lists as they like.
    struct Delivery {
        EventDispatcher* station;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Delivery> deliveries;
    const auto plan = [&](EventDispatcher* station, Phase phase) {
        for (const auto& listener : station->_listeners)
            if (listener->hears(phase) && listener->type == event.type())
                deliveries.push_back({station, listener});
    };

    std::vector<EventDispatcher*> ancestors;
    for (EventDispatcher* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent())
        ancestors.push_back(ancestor);
    // `ancestors` runs from the parent upwards, so capture walks it backwards, from the top down,
    // and bubbling forwards.
    std::for_each(ancestors.rbegin(), ancestors.rend(), [&](auto* ancestor) { plan(ancestor, Phase::Capture); });
    plan(this, Phase::Target);
    if (event.bubbles())
        std::ranges::for_each(ancestors, [&](auto* ancestor) { plan(ancestor, Phase::Bubble); });

    event._target = this;
    // Reset so that the same event object can be raised again after it was stopped.
    event._stopped = event._stoppedAtOnce = false;
    for (const auto& [station, listener] : deliveries) {
        // A plain stop still lets the remaining listeners of the current station hear the event;
        // the first one of another station ends the dispatch.
        if (event._stoppedAtOnce || (event._stopped && station != event._currentTarget))
            return;
        event._currentTarget = station;
        // The owner is empty if an earlier handler removed this listener or destroyed its owner.
        if (listener->owner)
            listener->handler(event);
    }
}

// Clears the owners as well, so a dispatch under way calls no more listeners of this object.
void EventDispatcher::unlink() {
    removeIf([](const Listener&) { return true; });
}

} // namespace rt
