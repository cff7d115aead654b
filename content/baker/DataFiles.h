#pragma once

// Brings the data files, written or generated, into the application folder.

#include "baker/Files.h"

#include <vector>

namespace baker {

/// Copies the files of the source folders, joining each folder NAME.xml.d into NAME.xml: the root of its first file
/// with the children of every file's root, in name order. Files that the sources no longer hold are removed from the
/// folders that they fill. Returns what is wrong: malformed XML, a text or style defined twice, a file given twice.
std::vector<std::string> installData(const std::vector<fs::path>& sources, const fs::path& application);

} // namespace baker
