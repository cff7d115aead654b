#pragma once

#include "game/Prelude.h"

namespace game {

/// One icon of the carousel, which fades with its distance from the middle.
class NewsIcon : public Bitmap {
public:
    /// `possition` counts slots from the middle.
    NewsIcon(Image picture, int possition);

    int possition() const { return _listPossition; }

    /// Slides one slot against the direction of the step. Past the outer slot it shrinks away and is destroyed.
    void step(int direction);

private:
    double slotX() const;
    double slotAlpha() const;

    int _listPossition;
};

/// The carousel of the news: the current entry's icon in the middle of five slots, and its neighbours beside it.
class NewsIconsPanel : public Sprite {
public:
    static constexpr double PANEL_WIDTH = 680;
    static constexpr double PANEL_HEIGHT = 110;

    NewsIconsPanel(std::vector<Xml> entries, int currentId);

    /// Steps to the next entry (1) or the one before (-1), and raises `GameEvent::FINISHED` when that is over.
    void animateChange(int direction);

private:
    /// Adds the icon of the entry that far from the current one, if there is such an entry.
    void addIcon(int possition);

    std::vector<Xml> _xmlList;
    int _currentId;
};

} // namespace game
