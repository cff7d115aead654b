#pragma once

#include "game/Prelude.h"

namespace game {

class Button;
class Icon;

/// The column of quest icons at the left edge, shared by the island, the sea chart and the adventure maps. It shows
/// whole rows, sorted by kind and importance, and pages through them when there are more than fit.
class IconsPanel : public Sprite {
public:
    static IconsPanel& leftPanel();

    /// Builds an empty column for a new game.
    void init();
    /// Detaches the column and destroys its icons. `init()` builds it again.
    void dismantle();

    void addToParent();
    void remove();
    void activate();
    void deactivate();

    void addNewIco(Icon* icon);
    /// Destroys the icon if it is in the column.
    void deleteIcon(Icon* icon);
    /// In display order.
    const std::vector<Ref<Icon>>& iconsArray() const { return _icons; }
    /// The centre of row `i` on the stage.
    Point getIconPosition(int i) const;

    /// Widens the window by `extra`, to make room for an icon's arrow.
    void changePanelMaskWidth(double extra = 0);
    /// Makes the column end above that stage y; a negative one means the bottom of the stage.
    void changePanelHeight(double height = -1);

    /// The strip at the top that is left free for the top panel.
    static double SIZE_SCALED();
    int rowLimit() const { return _rowLimit; }
    int scrollPosition() const { return _firstRow; }

private:
    Ref<Button> addPageButton(const std::string& direction, int step);
    void countRows();
    void refreshIcons();
    void refreshButtons();
    void page(int step);
    void onIconTap(Event& event);

    std::vector<Ref<Icon>> _icons;
    Ref<Sprite> _container;
    Ref<Button> _up;
    Ref<Button> _down;
    double _usableHeight = 0;
    double _extraWidth = 0;
    int _rowLimit = 1;
    int _firstRow = 0;
    bool _active = false;
};

} // namespace game
