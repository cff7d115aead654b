/*
 * Brings queued windows on in turn and holds background animations still meanwhile. Adding a
 * window either shows it, leaves it waiting or makes the present one give way. Hiding and closing
 * finish later, through events from the window, and both handlers lead back to `showPopup`, which
 * looks at the head of the queue afresh and wakes the background when no window is left.
 */
#include "game/core/popups/PopupManager.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/player/Player.h"
#include "game/windows/MessageWindow.h"
#include "game/windows/rewards/ShareWindow.h"

namespace game {
namespace {

constexpr double MESSAGE_SKIPPING_TIME = 0.5;

// Everything is suspended first; then the player's own figure and two named groups are released,
// so they go on moving behind a window.
void suspendBackgroundAnimations() {
    AnimatedObject::suspendAll();
    const PlayerObject* avatar = currentPlayer() ? currentPlayer()->playerObject() : nullptr;
    if (avatar && avatar->objectAnimation())
        avatar->objectAnimation()->resume();
    AnimatedObject::resumeAll("pirates");
    AnimatedObject::resumeAll("tutorial");
}

void resumeBackground() {
    AnimatedObject::resumeAll();
    if (GameScene* island = currentIsland(); island && island->gameCreated())
        island->update();
}

} // namespace

void PopupManager::addPopup(PopupWindow* popup, bool last, int index) {
    if (!popup || popup->destroyed() || indexOf(popup) >= 0)
        return;
    PopupWindow* previous = _popupQueue.getFirst();
    _popupQueue.add(popup, last || !previous, index);
    // The queue may turn the window down, and then it must be neither listened to nor shown.
    if (indexOf(popup) < 0)
        return;

    popup->addListener(PopupEvent::CLOSING_COMPLETE, this, &PopupManager::onClosed);
    log::debug(2, "{} windows are queued", _popupQueue.queueLength());
    if (!previous)
        showPopup();
    else if (indexOf(popup) == 0)
        makeWayFrom(*previous);
}

// Does not bring on the next window: a caller that wants it must call `showPopup` afterwards, as
// `onClosed` does. Destruction comes last because the steps before it still use the window.
void PopupManager::remove(PopupWindow* popup) {
    if (!popup)
        return;
    popup->remove();
    _popupQueue.remove(popup);
    popup->destroy();
}

void PopupManager::removeAll() {
    // Ends because `remove` takes the first window out of the queue each time round.
    while (!isEmptyQueue())
        remove(_popupQueue.getFirst());
}

void PopupManager::closeAllMessageWindows() {
    _popupQueue.removeAllMessageWindows();
    keepSkippingMessages();
}

void PopupManager::addShareWindow(PopupWindow* source, const std::vector<std::string>& params) {
    addPopup(make<ShareWindow>(stage().stageWidth(), stage().stageHeight(), source, params), false);
}

void PopupManager::addShareWindow(const std::string& source, const std::vector<std::string>& params) {
    addPopup(make<ShareWindow>(stage().stageWidth(), stage().stageHeight(), source, params), false);
}

void PopupManager::showPopup() {
    // A window that was destroyed without closing would otherwise hold up the queue for good.
    while (!isEmptyQueue() && _popupQueue.getFirst()->destroyed())
        _popupQueue.removeFirst();

    suspendBackgroundAnimations();
    PopupWindow* first = _popupQueue.getFirst();
    // A window on its way out leads back here through `onClosed`.
    if (first && first->isClosing())
        return;
    // While the skipping period runs, a message that comes first gets its button event without
    // being shown. The period is renewed each time, so a run of messages is skipped as long as
    // each follows the last within half a second.
    if (auto* message = as<MessageWindow>(first); message && _closeMessageWindows.pending()) {
        keepSkippingMessages();
        message->eventButtonClicked();
    } else if (first && !first->isShown()) {
        GameManager::addPopup(first);
        first->show();
    } else {
        resumeBackground();
    }
}

void PopupManager::makeWayFrom(PopupWindow& previous) {
    if (previous.isShown() && previous.hideWhenPopup() && !previous.destroyed()) {
        // The new first window is shown from `onHidden`, once the previous one is out of sight.
        previous.addListener(PopupEvent::HIDING_COMPLETE, this, &PopupManager::onHidden);
        if (!previous.isClosing() && !previous.isHiding())
            previous.hide();
        return;
    }
    // A window that is still on its way out brings the first one on when it has gone.
    if (std::ranges::none_of(_popupQueue.windows(), [](const auto& window) { return window->isHiding(); }))
        showPopup();
}

void PopupManager::keepSkippingMessages() {
    _closeMessageWindows.cancel();
    // The callback is empty, since only whether it is still pending matters.
    _closeMessageWindows = after(this, MESSAGE_SKIPPING_TIME, [] {});
}

// The window leaves the display but not the queue, so it can be shown again when it is first. The
// listener goes with this hiding; `makeWayFrom` adds it anew for the next.
void PopupManager::onHidden(Event& event) {
    auto* window = as<PopupWindow>(event.target());
    window->removeListener(PopupEvent::HIDING_COMPLETE, this, &PopupManager::onHidden);
    window->remove();
    showPopup();
}

void PopupManager::onClosed(Event& event) {
    remove(as<PopupWindow>(event.target()));
    showPopup();
}

} // namespace game
