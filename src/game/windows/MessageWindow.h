#pragma once

#include "game/windows/GameWindow.h"

#include <list>

namespace game {

/// The story dialog: a portrait that speaks one row of "Messages.xml". Answering it ends the tutorial steps that bear
/// the message's name; its skip button answers the whole chain of queued messages.
class MessageWindow : public GameWindow {
public:
    MessageWindow(int stageWidth, int stageHeight, std::string messageName);

    const std::string& messageName() const { return _messageName; }

    /// Raises `GameEvent::MESSAGE_WINDOW_CLOSED` shortly after the answer. Listen here and not on the window, which
    /// the queue has destroyed by then.
    EventDispatcher& notices() const { return *_notices; }

    /// The answer. Only the first one counts.
    void eventButtonClicked();

    void show() override;
    void keyboardBack() override { eventButtonClicked(); }

protected:
    void setUp() override;
    void onDestroy() override;

private:
    // Hidden, because a listener on the window itself would never hear the closed notice.
    using GameWindow::addListener;

    void buildWhenLoaded();
    void build();
    /// Each fills the page and gives the height at which its content ends.
    double layOutItems(Sprite* page) const;
    double layOutBigPicture(Sprite* page) const;
    std::string itemText(const Xml& item) const;
    void addButtons(double y);
    void placeSpeech();

    std::string _messageName;
    Xml _message;
    Ref<EventDispatcher> _notices;
    std::list<LibraryLease> _libraries;
    int _librariesAwaited = 0;
    /// Holds the box with its centre on the origin, so that it grows from there.
    Ref<Sprite> _pivot;
    Ref<Sprite> _box;
    bool _answered = false;
};

} // namespace game
