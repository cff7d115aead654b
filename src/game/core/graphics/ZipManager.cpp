/*
 * Indexes archives by stepping from one local file header to the next, using the sizes in each to
 * find its data and the header that follows. The entries are merged into one shared index by name,
 * and a lookup gives the archive and position from which the bytes can be read directly.
 */
#include "game/core/graphics/ZipManager.h"

namespace game {
namespace {

// The local file header of the ZIP format.
constexpr std::string_view SIGNATURE = "PK\3\4";
constexpr std::int64_t HEADER_SIZE = 30;
constexpr int METHOD_STORED = 0;

// A little-endian number in the header, by its offset from the signature and its size in bytes.
struct Field {
    int offset;
    int size;
};
constexpr Field METHOD{8, 1};
constexpr Field COMPRESSED_SIZE{18, 4};
constexpr Field UNCOMPRESSED_SIZE{22, 4};
constexpr Field NAME_LENGTH{26, 2};
constexpr Field EXTRA_LENGTH{28, 2};

// Goes from the highest byte down: the bytes 34 12 in hex give 0x12, then 0x1234. The cast keeps
// bytes above 127 from turning negative.
std::int64_t read(const std::string& header, Field field) {
    std::int64_t value = 0;
    for (int byte = field.size - 1; byte >= 0; --byte)
        value = value << 8 | static_cast<unsigned char>(header[field.offset + byte]);
    return value;
}

// "a/b/c.png" becomes "b/c.png"; a name without a slash stays whole.
std::string withoutFirstFolder(const std::string& name) {
    const auto slash = name.find('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

ZipManager::Listing ZipManager::list(const std::string& path) {
    FileSystem& files = app().files();
    const std::int64_t fileSize = files.size(path).value_or(0);
    Listing listing;
    std::int64_t position = 0;
    while (files.read(path, position, std::ssize(SIGNATURE)) == SIGNATURE) {
        const auto header = files.read(path, position, HEADER_SIZE);
        const auto name = header ? files.read(path, position + HEADER_SIZE, read(*header, NAME_LENGTH)) : std::nullopt;
        if (!name)
            return {listing.entries, false};

        // For a header at 100 with a name of 8 bytes and an extra field of 4, the data starts at
        // 142; with 50 bytes of data, the next header is at 192.
        const ZipFile entry{withoutFirstFolder(*name), path,
                            position + HEADER_SIZE + std::ssize(*name) + read(*header, EXTRA_LENGTH),
                            read(*header, COMPRESSED_SIZE), read(*header, UNCOMPRESSED_SIZE)};
        position = entry.position + entry.compressedSize;
        // An entry that runs past the end of the file is cut short and is not listed; those before
        // it are kept.
        if (position > fileSize)
            return {listing.entries, false};

        if (read(*header, METHOD) == METHOD_STORED)
            listing.entries.push_back(entry);
        else
            listing.sound = false;
    }
    // A position still at 0 means that not one header was found, as in a missing file.
    listing.sound = listing.sound && position > 0;
    return listing;
}

void ZipManager::addZipFile(const std::string& path) {
    for (const ZipFile& entry : list(path).entries)
        service<ZipManager>()._entries[entry.fileName] = entry;
}

const ZipFile* ZipManager::getFile(std::string_view key) {
    const auto& entries = service<ZipManager>()._entries;
    const auto found = entries.find(key);
    // Later additions do not move map nodes, so the pointer stays good, though an archive with the
    // same name changes what it points to.
    return found == entries.end() ? nullptr : &found->second;
}

} // namespace game
