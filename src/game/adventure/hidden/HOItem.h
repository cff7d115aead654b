#pragma once

#include "game/Prelude.h"

namespace game {

/// One object in a hidden-object picture. It can be found only while its group is named in the menu.
class HOItem : public Sprite {
public:
    HOItem(std::string itemName, const Image& picture, Point position);

    const std::string& itemName() const { return _itemName; }
    /// The name up to its last "#": objects that share it are looked for together.
    std::string groupName() const;

    /// Found, or not part of this play.
    bool inactive() const { return _inactive; }
    void setInactive(bool inactive) { _inactive = inactive; }
    void setReady(bool ready) { _ready = ready; }
    bool findable() const { return _ready && !_inactive; }

    /// True, once, when the tap is a find.
    bool click();

private:
    std::string _itemName;
    bool _inactive = false;
    bool _ready = true;
};

} // namespace game
