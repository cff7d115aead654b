#pragma once

// The wording of generated files and of complaints about a scene.

#include "kit/Kit.h"

namespace art::scenes {

using Faults = std::vector<std::string>;

/// Stops the bake with all the faults at once, if there are any.
void refuse(const Faults& faults);
/// A part of the game's text table, from texts by id.
std::string textsFile(const std::map<std::string, std::string>& texts);

} // namespace art::scenes
