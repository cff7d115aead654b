#pragma once

#include "game/Prelude.h"

namespace game {

/// `GameEvent::ASSETS_LOAD_COMPLETE`, raised on the loader of the library that has loaded.
struct AssetsLoadCompleteEvent : Event {
    explicit AssetsLoadCompleteEvent(std::string loadedAssetName);

    std::string loadedAssetName;
};

/// Loads asset libraries by base name ("gui"), from an expansion archive that holds them or else from "lib/", and
/// counts their users. Most users want a `LibraryLease` rather than these operations.
class GraphicsLoader : public Object {
public:
    static GraphicsLoader& instance() { return service<GraphicsLoader>(); }

    void init(std::string baseFolder);

    /// Listen on `getLibrary(name)` first: a request for a loaded library completes inside this call. Requests made
    /// while the library loads are not counted, and a failed load raises nothing.
    void load(const std::string& name);
    /// Unloads the library when its last user lets go. Graphics already fetched live on.
    void unload(const std::string& name);

    bool isLoaded(std::string_view name) const { return loadedLibrary(name) != nullptr; }
    /// The library's loader, registered now if need be.
    LibraryLoader* getLibrary(const std::string& name);
    /// Null unless it has loaded.
    const LibraryLoader* loadedLibrary(std::string_view name) const;

private:
    friend class LibraryLease;

    struct Library {
        Ref<LibraryLoader> loader;
        bool loading = false;
        /// Users that came through `load`, and those that hold a lease.
        int count = 0;
        int leases = 0;
    };

    Library& registered(const std::string& name);
    void startLoading(const std::string& name);
    void finishLoading(const std::string& name);
    void dropIfUnused(const std::string& name);

    std::map<std::string, Library, std::less<>> _libraries;
    std::string _baseFolder;
};

} // namespace game
