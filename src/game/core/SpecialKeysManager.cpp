#include "game/core/SpecialKeysManager.h"

#include "game/core/GameManager.h"

namespace game {

void SpecialKeysManager::init() {
    auto& keys = service<SpecialKeysManager>();
    keys._handlers.clear();
    stage().addListener(KeyEvent::KEY_DOWN, &keys, &SpecialKeysManager::onKeyDown);
}

void SpecialKeysManager::addToBackKeyListener(ISpecialKeys* handler) {
    removeFromBackKeyListener(handler);
    service<SpecialKeysManager>()._handlers.emplace_back(handler);
}

void SpecialKeysManager::removeFromBackKeyListener(ISpecialKeys* handler) {
    std::erase_if(service<SpecialKeysManager>()._handlers,
                  [handler](const Weak<ISpecialKeys>& listed) { return !listed || listed.get() == handler; });
}

ISpecialKeys* SpecialKeysManager::topHandler() {
    auto& handlers = service<SpecialKeysManager>()._handlers;
    while (!handlers.empty() && !handlers.back())
        handlers.pop_back();
    return handlers.empty() ? nullptr : handlers.back().get();
}

void SpecialKeysManager::onKeyDown(KeyEvent& event) {
    if (event.key != Key::Back || GameManager::instance().isSwitching())
        return;
    if (ISpecialKeys* handler = topHandler())
        handler->keyboardBack();
}

} // namespace game
