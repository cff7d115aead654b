#pragma once

#include "game/Prelude.h"

namespace game {

/// Files in one folder that are replaced all together or not at all. The new contents are written beside the old files,
/// and a marker then declares them complete; from that moment they are the set, even if the game is killed before they
/// have all been renamed into place.
class SaveFileSet {
public:
    struct File {
        std::string name;
        std::string contents;
    };

    /// Every file's name on the disk begins with `prefix`.
    SaveFileSet(std::string folder, std::string prefix, std::vector<std::string> names);

    bool replace(const std::vector<File>& files) const;
    /// Completes a replacement that was interrupted after its marker, or clears away one that never got so far.
    bool settle() const;
    /// Where the current contents of a file are, also while a replacement could not be completed.
    std::string currentPath(const std::string& name) const;
    bool anyExists() const;

private:
    std::string path(const std::string& name) const { return _folder + _prefix + name; }
    std::string pendingPath(const std::string& name) const { return path(name) + ".new"; }
    std::string markerPath() const { return path("save.complete"); }

    std::string _folder;
    std::string _prefix;
    std::vector<std::string> _names;
};

} // namespace game
