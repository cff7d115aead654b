/*
 * Keeps a group's count in step with its objects and passes readiness to each.
 */
#include "game/adventure/hidden/HOItemList.h"

namespace game {

void HOItemList::addItem(HOItem* item) {
    _vecHOList.emplace_back(item);
    ++_amount;
}

void HOItemList::setReady(bool ready) {
    _ready = ready;
    for (HOItem* item : _vecHOList)
        item->setReady(ready);
}

} // namespace game
