#pragma once

#include "game/core/Core.h"
#include "support/GameTest.h"

namespace game {

/// A test with the game's services running and the start menu's library loaded, but no profile and an empty screen.
class ServicesTest : public BareTest {
protected:
    ServicesTest() {
        Main::instance().startServices();
        app().setActive(true);
        GraphicsLoader::instance().load("startMenu");
        driver.step();
    }

    /// Lets exactly that many frames pass.
    void waitFrames(int count) {
        bool passed = false;
        afterFrames(&stage(), count, [&passed] { passed = true; });
        driver.waitUntil([&passed] { return passed; }, "the frames");
    }
};

} // namespace game
