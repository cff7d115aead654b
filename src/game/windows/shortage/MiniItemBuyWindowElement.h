#pragma once

#include "game/island/Item.h"

namespace game {

class MiniItemBuyWindow;

/// One panel of the tool offer: a tool to buy, a tool to unlock first, or the offer wall.
class MiniItemBuyWindowElement : public Sprite {
public:
    enum Mode { MODE_NOTHING, MODE_BUY, MODE_UNLOCK, MODE_FREE };

    static constexpr double WIDTH = 208;

    explicit MiniItemBuyWindowElement(MiniItemBuyWindow* window);

    void toolPanel(const std::string& toolId);
    void freePanel();

    Mode mode() const { return _mode; }

private:
    void itemUnlocked();
    void itemLocked();
    void startForm(Mode mode, std::string_view headingId, std::string_view nameId, std::string_view picture);
    /// The one currency line of the tool's row that the attribute names.
    Item priceLine(std::string_view attribute) const;
    void drawPrice(const Item& line);
    void addAction(int look, std::string_view captionId, std::function<void()> action);
    void buy();
    void unlock();

    Weak<MiniItemBuyWindow> _window;
    Xml _tool;
    Mode _mode = MODE_NOTHING;
};

} // namespace game
