/*
 * Reads every point line of the islands file in order and returns the six that belong to one map.
 */
#include "HOmapa1/IconPlaces.h"

#include <fstream>
#include <stdexcept>

namespace art::scenery {
namespace {

constexpr int SCENES = 6;

double attribute(const std::string& line, const std::string& name) {
    return std::stoi(line.substr(line.find(name + "=\"") + name.size() + 2));
}

} // namespace

Points iconPlaces(int mapId) {
    Points all;
    std::ifstream file(ISLANDS_FILE);
    for (std::string line; std::getline(file, line);)
        if (line.find("<point ") != std::string::npos)
            all.push_back({attribute(line, "xPos"), attribute(line, "yPos")});
    // Map 5 needs 36 points and takes 30 to 35; a file that fails to open gives none and throws
    // here.
    if (std::ssize(all) < (mapId + 1) * SCENES)
        throw std::runtime_error("Islands.xml needs six points for each island, one to a line");
    return {all.begin() + mapId * SCENES, all.begin() + (mapId + 1) * SCENES};
}

} // namespace art::scenery
