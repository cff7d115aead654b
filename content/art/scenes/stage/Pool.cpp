/*
 * Keeps the register of props and serves it to the scenes and the library. Each Prop adds itself
 * to pool() as it is constructed, and findProp, the samples and the name texts all walk that list.
 * Lookup compares the id and the folder, which is taken from the path of the source file.
 */
#include "scenes/stage/Pool.h"

#include "scenes/stage/Writing.h"

#include <set>

namespace art::scenes {
namespace {

constexpr const char* SHARED = "props";

// A local static is built on first use, so props in other source files can register whatever order
// their statics start in.
std::vector<const Prop*>& pool() {
    static std::vector<const Prop*> all;
    return all;
}

// Gives the last folder of the path: "a/b/C.cpp" yields "b".
std::string folderOf(const std::string& file) {
    const std::string folder = file.substr(0, file.rfind('/'));
    return folder.substr(folder.rfind('/') + 1);
}

std::string nameTexts() {
    std::set<std::string> known;
    std::map<std::string, std::string> names;
    Faults faults;
    for (const Prop* prop : pool()) {
        if (!known.insert(prop->folder + "/" + prop->id).second)
            faults.push_back("there are two props " + prop->id + " in " + prop->folder);
        // Props may share a group, and emplace keeps the first name met for it.
        names.emplace(prop->group, prop->name);
    }
    refuse(faults);
    return textsFile(names);
}

/// Every prop by itself, for `saltcrown-bake look samples`.
void listSamples(Library& lib) {
    std::set<std::string> listed;
    for (const Prop* prop : pool()) {
        const std::string name = prop->folder == SHARED ? prop->id : prop->folder + "." + prop->id;
        if (listed.insert(name).second)
            lib.picture(name, 96, 96, [prop] { fitted({4, 4, 88, 88}, prop->draw); });
    }
}

LIBRARY(SAMPLES) {
    listSamples(lib);
    lib.dataFile("xml/lyrics.xml.d/props.xml", [](const Baked&) { return nameTexts(); });
}

} // namespace

// The pool keeps this address, so a Prop must stay where it was built. `group` reads this->id,
// which is ready because it is declared earlier.
Prop::Prop(const char* file, const char* id, void (*draw)(), const char* name, const char* textId)
    : folder(folderOf(file)), id(id), name(name), group(textId ? textId : this->id + "_item"), draw(draw) {
    pool().push_back(this);
}

const Prop* findProp(const std::string& id, const std::string& file) {
    // The file's own folder is searched first, so its prop wins over a shared one with the same
    // id.
    for (const std::string& folder : {folderOf(file), std::string(SHARED)})
        for (const Prop* prop : pool())
            if (prop->id == id && prop->folder == folder)
                return prop;
    return nullptr;
}

void prop(const std::string& id, double x, double y, double size, double turn) {
    const Prop* found = findProp(id);
    if (!found)
        throw std::invalid_argument("there is no shared prop " + id);
    // The box ends at the origin and the drawing is aligned to its bottom middle, so the prop
    // stands on (x, y) and turns about that point.
    WITH(at(x, y, 1, turn))
        fitted({-size / 2, -size, size, size}, found->draw, {.5, 1});
}

} // namespace art::scenes
