/*
 * Keeps the state that decides whether a tap on an object is a find.
 */
#include "game/adventure/hidden/HOItem.h"

#include "game/core/Constants.h"

namespace game {

HOItem::HOItem(std::string itemName, const Image& picture, Point position) : _itemName(std::move(itemName)) {
    add<Bitmap>(picture);
    setXY(position);
}

std::string HOItem::groupName() const {
    // "cup#2" gives "cup"; a name without the separator is its own group.
    return _itemName.substr(0, _itemName.rfind(Constants::HOFD_NAME_SEPARATOR));
}

bool HOItem::click() {
    if (!findable())
        return false;
    _inactive = true;
    return true;
}

} // namespace game
