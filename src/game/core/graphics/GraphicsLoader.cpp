/*
 * Keeps one entry for each library name, with its loader and the counts of its users. An entry is
 * made with its listeners on first mention, is read from an archive or the base folder on request,
 * and reports completion through its loader. It is dropped once neither direct requests nor leases
 * hold it.
 */
#include "game/core/graphics/GraphicsLoader.h"

#include "game/core/GameEvent.h"
#include "game/core/graphics/ZipManager.h"

namespace game {

AssetsLoadCompleteEvent::AssetsLoadCompleteEvent(std::string loadedAssetName)
    : Event(GameEvent::ASSETS_LOAD_COMPLETE), loadedAssetName(std::move(loadedAssetName)) {}

void GraphicsLoader::init(std::string baseFolder) {
    _libraries.clear();
    _baseFolder = std::move(baseFolder);
}

void GraphicsLoader::load(const std::string& name) {
    Library& library = registered(name);
    if (!library.loader->loaded()) {
        library.count = 1;
        startLoading(name);
        return;
    }
    ++library.count;
    // This reaches everyone who still listens on the loader, not just the present caller, so a
    // listener that wants one notice must remove itself.
    library.loader->dispatch(AssetsLoadCompleteEvent(name));
}

void GraphicsLoader::unload(const std::string& name) {
    const auto found = _libraries.find(name);
    if (found == _libraries.end())
        return;
    // The floor of zero keeps a surplus call from cancelling a later `load`.
    found->second.count = std::max(0, found->second.count - 1);
    dropIfUnused(name);
}

LibraryLoader* GraphicsLoader::getLibrary(const std::string& name) {
    return registered(name).loader;
}

const LibraryLoader* GraphicsLoader::loadedLibrary(std::string_view name) const {
    const auto found = _libraries.find(name);
    return found != _libraries.end() && found->second.loader->loaded() ? found->second.loader.get() : nullptr;
}

GraphicsLoader::Library& GraphicsLoader::registered(const std::string& name) {
    Library& library = _libraries[name];
    if (library.loader)
        return library;

    library.loader = make<LibraryLoader>();
    // Attached once, when the entry is made. The name is captured by value, as the loader can
    // finish long after the caller's string has gone.
    library.loader->on(Event::COMPLETE, this, [this, name] { finishLoading(name); });
    library.loader->on(Event::FAILED, this, [this, name] {
        Library& failed = registered(name);
        // The entry stays, and with the flag down a later request tries again.
        failed.loading = false;
        log::fault("The library \"{}\" cannot be loaded: {}", name, failed.loader->error());
    });
    return library;
}

void GraphicsLoader::startLoading(const std::string& name) {
    Library& library = registered(name);
    if (std::exchange(library.loading, true))
        return;
    const std::string file = std::string(name).append(LibraryLoader::EXTENSION);
    // An archive goes before the base folder. Its bytes can be handed over as they are, because
    // `ZipManager` lists only uncompressed entries.
    if (const ZipFile* entry = ZipManager::getFile(file)) {
        const auto bytes = app().files().read(entry->zipFileName, entry->position, entry->compressedSize);
        library.loader->loadBytes(bytes.value_or(""), file);
    } else {
        library.loader->loadFile(_baseFolder + file);
    }
}

void GraphicsLoader::finishLoading(const std::string& name) {
    Library& library = registered(name);
    library.loading = false;
    library.loader->dispatch(AssetsLoadCompleteEvent(name));
}

void GraphicsLoader::dropIfUnused(const std::string& name) {
    const auto found = _libraries.find(name);
    if (found == _libraries.end() || found->second.count > 0 || found->second.leases > 0)
        return;
    // The loader may be held elsewhere and outlive the entry, so its calls back into this registry
    // are cut first.
    found->second.loader->removeListeners(this);
    found->second.loader->unload();
    _libraries.erase(found);
}

} // namespace game
