/*
 * Turns a ZIP file of PNG images and a JSON index into lists of images by name. Both ways of
 * loading first unload, then schedule a call that ends in `finish()`, or in `fail()` when the file
 * cannot be read. Parsing reports damage by throwing, and `finish()` turns that into an error text
 * and a FAILED event. Success sets the flag and sends COMPLETE.
 */
#include "runtime/data/LibraryLoader.h"

#include "runtime/Application.h"
#include "runtime/data/Json.h"
#include "runtime/time/Calls.h"

#include <fmt/core.h>
#include <zip.h>

namespace rt {

namespace {

// 64 MiB for one unpacked entry, tested against the stated size before memory is set aside.
constexpr zip_uint64_t LARGEST_ENTRY = 64 << 20;

using Graphics = std::map<std::string, std::vector<Image>, std::less<>>;

struct DamagedLibrary : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A ZIP file in memory. The bytes must outlive it.
class Archive {
public:
    explicit Archive(const std::string& bytes) {
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
        // An opened archive takes over the source, so the source is freed here only when opening
        // fails.
        _zip.reset(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
        if (_zip)
            return;
        zip_source_free(source);
        throw DamagedLibrary("it is not a ZIP file");
    }

    std::string read(const std::string& name) const {
        zip_stat_t entry;
        if (zip_stat(_zip.get(), name.c_str(), 0, &entry) != 0 || entry.size > LARGEST_ENTRY)
            throw DamagedLibrary("it lacks " + name);
        // Asking for one byte too many reaches the end, where the checksum is tested.
        std::string bytes(entry.size + 1, '\0');
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_zip.get(), entry.index, 0),
                                                                      zip_fclose);
        // A 10-byte entry has an 11-byte buffer: the first read must give 10 and the second 0. A
        // longer entry or a failed checksum breaks one of the two.
        if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(entry.size) ||
            zip_fread(file.get(), &bytes.back(), 1) != 0)
            throw DamagedLibrary(name + " is damaged");
        bytes.pop_back();
        return bytes;
    }

    /// A file that several names share is read once.
    Image image(const std::string& file, const std::string& name) {
        // Keyed by file, so the cached image may carry another name and is renamed on the way out.
        Image& image = _images[file];
        if (!image)
            image = Image::fromPng(read(file), name);
        if (!image)
            throw DamagedLibrary(file + " is not a PNG");
        return image.named(name);
    }

private:
    // Discarding closes the archive without writing anything back.
    std::unique_ptr<zip_t, decltype(&zip_discard)> _zip{nullptr, zip_discard};
    std::map<std::string, Image> _images;
};

Graphics readGraphics(const std::string& bytes) {
    Archive archive(bytes);
    const std::optional<Json> index = parseJson(archive.read("index.json"));
    if (!index)
        throw DamagedLibrary("its index is not JSON");

    Graphics graphics;
    const Json pictures = index->value("pictures", Json::object());
    // The loop walks a named copy because `items()` only refers to its object, which must outlive
    // the loop.
    for (const auto& [name, picture] : pictures.items())
        graphics[name] = {archive.image(picture.at("file"), name)};
    const Json clips = index->value("clips", Json::object());
    // An entry arises only when a frame is added, so no list in the map is empty. A clip that
    // shares a picture's name adds its frames behind that picture.
    for (const auto& [name, clip] : clips.items())
        for (const Json& file : clip.at("frames"))
            graphics[name].push_back(archive.image(file, name));
    return graphics;
}

} // namespace

void LibraryLoader::loadFile(const std::string& path) {
    const auto load = [this, path] {
        if (const std::optional<std::string> bytes = app().files().read(path))
            finish(*bytes, path);
        else
            fail(app().files().lastError());
    };
    // Must precede the scheduling, since it cancels waiting calls under the same key and would
    // withdraw the new one too.
    unload();
    after(this, 0, load, &LibraryLoader::finish);
}

void LibraryLoader::loadBytes(std::string bytes, const std::string& name) {
    const auto load = [this, bytes = std::move(bytes), name] { finish(bytes, name); };
    unload();
    after(this, 0, load, &LibraryLoader::finish);
}

void LibraryLoader::unload() {
    cancelCalls(this, &LibraryLoader::finish);
    _graphics.clear();
    _loaded = false;
}

Image LibraryLoader::image(std::string_view name) const {
    const auto found = _graphics.find(name);
    // Taking the front is valid because a clip without frames never enters the map.
    return found != _graphics.end() ? found->second.front() : Image();
}

std::vector<Image> LibraryLoader::frames(std::string_view name) const {
    const auto found = _graphics.find(name);
    return found != _graphics.end() ? found->second : std::vector<Image>();
}

void LibraryLoader::finish(const std::string& bytes, const std::string& name) {
    try {
        // Assigned only after the whole library has been read, so damage halfway leaves the map
        // empty, as `unload()` left it. The catch also covers the JSON library's exceptions, such
        // as a picture without "file".
        _graphics = readGraphics(bytes);
    } catch (const std::exception& damage) {
        fail(fmt::format("cannot load {}: {}", name, damage.what()));
        return;
    }
    // Set before the event, so listeners already find the library loaded.
    _loaded = true;
    dispatch(Event::COMPLETE);
}

void LibraryLoader::fail(std::string error) {
    // Stored first, so a listener to the event can read the reason.
    _error = std::move(error);
    dispatch(Event::FAILED);
}

} // namespace rt
