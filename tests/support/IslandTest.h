#pragma once

#include "game/core/popups/PopupManager.h"
#include "game/island/GridPoint.h"
#include "support/GameTest.h"

namespace game {

class GameObjectSprite;
class GameScene;
class IsometricSquare;
class Player;

/// A test with a profile called "Anne", which is made by typing the name and then stands at the start menu.
class ProfileTest : public GameTest {
protected:
    ProfileTest();

    void enterName();
    /// Records every tutorial and the first quest as done, and saves, so that play starts free of the story.
    void skipTutorials();
    /// Presses PLAY and waits for the island.
    void play();
    /// Closes the window, and plays again that many seconds later without the windows that greet the player.
    void playAgain(double secondsAway = 0);
    /// Takes down every queued window, unanswered.
    void closeWindows();
    /// How many windows of a class are shown or waiting.
    template <class Window>
    static int queued() {
        const auto isOne = [](const auto& window) { return as<Window>(window) != nullptr; };
        return static_cast<int>(std::ranges::count_if(PopupManager::instance().popupQueue().windows(), isOne));
    }

    /// The path and the document of a file in the profile's folder.
    std::string savePath(const std::string& file) const;
    Xml savedFile(const std::string& file) const;

    static Player& player();
    static GameScene& island();
};

/// A test that starts on the home island, with the tutorials behind it, no gold and the avatar on its starting square.
class IslandTest : public ProfileTest {
protected:
    IslandTest();

    static IsometricSquare& square(GridPoint place);
    static GridPoint avatarSquare();
    /// Puts a catalogue object on the island as a load would. `state` is its stage or its units.
    GameObjectSprite* put(const std::string& name, GridPoint place, int state = 0);
    static void giveTool(const std::string& id, int usesLeft = -1);

    void tapSquare(GridPoint place) { driver.tapSquare(place.i, place.j); }
    /// Taps an object twice, which orders one action on it.
    void order(GridPoint place);
    /// Drags the object being placed or moved onto a square.
    void dragTo(GridPoint place);
    /// Waits until the avatar stands still with nothing left to do.
    void waitUntilIdle();
};

} // namespace game
