/*
 * Resolves journey names to script paths for the driver, and checks for faults left over when a
 * test is destroyed.
 */
#include "support/GameTest.h"

namespace game {

GameTest::~GameTest() {
    EXPECT_THAT(driver.takeFaults(), testing::IsEmpty());
}

void GameTest::runJourney(const std::string& name) {
    driver.runScript(journeyPath(name));
}

std::string GameTest::journeyPath(const std::string& name) {
    return JOURNEYS_DIR "/" + name + ".drive";
}

} // namespace game
