#pragma once

#include "game/Prelude.h"

namespace game {

class Button;
class InventoryBookmark;

/// The common tile of the inventory: a card with a name and a picture, to which each kind adds its lines and buttons.
class InventoryItem : public Sprite {
public:
    static constexpr double WIDTH = 228;
    static constexpr double HEIGHT = 270;

    /// The position in the tab's list.
    int id() const { return _id; }
    void setId(int id) { _id = id; }
    /// The text id of its name, by which the tutorial asks for it.
    const std::string& itemName() const { return _itemName; }
    InventoryBookmark* parentBookmark() const { return _parentBookmark; }

    /// Catches up with a change that another tile has made.
    virtual void updateItem() {}

protected:
    enum class Side { Left, Right };

    /// The middle of the band under the picture that holds a tile's figures.
    static constexpr double FIGURES_Y = 196;

    InventoryItem(std::string itemName, InventoryBookmark* parentBookmark, const Image& icon);

    /// A button of the bottom row; `name` is its caption's text id and the stem of its faces.
    Ref<Button> addAction(const std::string& name, Side side, std::function<void()> action);
    static Point buttonPosition(Side side);

private:
    int _id = 0;
    std::string _itemName;
    Weak<InventoryBookmark> _parentBookmark;
};

} // namespace game
