#pragma once

#include "baker/Cache.h"

#include <map>

namespace baker {

/// Finished pictures by library and name. Their pixels stay in the cache.
class Gallery : public art::Baked {
public:
    struct Entry {
        /// One key for a picture, one for each frame of a clip.
        std::vector<std::string> keys;
        bool isClip = false;
        Rect area;
    };
    using Entries = std::map<std::string, Entry>;

    /// Draws the pictures whose "library/name" matches one of the shell patterns, or all if there are no patterns, and
    /// renders those that the cache lacks, on all cores. Pictures that fail are left out and named in faults().
    Gallery(const art::Catalogue& catalogue, Cache cache, std::vector<std::string> patterns = {});

    const std::map<std::string, Entries>& libraries() const { return _libraries; }
    const std::vector<std::string>& faults() const { return _faults; }
    const Cache& cache() const { return _cache; }

    Image image(const std::string& library, const std::string& name) const;
    art::Box box(const std::string& library, const std::string& name) const override;
    art::Mask mask(const std::string& library, const std::string& name) const override;

private:
    bool wanted(const art::Picture::Name& name) const;
    void hang(const art::Picture& picture, const std::vector<std::string>& keys);
    void hang(const art::Picture::Name& name, const Entry& entry);
    const Entry& find(const std::string& library, const std::string& name) const;

    Cache _cache;
    std::vector<std::string> _patterns;
    std::map<std::string, Entries> _libraries;
    std::vector<std::string> _faults;
};

/// The picture that this thread is drawing or rendering, for the report of a crash; may be null.
const char* pictureInHand();

} // namespace baker
