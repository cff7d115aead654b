#pragma once

#include "drive/Driver.h"
#include "game/Prelude.h"

#include <gmock/gmock.h>

namespace game {

/// A test of the real game, started on empty storage and standing at its first splash. A fault that the test has not
/// taken from the driver fails it.
class GameTest : public testing::Test {
protected:
    explicit GameTest(drive::DriverOptions options = {}) : driver(std::move(options)) {}
    ~GameTest() override;

    /// Runs "tests/journeys/NAME.drive".
    void runJourney(const std::string& name);
    static std::string journeyPath(const std::string& name);

    drive::Driver driver;
};

/// A test in a running application in which the game has not been started.
class BareTest : public GameTest {
protected:
    BareTest() : GameTest({.startsGame = false}) {}
};

} // namespace game
