#pragma once

#include "baker/Files.h"
#include "baker/Plate.h"

namespace baker {

/// Rendered plates on disk, by key. Any number of threads and bakers may share the folder.
class Cache {
public:
    struct Facts {
        Rect area;
        bool blank = true;
    };

    explicit Cache(fs::path folder);

    bool has(const std::string& key) const;
    void store(const std::string& key, const Plate::Rendered& rendered) const;
    Facts facts(const std::string& key) const;
    fs::path pngFile(const std::string& key) const;

private:
    fs::path factsFile(const std::string& key) const;

    fs::path _folder;
};

} // namespace baker
