#pragma once

#include "baker/Cache.h"

namespace baker {

/// Writes NAME.png and NAME_notes.png for each library with a proof whose name has one of these beginnings, and
/// returns what is wrong with them.
std::vector<std::string> writeProofs(const std::vector<std::string>& beginnings, Cache cache, const fs::path& folder);

} // namespace baker
