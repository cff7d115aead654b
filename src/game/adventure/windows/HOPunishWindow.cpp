/*
 * Shows a scolding text with a countdown and closes itself when the count reaches 0. `show` asks
 * the game clock for a beat, and `onTimerEvent` counts one down and asks for the next. When the
 * window is covered the chain of beats breaks off, and the next `show` resumes it with the count
 * kept in `_timeLeft`.
 */
#include "game/adventure/windows/HOPunishWindow.h"

#include "game/core/Core.h"
#include "game/core/popups/PopupScale.h"

namespace game {
namespace {

/// The middle of each text on the window's picture, and the width it wraps at.
struct Line {
    Point center;
    double width;
};
constexpr Line HEADER{{330, 52}, 430};
constexpr Line MESSAGE{{330, 172}, 535};
constexpr Line WAIT{{275, 285}, 250};
constexpr Line COUNTER{{460, 283}, 100};

Ref<GameTextSprite> addLine(Sprite* content, std::string_view text, std::string_view style, const Line& line) {
    return addText(content, text, style, line.center, 5, TextAlign::Center, line.width);
}

} // namespace

HOPunishWindow::HOPunishWindow(int stageWidth, int stageHeight)
    : PopupWindow(stageWidth, stageHeight), _timeLeft(Constants::HO_PUNISH_WINDOW) {
    addBitmap(_content, "punishWindow", LIBRARY);
    addLine(_content, textOf("hofdpw_header"), "HO_PUNISH_HEADER", HEADER);
    addLine(_content, textOf("hofdpw_message"), "HO_PUNISH_CONTENT", MESSAGE);
    addLine(_content, textOf("hofdpw_waitmessage"), "HO_PUNISH_HEADER", WAIT);
    _counter = addLine(_content, std::to_string(_timeLeft), "HO_PUNISH_COUNT", COUNTER);
    // Scaled before it is placed, because centring needs the final size.
    _content->setScale(popupScale(stageWidth, stageHeight));
    _content->setXY((stageWidth - _content->width()) / 2, (stageHeight - _content->height()) / 2);
}

void HOPunishWindow::show() {
    PopupWindow::show();
    // The sound belongs to the first showing only, not to a return from behind another window.
    if (!std::exchange(_scolded, true))
        playEffect("wrong");
    requestBeat();
}

void HOPunishWindow::onTimerEvent(int) {
    // Behind another window the countdown waits; `show` takes it up again.
    if (!isShown() || isHiding() || isClosing())
        return;
    _counter->changeText(std::to_string(--_timeLeft));
    if (_timeLeft > 0)
        requestBeat();
    else
        close();
}

void HOPunishWindow::requestBeat() {
    // Keeps at most one beat pending, so that showing the window again does not speed up the
    // countdown.
    if (TimerManager& clock = TimerManager::timerManager(); !clock.getElement(this, 1))
        clock.addElement(this, 1);
}

void HOPunishWindow::onDestroy() {
    // The clock must not hold on to a window that is being destroyed.
    TimerManager::timerManager().removeElementByObject(this);
    PopupWindow::onDestroy();
}

} // namespace game
