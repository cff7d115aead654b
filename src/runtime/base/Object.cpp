/*
 * Ends objects in two stages: destruction detaches one while handles may remain, and the last
 * release hands it to the application's collector, or deletes it when no application exists.
 */
#include "runtime/base/Object.h"

#include "runtime/Application.h"
#include "runtime/base/Collector.h"

namespace rt {

Object::Object() : _alive(std::make_shared<bool>(true)) {}

Object::~Object() {
    *_alive = false;
}

void Object::destroy() {
    if (_destroyed)
        return;
    // Set before the handlers run, so a nested call returns at once.
    _destroyed = true;
    onDestroy();
    unlink();
    *_alive = false;
}

void Lifetime::release(Object& object) {
    if (--object._holders > 0)
        return;
    if (Application* application = Application::current())
        application->collector().add(object);
    else
        delete &object;
}

} // namespace rt
