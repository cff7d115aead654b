#pragma once

#include "game/menu/information/InformationWindowInside.h"

namespace game {

class Button;
class ListWindowContent;
class RadioButton;

/// The help book. Each of its two tabs is one long column, a table of contents followed by its pages, that is dragged
/// through a band of the sheet. A column is built one page a frame, the first time that its tab is shown.
class BookmarkWindowInside : public InformationWindowInside {
public:
    static constexpr int HTP = 0;
    static constexpr int FAQ = 1;

    /// The width of a page, and the height of the band that shows.
    static constexpr double INSIDE_WIDTH = 880;
    static constexpr double INSIDE_HEIGHT = 500;

    explicit BookmarkWindowInside(InformationWindow* window);

    /// Shows that tab.
    bool switchContent(int direction) override;

    /// Brings up what lies that far down the column, unless the column is being dragged.
    void gotToPossition(double pos);

    /// The column on show; null before the sheet is filled.
    Sprite* currentBookmark() const { return _currentBookmark; }

private:
    struct Bookmark {
        std::vector<Xml> entries;
        Ref<RadioButton> tab;
        Ref<Sprite> column;
        Ref<ListWindowContent> list;
        int builtPages = 0;
    };

    void addContent() override;
    void removeContent() override;

    void addTabs();
    void letTabsTakeClicks(bool take);
    void showBookmark();
    void buildNextPage();

    void addSlider();
    void hideSlider();
    double restingY() const;
    void moveColumnTo(double y);

    void startDrag();
    void followPointer();
    void endDrag();
    void stopDragging();

    std::array<Bookmark, 2> _bookmarks;
    int _currentBookmarkId = HTP;
    Ref<Sprite> _currentBookmark;
    Ref<Shape> _mask;
    Ref<Bitmap> _slider;
    Ref<Button> _sliderBtn;
    Ref<Button> _listBtn;

    /// The pointer's y at the last step of a drag.
    std::optional<double> _currentYScrollPos;
    /// Set a moment into a press, after which its release is no tap on a line.
    bool _isMoving = false;
};

} // namespace game
