/*
 * Holds the list of news entries and the index of the one on show, and keeps the page and the
 * carousel in step with it. A switch moves the index, starts both animations and deactivates the
 * window; the carousel's FINISHED event activates it again. The content exists only between
 * addContent and removeContent.
 */
#include "game/menu/information/NewsWindowInside.h"

#include "game/core/Core.h"
#include "game/menu/information/InformationWindow.h"
#include "game/menu/information/NewsIconsPanel.h"
#include "game/menu/information/NewsWindowContent.h"

namespace game {
namespace {

/// The title stands right of the strip's emblem.
constexpr Point TITLE{125, 38};
constexpr double TITLE_MARGINS = 135;
constexpr double PAGE_SHARE = 0.4;
constexpr double CAROUSEL_GAP = 20;

} // namespace

NewsWindowInside::NewsWindowInside(InformationWindow* window)
    : InformationWindowInside(window, "news_inside_middle"), _contentXML(dataFile("News.xml").children()) {}

bool NewsWindowInside::switchContent(int direction) {
    const int wanted = _currentContentId + direction;
    // There is no page before the sheet is filled, after it is emptied, or when there are no
    // entries; a step is then refused just as at either end of the list.
    if (!_windowContent || wanted < 0 || wanted >= std::ssize(_contentXML))
        return false;
    _currentContentId = wanted;
    _windowContent->animateChange(_contentXML[wanted]);
    _windowPanel->animateChange(direction);
    window().deactivate();
    return true;
}

void NewsWindowInside::addContent() {
    _insideTop = add<Sprite>();
    const double stripWidth = addBitmap(_insideTop, "news_inside_top", MenuWindow::LIBRARY)->width();
    addText(_insideTop, textOf("news_header"), "MENU_NEWS_HEADER", TITLE, 4, TextAlign::Center,
            stripWidth - TITLE_MARGINS);
    // Without entries only the title strip is shown, and both pointers stay null.
    if (_contentXML.empty())
        return;

    _windowContent = add<NewsWindowContent>(_contentXML[_currentContentId], insideWidth());
    // The sheet is 556 high once open, so the page starts at 0.4 * 556, rounded to 222, and the
    // carousel at 222 - 110 - 20 = 92.
    _windowContent->setY(std::round(PAGE_SHARE * insideHeight()));
    _windowPanel = add<NewsIconsPanel>(_contentXML, _currentContentId);
    _windowPanel->setXY((insideWidth() - NewsIconsPanel::PANEL_WIDTH) / 2,
                        _windowContent->y() - NewsIconsPanel::PANEL_HEIGHT - CAROUSEL_GAP);
    _windowPanel->addListener(GameEvent::FINISHED, this, &NewsWindowInside::onSwitchFinished);
}

void NewsWindowInside::removeContent() {
    // Resetting the pointers makes switchContent refuse any step that comes while the sheet rolls
    // up.
    _windowContent.destroyAndReset();
    _windowPanel.destroyAndReset();
    _insideTop.destroyAndReset();
}

void NewsWindowInside::onSwitchFinished() {
    window().activate();
}

} // namespace game
