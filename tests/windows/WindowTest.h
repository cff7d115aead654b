#pragma once

#include "game/core/Core.h"
#include "game/player/Player.h"
#include "support/IslandTest.h"

namespace game {

/// A test of windows on the home island. Each of its operations lets the windows come to rest afterwards.
class WindowTest : public IslandTest {
protected:
    template <class Window, class... Args>
    Window* open(Args&&... args) {
        const auto window = make<Window>(stage().stageWidth(), stage().stageHeight(), std::forward<Args>(args)...);
        queuePopup(window);
        settle();
        return window;
    }

    /// The first window of the queue, if it is of that class.
    template <class Window>
    static Window* front() {
        return as<Window>(PopupManager::instance().popupQueue().getFirst());
    }

    static bool noWindows() { return PopupManager::instance().isEmptyQueue(); }
    static void setGuineas(int count) { Player::updateMoney(count - Player::money()); }

    void settle() { driver.wait(2.5); }
    void tap(std::string_view name);
    void back();
    /// The middle of one of several things of the same name, counted in reading order.
    static Point nth(std::string_view name, int index);
    void tap(std::string_view name, int index);

    /// Starts the game again, and from then on writes down each call of an extension as its name and its text
    /// arguments.
    void recordPlatformCalls();
    std::vector<std::string> takeCalls() { return std::exchange(*_calls, {}); }

private:
    std::shared_ptr<std::vector<std::string>> _calls = std::make_shared<std::vector<std::string>>();
};

} // namespace game
