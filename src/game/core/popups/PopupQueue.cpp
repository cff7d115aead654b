/*
 * Keeps popup windows in order in a vector and recognises each by its address, so that taking one
 * out and looking one up both go through indexOf.
 */
#include "game/core/popups/PopupQueue.h"

#include "game/windows/MessageWindow.h"

namespace game {

void PopupQueue::add(PopupWindow* window, bool last, int index) {
    if (last)
        addLast(window);
    else if (index >= 0 && index < queueLength())
        _vecQueue.emplace(_vecQueue.begin() + index, window);
}

Ref<PopupWindow> PopupQueue::remove(PopupWindow* window) {
    const int index = indexOf(window);
    if (index < 0)
        return nullptr;
    _vecQueue.erase(_vecQueue.begin() + index);
    return window;
}

void PopupQueue::removeAllMessageWindows() {
    // The loop walks a reversed copy, because answering a message may change the queue, and that
    // would invalidate iterators into _vecQueue itself.
    for (const auto& window : std::vector(_vecQueue.rbegin(), _vecQueue.rend()))
        if (auto* message = as<MessageWindow>(window); message && !message->isClosing())
            message->eventButtonClicked();
}

int PopupQueue::indexOf(const PopupWindow* window) const {
    for (int index = 0; index < queueLength(); ++index)
        if (_vecQueue[index].get() == window)
            return index;
    return -1;
}

} // namespace game
