#include "runtime/base/Collector.h"

#include "runtime/base/Object.h"

namespace rt {

void Collector::add(Object& object) {
    if (object._awaitsCollection)
        return;
    object._awaitsCollection = true;
    _unheld.push_back(&object);
}

void Collector::collect() {
    // Freeing an object lets go of others, which join the list.
    while (!_unheld.empty()) {
        Object* object = _unheld.back();
        _unheld.pop_back();
        if (object->_holders > 0) {
            object->_awaitsCollection = false;
            continue;
        }
        *object->_alive = false;
        delete object;
    }
}

} // namespace rt
