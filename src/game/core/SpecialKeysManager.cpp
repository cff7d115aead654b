/*
 * Sends the back key to one handler, the topmost. Screens and windows join a list whose last entry
 * counts as the top, and `topHandler` lets a shown popup go before it.
 */
#include "game/core/SpecialKeysManager.h"

#include "game/core/GameManager.h"
#include "game/core/Layers.h"
#include "game/core/Shortcuts.h"
#include "game/core/popups/PopupManager.h"

namespace game {

void SpecialKeysManager::init() {
    auto& keys = service<SpecialKeysManager>();
    keys._handlers.clear();
    stage().addListener(KeyEvent::KEY_DOWN, &keys, &SpecialKeysManager::onKeyDown);
}

void SpecialKeysManager::addToBackKeyListener(ISpecialKeys* handler) {
    // Removing first keeps a handler from being listed twice and moves one that joins again to the
    // top.
    removeFromBackKeyListener(handler);
    service<SpecialKeysManager>()._handlers.emplace_back(handler);
}

void SpecialKeysManager::removeFromBackKeyListener(ISpecialKeys* handler) {
    std::erase_if(service<SpecialKeysManager>()._handlers,
                  [handler](const Weak<ISpecialKeys>& listed) { return !listed || listed.get() == handler; });
}

ISpecialKeys* SpecialKeysManager::topHandler() {
    auto& handlers = service<SpecialKeysManager>()._handlers;
    // Handlers are held weakly, so destroyed ones leave empty entries that are dropped until a
    // live one is last.
    while (!handlers.empty() && !handlers.back())
        handlers.pop_back();
    if (handlers.empty())
        return nullptr;

    // A screen or window that joins later still lies beneath the popup in front. Only the start menu covers that.
    PopupWindow* popup = PopupManager::instance().popupQueue().getFirst();
    if (popup && popup->isShown() && !popup->isClosing() && displayLayers().menuLayer()->numChildren() == 0)
        return popup;
    return handlers.back().get();
}

void SpecialKeysManager::onKeyDown(KeyEvent& event) {
    // During a switch of screens the key is ignored, since the handler on top may belong to a
    // screen about to go.
    if (event.key != Key::Back || GameManager::instance().isSwitching())
        return;
    if (ISpecialKeys* handler = topHandler())
        handler->keyboardBack();
}

} // namespace game
