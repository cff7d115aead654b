#pragma once

#include "game/core/popups/PopupWindow.h"

namespace game {

/// The windows that are shown or waiting, the shown one first.
class PopupQueue {
public:
    void addLast(PopupWindow* window) { _vecQueue.emplace_back(window); }
    /// Without `last` it inserts at `index`, and queues nothing when that is at or past the end.
    void add(PopupWindow* window, bool last = true, int index = 0);

    /// Each gives the window taken out, or null.
    Ref<PopupWindow> removeFirst() { return remove(getFirst()); }
    Ref<PopupWindow> remove(PopupWindow* window);

    /// Answers every story message that is not closing yet, from the back to the front.
    void removeAllMessageWindows();

    /// -1 when it is not queued.
    int indexOf(const PopupWindow* window) const;
    PopupWindow* getFirst() const { return isEmpty() ? nullptr : _vecQueue.front().get(); }
    bool isEmpty() const { return _vecQueue.empty(); }
    int queueLength() const { return static_cast<int>(_vecQueue.size()); }
    const std::vector<Ref<PopupWindow>>& windows() const { return _vecQueue; }

private:
    std::vector<Ref<PopupWindow>> _vecQueue;
};

} // namespace game
