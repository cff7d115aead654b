#pragma once

#include "game/Prelude.h"

namespace game {

/// A handler of the back key. Whatever implements it must be an `Object`.
class ISpecialKeys {
public:
    virtual ~ISpecialKeys() = default;
    virtual void keyboardBack() = 0;
};

/// The stack of back-key handlers, of which only the newest answers, unless a popup is open in front of it. A handler
/// leaves the stack when it is destroyed. The key is ignored while a switch of screens waits for its new screen.
class SpecialKeysManager : public Object {
public:
    /// Empties the stack and starts listening to the stage.
    static void init();

    /// Puts the handler on top, moving it there if it is already in the stack.
    static void addToBackKeyListener(ISpecialKeys* handler);
    static void removeFromBackKeyListener(ISpecialKeys* handler);

    /// Who would get the next back key; null for nobody.
    static ISpecialKeys* topHandler();

private:
    void onKeyDown(KeyEvent& event);

    std::vector<Weak<ISpecialKeys>> _handlers;
};

} // namespace game
