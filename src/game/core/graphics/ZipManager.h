#pragma once

#include "game/Prelude.h"

namespace game {

/// One stored entry of an expansion archive.
struct ZipFile {
    /// The entry's name without its first folder.
    std::string fileName;
    /// The path of its archive.
    std::string zipFileName;
    std::int64_t position = 0;
    std::int64_t compressedSize = 0;
    std::int64_t uncompressedSize = 0;
};

/// The index of the expansion archives, made by walking their local headers. Compressed entries are left out.
class ZipManager {
public:
    /// What a walk found, and whether it met nothing but whole, stored entries before the central directory.
    struct Listing {
        std::vector<ZipFile> entries;
        bool sound = true;
    };

    static Listing list(const std::string& path);

    /// Entries replace those of the same name from earlier archives.
    static void addZipFile(const std::string& path);
    /// Null for none.
    static const ZipFile* getFile(std::string_view key);

private:
    std::map<std::string, ZipFile, std::less<>> _entries;
};

} // namespace game
