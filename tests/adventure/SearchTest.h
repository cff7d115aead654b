#pragma once

#include "game/adventure/differences/FDIsland.h"
#include "game/adventure/hidden/HOIsland.h"
#include "game/adventure/maps/AdventureScene.h"
#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/player/save/SceneBuffor.h"
#include "support/VoyageTest.h"

namespace game {

/// A test that plays hidden-object and find-the-differences scenes by taps.
class SearchTest : public VoyageTest {
protected:
    /// Finds the first thing that can be found; false when there is none. Differences are tapped left and right in
    /// turn.
    bool findOne() {
        if (const auto* hidden = screen<HOScene>(); hidden && !hidden->findableItems().empty()) {
            tapOn(*hidden->findableItems().front());
            return true;
        }
        const auto* differences = screen<FDScene>();
        if (!differences || differences->remainingItems().empty())
            return false;
        const FDItem* left = differences->remainingItems().front();
        tapOn(differences->remainingItems().size() % 2 == 0 ? *left : *left->pair());
        return true;
    }

    /// Gives the number of finds.
    int findAll() {
        constexpr int MORE_THAN_ANY_PLAY = 30;
        int finds = 0;
        while (finds < MORE_THAN_ANY_PLAY && findOne())
            ++finds;
        return finds;
    }

    void waitForPlayTime(double seconds) {
        driver.waitUntil([&] { return screen<SearchScene>()->clock().elapsed() >= seconds * 1000; }, "the play time");
    }

    /// Taps the menu's bar, which lets taps through to a part of the picture where nothing is hidden.
    void missQuickly(int times) {
        for (int i = 0; i < times; ++i)
            driver.tap(Point{640, 740});
    }
};

} // namespace game
