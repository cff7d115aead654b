#pragma once

// The baker's file handling. Whatever fails throws.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace baker {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);
/// Makes the folders on the way. Another process sees the old file or the whole new one, never a part.
void writeFile(const fs::path& file, std::string_view bytes);
/// Leaves a file that already holds these bytes untouched.
void updateFile(const fs::path& file, std::string_view bytes);
/// Every file below the folder, relative to it; none if there is no such folder.
std::set<fs::path> filesBelow(const fs::path& folder);
void removeAllBut(const fs::path& folder, const std::set<fs::path>& kept);

/// A name for these bytes. It tells contents apart; it is not meant to resist an attacker.
std::string digest(std::string_view bytes);

} // namespace baker
