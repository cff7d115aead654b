#pragma once

#include "game/Prelude.h"

/// Reads what the live gameplay save says of quests and special items.
namespace game::SavedProgress {

/// A section of the save by its name; null while no profile is open.
Xml section(std::string_view name);

/// Each gives the entry with that id, or null.
Xml activeQuest(std::string_view id);
Xml finishedQuest(std::string_view id);
Xml activeItem(std::string_view id);
Xml finishedItem(std::string_view id);

/// Whether a saved task row stands at its target.
bool isTaskDone(const Xml& task);

} // namespace game::SavedProgress
