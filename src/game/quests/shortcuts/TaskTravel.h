#pragma once

#include "game/Prelude.h"

namespace game {

class QuestWindow;
struct TaskPlace;

/// The shortcuts that take the player from a task's row to where it is done. Each closes the quest window when it
/// succeeds; otherwise a window in front of it says what is in the way.
namespace TaskTravel {

/// `target` is a bookmark and a sub-bookmark joined by "#".
void goToMarket(const std::string& target, QuestWindow& window);
/// Glides to a find on the home island, for energy.
void showMe(const std::string& itemId, QuestWindow& window);
/// Opens the place's map, or starts its scene for the scene's entry fee.
void goTo(const TaskPlace& place, QuestWindow& window);

int energyCost(const TaskPlace& place);
/// The building that leads to a mini-game map; "" for a map without one.
std::string miniGameBuildingOf(int map);

} // namespace TaskTravel
} // namespace game
