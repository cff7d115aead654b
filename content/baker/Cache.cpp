/*
 * Keeps each rendered plate as two files, the picture and a line of facts about it, in a subfolder
 * named after the start of its key. A plate counts as present only when both files have content.
 */
#include "baker/Cache.h"

#include <fmt/format.h>

#include <fstream>

namespace baker {

Cache::Cache(fs::path folder) : _folder(std::move(folder)) {}

bool Cache::has(const std::string& key) const {
    // Neither file is flushed to the disk, so a power cut may have left it empty.
    const auto filled = [](const fs::path& file) { return fs::exists(file) && !fs::is_empty(file); };
    return filled(factsFile(key)) && filled(pngFile(key));
}

void Cache::store(const std::string& key, const Plate::Rendered& rendered) const {
    const auto& [image, area] = rendered;
    const bool blank = image.visibleBounds().width == 0;
    // An empty area is stored as a single pixel, so that the picture file still has content for
    // has(). The facts keep the real size.
    writeFile(pngFile(key), (area.width > 0 ? image : Image(1, 1)).png());
    // {:d} writes the flag as 0 or 1, the form that >> reads back in facts().
    writeFile(factsFile(key), fmt::format("{} {} {} {} {:d}\n", area.x, area.y, area.width, area.height, blank));
}

Cache::Facts Cache::facts(const std::string& key) const {
    Facts facts;
    Rect& area = facts.area;
    if (!(std::ifstream(factsFile(key)) >> area.x >> area.y >> area.width >> area.height >> facts.blank))
        throw std::runtime_error("cannot read " + factsFile(key).string());
    return facts;
}

fs::path Cache::pngFile(const std::string& key) const {
    return _folder / key.substr(0, 2) / (key + ".png");
}

fs::path Cache::factsFile(const std::string& key) const {
    return pngFile(key).replace_extension(".txt");
}

} // namespace baker
