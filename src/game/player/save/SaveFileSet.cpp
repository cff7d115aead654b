/*
 * Carries out a replacement in steps that can be resumed: replace writes the pending files and
 * then the marker, and settle renames or deletes whatever is pending. The marker's presence
 * decides which, and also which path currentPath gives.
 */
#include "game/player/save/SaveFileSet.h"

namespace game {

SaveFileSet::SaveFileSet(std::string folder, std::string prefix, std::vector<std::string> names)
    : _folder(std::move(folder)), _prefix(std::move(prefix)), _names(std::move(names)) {}

bool SaveFileSet::replace(const std::vector<File>& files) const {
    FileSystem& disk = app().files();
    // Leftovers are settled before anything is written, since an old marker would declare
    // half-written new files complete.
    if (!settle() || !disk.makeFolders(_folder))
        return false;

    const auto writePending = [&](const File& file) {
        return disk.writeInPlace(pendingPath(file.name), file.contents);
    };
    // The marker counts by being there, so even half of it is as good as the whole.
    const bool complete = std::ranges::all_of(files, writePending) && disk.writeInPlace(markerPath(), "");
    return settle() && complete;
}

bool SaveFileSet::settle() const {
    FileSystem& disk = app().files();
    const bool complete = disk.exists(markerPath());
    for (const std::string& name : _names) {
        const std::string pending = pendingPath(name);
        if (disk.exists(pending) && !(complete ? disk.rename(pending, path(name)) : disk.remove(pending)))
            return false;
    }
    // The marker goes last. Without it, files still waiting to be renamed would be deleted by the
    // next settle.
    return !complete || disk.remove(markerPath());
}

std::string SaveFileSet::currentPath(const std::string& name) const {
    const FileSystem& disk = app().files();
    return disk.exists(markerPath()) && disk.exists(pendingPath(name)) ? pendingPath(name) : path(name);
}

bool SaveFileSet::anyExists() const {
    return std::ranges::any_of(_names,
                               [this](const std::string& name) { return app().files().exists(currentPath(name)); });
}

} // namespace game
