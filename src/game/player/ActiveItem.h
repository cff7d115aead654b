#pragma once

#include "game/Prelude.h"

namespace game {

/// The tool of one kind that is in use.
struct ActiveItem {
    /// Its number in its kind's list of the inventory, from 1.
    int nr = 0;
    /// Uses left.
    int vitality = 0;
    /// The units that one use takes from a resource.
    int dmg = 0;

    /// The tool that an entry of the inventory describes.
    static ActiveItem of(const Xml& entry) {
        return {entry.intAttr("nr"), entry.intAttr("vitality"), entry.intAttr("dmg")};
    }

    /// True when that was its last use.
    bool useItem() { return --vitality <= 0; }
};

} // namespace game
