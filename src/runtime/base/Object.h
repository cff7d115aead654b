#pragma once

#include <memory>

namespace rt {

/// The base of everything that can be called back. Objects are made by `make()`, held by `Ref` and watched by `Weak`.
/// Nothing is freed while a refresh runs, so `this` and plain pointers stay valid to the end of any handler.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Runs `onDestroy()`, detaches the object and ends every listener, tween and call that it owns. Safe twice, and
    /// safe from inside the object's own handlers.
    void destroy();

    /// True from the moment `destroy()` is called.
    bool destroyed() const { return _destroyed; }

protected:
    Object();

    /// The second step of construction. It runs once the object is whole, so overrides are reached from here.
    virtual void setUp() {}

    /// Destroys what the object owns and withdraws it from whatever lists it; an override ends by calling its base.
    /// Weak handles and listeners still work here. An object that is merely let go of is freed without this step.
    virtual void onDestroy() {}

private:
    friend class Collector;
    friend class DisplayObject;
    friend class EventDispatcher;
    friend class Sprite;
    friend struct Lifetime;

    /// The runtime's own share of `destroy()`, kept apart so that no override can skip it.
    virtual void unlink() {}

    std::shared_ptr<bool> _alive;
    int _holders = 1;
    bool _destroyed = false;
    bool _awaitsCollection = false;
};

/// What the handles need of an `Object`, and nobody else does.
struct Lifetime {
    static void setUp(Object& object) { object.setUp(); }
    static void retain(Object& object) { ++object._holders; }
    static void release(Object& object);
    static const std::shared_ptr<bool>& aliveFlag(const Object& object) { return object._alive; }
};

} // namespace rt
