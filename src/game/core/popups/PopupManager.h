#pragma once

#include "game/core/popups/PopupQueue.h"

namespace game {

/// Shows the queued popup windows one at a time and destroys each when it has closed. While a window is shown, only
/// the avatar, the pirates and the tutorial stay animated.
class PopupManager : public Object {
public:
    static PopupManager& instance() { return service<PopupManager>(); }

    /// `addPopup(w)` waits its turn; `addPopup(w, false)` goes in front and hides the shown window, unless that one
    /// stays visible. A window that is already queued is ignored.
    void addPopup(PopupWindow* popup, bool last = true, int index = 0);

    /// Takes the window out and destroys it, without showing the next.
    void remove(PopupWindow* popup);
    void removeAll();

    const PopupQueue& popupQueue() const { return _popupQueue; }
    bool isEmptyQueue() const { return _popupQueue.isEmpty(); }
    int indexOf(const PopupWindow* popup) const { return _popupQueue.indexOf(popup); }

    /// Answers every queued story message, and those that come up within the next half second, unseen.
    void closeAllMessageWindows();

    /// Puts a share window in front. Its source is the window that asks, or a `Constants::SHARE_SOURCE_` name.
    void addShareWindow(PopupWindow* source, const std::vector<std::string>& params = {});
    void addShareWindow(const std::string& source, const std::vector<std::string>& params = {});

private:
    void showPopup();
    void makeWayFrom(PopupWindow& previous);
    void keepSkippingMessages();
    void onHidden(Event& event);
    void onClosed(Event& event);

    PopupQueue _popupQueue;
    /// Pending while story messages are being skipped.
    Call _closeMessageWindows;
};

} // namespace game
