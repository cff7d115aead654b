/*
 * Packs each library's pictures into one ZIP file with a JSON index, and writes loose pictures as
 * plain PNG files. A pack is rebuilt if the digest in its comment differs from that of its new
 * contents. writePacks() returns the files it stands for; completePacks() takes that set, adds the
 * missing obligatory packs and deletes whatever is not in it, so it must come after.
 */
#include "baker/Packs.h"

#include <nlohmann/json.hpp>
#include <zip.h>

namespace baker {
namespace {

// Libraries that get a pack even when the gallery has nothing for them.
constexpr const char* ALWAYS_LOADED[] = {
    "fonts",     "sound",        "startMenu",       "objects", "drop",         "gui", "progress_bar_skins",
    "leftPanel", "questsWindow", "animatedObjects", "surface", "messageWindow"};

/// Every entry bears this date (1 January 2000, as ZIP counts), so that the same pictures give the same bytes.
constexpr zip_uint16_t ENTRY_DATE = 20 << 9 | 1 << 5 | 1;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

fs::path packFile(const std::string& library) {
    return fs::path("lib") / (library + ".pack");
}

/// Files are numbered in the order of `keys`; pictures with equal pixels share one.
std::string indexOf(const Gallery::Entries& entries, std::vector<std::string>& keys) {
    // Gives a key its position in `keys`, appending it if new: with keys a and b, a yields 0.png,
    // and c is appended and yields 2.png.
    const auto fileOf = [&](const std::string& key) {
        const auto number = std::ranges::find(keys, key) - keys.begin();
        if (number == std::ssize(keys))
            keys.push_back(key);
        return std::to_string(number) + ".png";
    };
    // Both objects are there even if empty, so a pack without pictures has the same form.
    nlohmann::json index{{"pictures", nlohmann::json::object()}, {"clips", nlohmann::json::object()}};
    for (const auto& [name, entry] : entries) {
        nlohmann::json& row = index[entry.isClip ? "clips" : "pictures"][name];
        row = {{"width", entry.area.width}, {"height", entry.area.height}};
        for (const std::string& key : entry.keys) {
            if (entry.isClip)
                row["frames"].push_back(fileOf(key));
            else
                row["file"] = fileOf(key);
        }
    }
    return index.dump();
}

/// A pack's comment is a digest of all that is in it.
bool isUpToDate(const fs::path& file, const std::string& stamp) {
    // A missing or unreadable pack gives no archive and so no comment, and counts as out of date.
    const Archive archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    const char* comment = archive ? zip_get_archive_comment(archive.get(), nullptr, 0) : nullptr;
    return comment && comment == stamp;
}

// On success the archive owns the source; on failure it is still ours and is freed here, which
// does no harm to a null one.
void store(zip_t* archive, const std::string& name, zip_source_t* source) {
    const zip_int64_t entry = source ? zip_file_add(archive, name.c_str(), source, 0) : -1;
    if (entry < 0) {
        zip_source_free(source);
        throw std::runtime_error("cannot pack " + name + ": " + zip_strerror(archive));
    }
    // PNG data is already compressed, so the entries are stored as they are.
    zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0);
    zip_file_set_dostime(archive, entry, 0, ENTRY_DATE, 0);
    // The upper 16 bits hold the Unix mode: a regular file, writable by its owner and readable by
    // others. Like the date, it is fixed to keep the bytes repeatable.
    zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, 0100644u << 16);
}

void writePack(const fs::path& file, const Gallery::Entries& entries, const Cache& cache) {
    std::vector<std::string> keys;
    const std::string index = indexOf(entries, keys);
    // The index holds names, sizes and file numbers but nothing of the pixels; the keys add those,
    // so a repainted picture of the same size changes the stamp too.
    const std::string stamp = digest(index + nlohmann::json(keys).dump());
    if (isUpToDate(file, stamp))
        return;

    fs::create_directories(file.parent_path());
    Archive archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive)
        throw std::runtime_error("cannot write " + file.string());
    // libzip reads its sources when the archive is closed, so `index` must live until then; the
    // buffer is neither copied nor freed by the library.
    store(archive.get(), "index.json", zip_source_buffer(archive.get(), index.data(), index.size(), 0));
    for (std::size_t i = 0; i < keys.size(); ++i)
        store(archive.get(), std::to_string(i) + ".png",
              zip_source_file(archive.get(), cache.pngFile(keys[i]).c_str(), 0, -1));
    zip_set_archive_comment(archive.get(), stamp.data(), static_cast<zip_uint16_t>(stamp.size()));
    // The file is really written here. If that fails, the archive still exists, so its error can
    // be read before the owning pointer discards it.
    if (zip_close(archive.get()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + zip_strerror(archive.get()));
    std::ignore = archive.release(); // Closing has freed it.
}

} // namespace

std::set<fs::path> writePacks(const Gallery& gallery, const fs::path& application) {
    std::set<fs::path> written;
    for (const auto& [library, entries] : gallery.libraries()) {
        if (library != art::LOOSE) {
            writePack(application / packFile(library), entries, gallery.cache());
            written.insert(packFile(library));
            continue;
        }
        for (const auto& [name, entry] : entries) {
            // Loose pictures need no index; the first key is the whole picture, or the first frame
            // of a clip.
            const fs::path file = fs::path(art::LOOSE) / (name + ".png");
            updateFile(application / file, readFile(gallery.cache().pngFile(entry.keys.front())));
            written.insert(file);
        }
    }
    return written;
}

// Takes the set by value because it grows here.
void completePacks(std::set<fs::path> written, const Cache& cache, const fs::path& application) {
    // Insertion succeeds just for packs that the gallery did not supply, so a filled pack is not
    // replaced by an empty one.
    for (const char* library : ALWAYS_LOADED)
        if (written.insert(packFile(library)).second)
            writePack(application / packFile(library), {}, cache);
    // Listed files are relative to their folder, so the folder is put in front before they are
    // compared.
    for (const fs::path folder : {"lib", art::LOOSE})
        for (const fs::path& file : filesBelow(application / folder))
            if (!written.contains(folder / file))
                fs::remove(application / folder / file);
}

} // namespace baker
