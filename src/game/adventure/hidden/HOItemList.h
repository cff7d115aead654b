#pragma once

#include "game/adventure/hidden/HOItem.h"

namespace game {

/// The objects that share one name in the list of things to find.
class HOItemList : public Object {
public:
    /// `amount` is how many finds the group needs beyond one for each of its objects.
    HOItemList(std::string groupName, int amount) : _groupName(std::move(groupName)), _amount(amount) {}

    /// Also the id of the name shown.
    const std::string& groupName() const { return _groupName; }
    const std::vector<Ref<HOItem>>& vecHOList() const { return _vecHOList; }
    void addItem(HOItem* item);

    /// How many are still to be found.
    int amount() const { return _amount; }
    void decreaseAmount() { _amount = std::max(0, _amount - 1); }

    /// Whether the group's turn has come, so that its objects can be found.
    bool ready() const { return _ready; }
    void setReady(bool ready);
    /// The slot of its name in the menu, counted from 1; 0 when it has none.
    int position() const { return _position; }
    void setPosition(int position) { _position = position; }

private:
    std::string _groupName;
    std::vector<Ref<HOItem>> _vecHOList;
    int _amount;
    int _position = 0;
    bool _ready = true;
};

} // namespace game
