/*
 * Shows the two tabs of the help book, each with a scrolling column that holds a list of links and
 * the pages under it. Switching fades the old column out, then puts the other one in its place and
 * builds any pages still lacking, one a frame. Dragging, the links and the list button all move
 * the column through one method, which also keeps the slider's button in step. A delayed flag
 * separates drags from clicks, so letting go after a drag does not follow a link.
 */
#include "game/menu/information/BookmarkWindowInside.h"

#include "game/core/Core.h"
#include "game/core/widgets/RadioButton.h"
#include "game/menu/information/BookPages.h"
#include "game/menu/information/InformationWindow.h"
#include "game/menu/information/ListWindowContent.h"

namespace game {
namespace {

constexpr const char* LIBRARY = MenuWindow::LIBRARY;

/// The top and the bottom of the band that shows.
constexpr double CONTENT_Y = 20;
constexpr double CONTENT_BOTTOM = CONTENT_Y + BookmarkWindowInside::INSIDE_HEIGHT;
constexpr double PAGE_GAP = 20;
constexpr int LIST_COLUMNS = 2;

constexpr double TAB_Y = -20;
constexpr double TAB_LABEL_Y = -1;
constexpr double SLIDER_X = 850;
constexpr double LIST_BUTTON_GAP = 2;

constexpr double DRAG_FLAG_DELAY = 0.2;

} // namespace

BookmarkWindowInside::BookmarkWindowInside(InformationWindow* window)
    : InformationWindowInside(window, "bw_inside_middle") {
    _bookmarks[HTP].entries = dataFile("Help.xml").children();
    _bookmarks[FAQ].entries = dataFile("FAQ.xml").children();
}

bool BookmarkWindowInside::switchContent(int direction) {
    // Unknown tabs, the tab already on show and calls before any column exists are refused.
    if ((direction != HTP && direction != FAQ) || direction == _currentBookmarkId || !_currentBookmark)
        return false;
    _currentBookmarkId = direction;
    _bookmarks[direction].tab->select();
    letTabsTakeClicks(true);
    // Building may stop halfway. The count of built pages is kept, so it resumes there when the
    // tab is shown again.
    cancelCalls(this, &BookmarkWindowInside::buildNextPage);
    hideSlider();
    stopDragging();
    tween(this, _currentBookmark, CHANGE_TIME).alpha(0).onComplete([this] { showBookmark(); });
    return true;
}

void BookmarkWindowInside::gotToPossition(double pos) {
    // A click that ends a drag arrives while the flag is still set and is ignored.
    if (_isMoving || !_currentBookmark)
        return;
    // Forgetting the pointer's position stops the press behind this click from dragging the column
    // as well.
    _currentYScrollPos.reset();
    // With the band ending at 420, a column 1000 high stops at 421 - 1000 = -579, so its end stays
    // just past the band. A short column of 200 would give 221, and the minimum then holds it at
    // its resting place.
    const double lowest = std::min(restingY(), CONTENT_BOTTOM + 1 - _currentBookmark->height());
    moveColumnTo(std::max(restingY() - pos, lowest));
}

void BookmarkWindowInside::addContent() {
    // The mask has to exist before the first column is shown, because the column takes it.
    _mask = add<Shape>(Rect{0, CONTENT_Y, insideWidth(), INSIDE_HEIGHT});
    addTabs();
    showBookmark();
}

void BookmarkWindowInside::removeContent() {
    if (!_currentBookmark)
        return;
    // Pending calls are cancelled before the drag is stopped, since stopping schedules the call
    // that clears the drag flag.
    cancelCalls(this);
    stopDragging();
    hideSlider();
    removeChild(_mask);
    _currentBookmark = nullptr;
    for (Bookmark& bookmark : _bookmarks) {
        bookmark.column.destroyAndReset();
        tween(this, bookmark.tab, InformationWindow::SLIDE_UP_TIME, Ease::BounceOut).scale(0).alpha(0);
    }
}

void BookmarkWindowInside::addTabs() {
    const auto group = std::make_shared<RadioGroup>();
    const double frameWidth = window().bgTop()->width();
    for (const int index : {HTP, FAQ}) {
        const auto tab = add<RadioButton>(index, imageOf("bwBtn_IN", LIBRARY), imageOf("bwBtn_OUT", LIBRARY), group,
                                          ButtonOptions{.text = textOf(index == HTP ? "btn_htp" : "btn_faq"),
                                                        .style = "OKAY_BTN_QUEST",
                                                        .state = index == _currentBookmarkId,
                                                        .textOffsetY = TAB_LABEL_Y});
        // The tabs end at the middle and at the right edge of the frame, and x() converts from the
        // window's coordinates. With a frame of 900, tabs 200 wide and an x of 25, they go to 225
        // and 675. The width is read before the scale drops to 0.
        tab->setXY((index == HTP ? frameWidth / 2 : frameWidth) - tab->width() - x(), TAB_Y);
        tab->onClick(this, [this, index] { switchContent(index); });
        tab->setScale(0);
        tab->setAlpha(0);
        tween(this, tab, InformationWindow::SLIDE_DOWN_TIME, Ease::BounceOut).scale(1).alpha(1);
        _bookmarks[index].tab = tab;
    }
}

/// The tab on show never takes any.
void BookmarkWindowInside::letTabsTakeClicks(bool take) {
    for (const Bookmark& bookmark : _bookmarks)
        bookmark.tab->setTakesInput(take && bookmark.tab->index() != _currentBookmarkId);
}

void BookmarkWindowInside::showBookmark() {
    // Neither tab takes clicks until the column is complete or has faded in, which keeps a switch
    // from cutting into this one.
    letTabsTakeClicks(false);
    if (_currentBookmark) {
        _currentBookmark->setMask(nullptr);
        removeChild(_currentBookmark);
    }

    Bookmark& bookmark = _bookmarks[_currentBookmarkId];
    if (!bookmark.column) {
        bookmark.column = make<Sprite>();
        bookmark.list = bookmark.column->add<ListWindowContent>(bookmark.entries, LIST_COLUMNS, "HELP_HEADER");
    }
    _currentBookmark = bookmark.column;
    addChild(_currentBookmark);
    _currentBookmark->setMask(_mask);
    _currentBookmark->setX((insideWidth() - INSIDE_WIDTH) / 2);
    // The slider has to be there before the column moves, because moving it also places the
    // slider's button.
    addSlider();
    moveColumnTo(restingY());
    stage().addListener(PointerEvent::PRESS, this, &BookmarkWindowInside::startDrag);

    if (bookmark.builtPages < std::ssize(bookmark.entries)) {
        // The column may have been faded out earlier, so it is made visible at once and its pages
        // appear as they are built.
        _currentBookmark->setAlpha(1);
        everyFrame(this, &BookmarkWindowInside::buildNextPage);
    } else {
        tween(this, _currentBookmark, CHANGE_TIME).alpha(1).onComplete([this] { letTabsTakeClicks(true); });
    }
}

void BookmarkWindowInside::buildNextPage() {
    Bookmark& bookmark = _bookmarks[_currentBookmarkId];
    const Xml& entry = bookmark.entries[bookmark.builtPages++];
    const Ref<Sprite> page =
        _currentBookmarkId == HTP ? Ref<Sprite>(make<HelpWindowContent>(entry)) : make<FAQWindowContent>(entry);
    // The page goes under everything in the column so far: an end at 312.4 is rounded up to 313
    // and gives 333. The link keeps this value as its target.
    const double top = std::ceil(bookmark.column->localBounds().bottom()) + PAGE_GAP;
    page->setY(top);
    bookmark.column->addChild(page);
    bookmark.list->addNewElement([this, top] { gotToPossition(top); });
    // The column stays where it is, but it has grown, so the slider's button must be placed
    // afresh.
    moveColumnTo(bookmark.column->y());

    if (bookmark.builtPages == std::ssize(bookmark.entries)) {
        cancelCalls(this, &BookmarkWindowInside::buildNextPage);
        letTabsTakeClicks(true);
    }
}

void BookmarkWindowInside::addSlider() {
    // Hiding squeezes the track to no height and leaves the parts transparent, so each showing
    // starts with new ones.
    _slider.destroyAndReset();
    _sliderBtn.destroyAndReset();
    _listBtn.destroyAndReset();

    _slider = addBitmap(this, "bw_slider", LIBRARY, {SLIDER_X, CONTENT_Y});
    const Rect track = _slider->boundsInParent();
    _sliderBtn = addButton(this, "bw_sliderBtn", "bw_sliderBtn", LIBRARY, {track.center().x, track.y}, {});
    _listBtn = addButton(this, "bw_list_ON", "bw_list_OFF", LIBRARY,
                         {track.center().x, track.bottom() + LIST_BUTTON_GAP}, {.align = 8});
    _listBtn->onClick(this, [this] { moveColumnTo(restingY()); });

    for (DisplayObject* part : std::array<DisplayObject*, 3>{_slider, _sliderBtn, _listBtn}) {
        part->setAlpha(0);
        tween(this, part, InformationWindow::SLIDE_DOWN_TIME / 2, Ease::BounceIn).alpha(1);
    }
}

void BookmarkWindowInside::hideSlider() {
    const double seconds = InformationWindow::SLIDE_UP_TIME / 2;
    tween(this, _sliderBtn, seconds).alpha(0);
    tween(this, _listBtn, seconds).alpha(0);
    tween(this, _slider, seconds).alpha(0).height(0);
}

double BookmarkWindowInside::restingY() const {
    // Half of what the inside is higher than the band: 450 against 400 gives 25.
    return std::round((insideHeight() - INSIDE_HEIGHT) / 2);
}

void BookmarkWindowInside::moveColumnTo(double y) {
    _currentBookmark->setY(y);
    const double hidden = _currentBookmark->height() - INSIDE_HEIGHT;
    // The picture's own height is used, which does not change while the track itself is being
    // squeezed.
    const double travel = _slider->image().height() - _sliderBtn->height() / 2;
    // With 600 hidden, 300 of travel and the column moved up by 200, the button goes 100 down, to
    // 120. A column that fits keeps it at the top, which also avoids dividing by zero or less.
    _sliderBtn->setY(CONTENT_Y + (hidden > 0 ? (restingY() - y) * travel / hidden : 0));
}

void BookmarkWindowInside::startDrag() {
    _currentYScrollPos = pointer().y;
    // The flag waits 0.2 seconds, so a quick press still counts as a click on a link.
    after(this, DRAG_FLAG_DELAY, [this] { _isMoving = true; });
    everyRefresh(this, &BookmarkWindowInside::followPointer);
    stage().addListener(PointerEvent::RELEASE, this, &BookmarkWindowInside::endDrag, {.capture = true});
}

void BookmarkWindowInside::followPointer() {
    if (!_currentYScrollPos)
        return;
    // The column moves by whole units and the rest is carried over: after a pull of 3.7 it moves
    // 3, and 0.7 counts towards the next step.
    const double step = std::trunc(pointer().y - *_currentYScrollPos);
    *_currentYScrollPos += step;
    const double y = _currentBookmark->y() + step;
    // The column rests a little below the band's top, so the first steps up must count although they end below it.
    if ((step < 0 || y < CONTENT_Y) && y + _currentBookmark->height() > CONTENT_BOTTOM)
        moveColumnTo(y);
}

void BookmarkWindowInside::endDrag() {
    // One last step takes in the movement since the previous refresh.
    followPointer();
    cancelCalls(this, &BookmarkWindowInside::followPointer);
    stage().removeListeners(PointerEvent::RELEASE, this);
    // The delay keeps the flag set while the click of this release is handled. After a short
    // press, released at 0.1 seconds, the flag is set at 0.2 and cleared at 0.3, so it does not
    // stay set.
    after(this, DRAG_FLAG_DELAY, [this] { _isMoving = false; });
}

void BookmarkWindowInside::stopDragging() {
    // This also removes the listener for presses, so dragging stays off until a column is shown
    // again.
    stage().removeListeners(this);
    cancelCalls(this, &BookmarkWindowInside::followPointer);
    _currentYScrollPos.reset();
    after(this, DRAG_FLAG_DELAY, [this] { _isMoving = false; });
}

} // namespace game
