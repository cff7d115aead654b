/*
 * Reads, writes, lists and removes whole files, and names contents by their checksum. Updating
 * compares the old bytes first, so an unchanged file keeps its modification time.
 */
#include "baker/Files.h"

#include <glib.h>

#include <fstream>
#include <memory>

namespace baker {

std::string readFile(const fs::path& file) {
    // The buffer gets the file's size beforehand; a read that comes up short sets the stream's
    // fail state and throws.
    std::string bytes(fs::file_size(file), 0);
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    // The consistent mode writes a temporary file and renames it over the old one.
    if (!g_file_set_contents_full(file.c_str(), bytes.data(), std::ssize(bytes), G_FILE_SET_CONTENTS_CONSISTENT, 0666,
                                  nullptr))
        throw std::runtime_error("cannot write " + file.string());
}

void updateFile(const fs::path& file, std::string_view bytes) {
    if (!fs::exists(file) || readFile(file) != bytes)
        writeFile(file, bytes);
}

std::set<fs::path> filesBelow(const fs::path& folder) {
    std::set<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.insert(entry.path().lexically_relative(folder));
    return files;
}

// The listing is complete before the first removal, so the folder is not changed while it is being
// walked. Emptied folders stay.
void removeAllBut(const fs::path& folder, const std::set<fs::path>& kept) {
    for (const fs::path& file : filesBelow(folder))
        if (!kept.contains(file))
            fs::remove(folder / file);
}

std::string digest(std::string_view bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_compute_checksum_for_string(G_CHECKSUM_MD5, bytes.data(), std::ssize(bytes)), g_free);
    return text.get();
}

} // namespace baker
