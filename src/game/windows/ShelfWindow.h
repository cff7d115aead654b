#pragma once

#include "game/windows/GameWindow.h"

namespace game {

/// The base of the market and the inventory: a large window that slides in from the left with the banner, pages its
/// tiles with two arrows, stays visible under newer windows, and can be blocked to one item by the tutorial.
class ShelfWindow : public GameWindow {
public:
    static constexpr int COLUMNS = 4;
    static constexpr int ITEMS_PER_PAGE = 8;

    /// The index of the last page of a list; 0 for an empty one.
    static int lastPageOf(int itemCount) { return std::max(itemCount - 1, 0) / ITEMS_PER_PAGE; }

    void show() override;
    void hide(Delay hideTime = {}) override;
    void close(Delay closeTime = {}) override;

    /// Enables each arrow if there is a page to turn to.
    void updateButtons();

    /// Whether the window was opened for one item. It stays so, whatever item is allowed later.
    bool blockAll() const { return _blockAll; }
    const std::string& availableItem() const { return _availableItem; }
    void setAvailableItem(std::string id) { _availableItem = std::move(id); }

protected:
    struct Paging {
        int page = 0;
        int lastPage = 0;
    };

    ShelfWindow(int stageWidth, int stageHeight, std::string availableItem);

    /// The backdrop, title, arrows and close button. `prefix` starts the names of the first and of the arrows.
    void buildFrame(const std::string& prefix, std::string_view titleId, std::string_view titleStyle);
    /// Where a tab of the top row has the middle of its lower edge.
    static Point tabPosition(int index, int count);
    void pointArrowAtCloseButton() const;

    virtual Paging paging() const = 0;
    virtual void turnToPage(int page) = 0;
    virtual void slideInFinished();

private:
    Ref<Button> addArrow(const std::string& name, Point position, int step);
    double slideOut(Delay time);

    std::string _availableItem;
    bool _blockAll;
    double _restingX = 0;
    Ref<Button> _leftArrow;
    Ref<Button> _rightArrow;
};

} // namespace game
