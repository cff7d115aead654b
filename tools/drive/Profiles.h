#pragma once

#include "drive/Driver.h"
#include "game/island/GridPoint.h"

namespace game {
class GameObjectSprite;
}

/// Short cuts to a profile in a given state, for tests and tools that are not about how it came to be.
namespace drive {

inline constexpr char PROFILE_NAME[] = "Anne";

/// From the first splash on empty storage to the start menu, by typing the name.
void enterName(Driver& driver);
/// Records every tutorial and the first quest as done, and saves, so that play starts free of the story.
void skipTutorials();
/// Presses PLAY and waits for the island.
void play(Driver& driver);
/// Takes down every queued window, unanswered.
void closeWindows(Driver& driver);
/// Waits until the loading overlay has gone.
void awaitScreen(Driver& driver);

/// Puts a catalogue object on the island as a load would. `state` is its stage or its units.
game::GameObjectSprite* putObject(const std::string& name, game::GridPoint place, int state);
/// Takes away whatever has its reference square there.
void clearSquare(game::GridPoint place);
/// Takes the shipyard to that level, with the ship of the level below.
void raiseShipyardTo(int level);

/// From empty storage to a saved profile late in the game: rich, every scene open and the ship for every island, and a
/// town of some hundred buildings and decorations, the mini-game building fed. The game is left on its island.
void makeLateProfile(Driver& driver);

} // namespace drive
