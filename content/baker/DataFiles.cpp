/*
 * Turns source folders into the application's data files. Source files are first grouped by the
 * file they feed; XML targets are then parsed, checked and, where they come in parts, joined, and
 * the result is written if it differs from what is there. One list of faults is handed through the
 * parsing and joining steps, so a bad file does not stop the run and several faults can be
 * reported together. Leftovers are removed last, once the names to keep are known.
 */
#include "baker/DataFiles.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <sstream>

namespace baker {
namespace {

/// The attribute that no two rows of a file may share.
const std::map<std::string, const char*> UNIQUE_ATTRIBUTES = {{"lyrics.xml", "id"}, {"fontStyles.xml", "styleName"}};

using Faults = std::vector<std::string>;

// The sources of one installed file. `wholeFiles` counts those that came under the file's own name
// and not out of a .xml.d folder.
struct Target {
    std::vector<fs::path> parts;
    int wholeFiles = 0;
};

std::map<fs::path, Target> targetsOf(const std::vector<fs::path>& sources) {
    std::map<fs::path, Target> targets;
    for (const fs::path& source : sources) {
        for (const fs::path& file : filesBelow(source)) {
            const bool isPart = file.parent_path().string().ends_with(".xml.d");
            Target& target = targets[isPart ? file.parent_path().replace_extension() : file];
            target.parts.push_back(source / file);
            target.wholeFiles += isPart ? 0 : 1;
        }
    }
    // Sorting by file name alone mixes the parts of several source folders; parts of equal name
    // stay in the order of the sources.
    for (auto& [file, target] : targets)
        std::ranges::stable_sort(target.parts, {}, &fs::path::filename);
    return targets;
}

pugi::xml_document parse(const fs::path& file, Faults& faults) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        faults.push_back(fmt::format("{}:{}: {}", file.string(), line, result.description()));
    }
    return document;
}

std::string checkedXml(const fs::path& name, const Target& target, Faults& faults) {
    const auto unique = UNIQUE_ATTRIBUTES.find(name.filename().string());
    std::map<std::string, fs::path> definedIn;
    pugi::xml_document joined;
    for (const fs::path& part : target.parts) {
        const pugi::xml_document document = parse(part, faults);
        if (unique != UNIQUE_ATTRIBUTES.end()) {
            for (const pugi::xpath_node& found : document.select_nodes(fmt::format("//@{}", unique->second).c_str())) {
                // The map outlives the loop over the parts, so a repeat is found within a part as
                // well as across parts, and the first definition is the one named.
                const auto [first, isNew] = definedIn.emplace(found.attribute().value(), part.filename());
                if (!isNew)
                    faults.push_back(fmt::format("{}: \"{}\" is already defined in {}", part.string(), first->first,
                                                 first->second.string()));
            }
        }
        // A part without a root leaves `joined` empty, and the next part then supplies the root.
        if (!joined.document_element())
            joined.append_copy(document.document_element());
        else
            for (const pugi::xml_node& row : document.document_element())
                joined.document_element().append_copy(row);
    }
    // A whole file was parsed for its faults alone and goes out byte for byte, with its own
    // layout.
    if (target.wholeFiles > 0)
        return readFile(target.parts.front());
    std::ostringstream text;
    joined.save(text, "  ");
    return text.str();
}

} // namespace

std::vector<std::string> installData(const std::vector<fs::path>& sources, const fs::path& application) {
    Faults faults;
    std::map<fs::path, std::set<fs::path>> filesByFolder;
    for (const auto& [name, target] : targetsOf(sources)) {
        if (target.wholeFiles > 0 && target.parts.size() > 1)
            faults.push_back(fmt::format("{} is given both by {} and by {}", name.string(), target.parts[0].string(),
                                         target.parts[1].string()));
        updateFile(application / name,
                   name.extension() == ".xml" ? checkedXml(name, target, faults) : readFile(target.parts.front()));
        // Keeps names by top folder: a/b/c.xml is filed as b/c.xml under a. A file outside any
        // folder is not filed, so it causes no removal.
        if (name.has_parent_path())
            filesByFolder[*name.begin()].insert(name.lexically_relative(*name.begin()));
    }
    for (const auto& [folder, files] : filesByFolder)
        removeAllBut(application / folder, files);
    return faults;
}

} // namespace baker
