/*
 * Looks up graphics by name in libraries that have already loaded and wraps them as an image, a
 * sprite or a frame clip. Nothing here starts a load, so the library must first be held through
 * `GraphicsLoader` or a lease. The fetching methods share one lookup that reports what is missing,
 * while `hasGraphic` asks the same question without a report.
 */
#include "game/core/graphics/GraphicsManager.h"

#include "game/core/graphics/GraphicsLoader.h"

namespace game {
namespace {

/// The loaded library that holds the graphic; null, with a fault, when there is none.
const LibraryLoader* libraryHolding(std::string_view name, std::string_view library) {
    if (name.empty())
        return nullptr;
    const LibraryLoader* loader = GraphicsLoader::instance().loadedLibrary(library);
    if (!loader)
        log::fault("The library \"{}\" is not loaded, but \"{}\" is wanted from it", library, name);
    else if (!loader->has(name))
        log::fault("The library \"{}\" has no graphic \"{}\"", library, name);
    else
        return loader;
    return nullptr;
}

} // namespace

bool GraphicsManager::hasGraphic(std::string_view name, std::string_view library) {
    const LibraryLoader* loader = GraphicsLoader::instance().loadedLibrary(library);
    return loader && loader->has(name);
}

Image GraphicsManager::getGraphicAsBitmapData(std::string_view name, std::string_view library) {
    const LibraryLoader* loader = libraryHolding(name, library);
    return loader ? loader->image(name) : Image();
}

Ref<Sprite> GraphicsManager::getGraphicAsSprite(std::string_view name, std::string_view library, double scaleX,
                                                double scaleY) {
    // Any fault has been logged inside this call, so an empty image just becomes null.
    const Image image = getGraphicAsBitmapData(name, library);
    if (!image)
        return nullptr;
    const auto sprite = make<Sprite>();
    sprite->add<Bitmap>(image);
    // The scale is set on the sprite rather than on its bitmap, so it applies to children added
    // later as well.
    sprite->setScale(scaleX, scaleY);
    return sprite;
}

Ref<FrameClip> GraphicsManager::getGraphicAsFrameClip(std::string_view name, std::string_view library, double scaleX,
                                                      double scaleY) {
    // The clip needs every frame of the graphic, so this goes to the loader itself instead of
    // through the single image.
    const LibraryLoader* loader = libraryHolding(name, library);
    if (!loader)
        return nullptr;
    const auto clip = make<FrameClip>(loader->frames(name));
    clip->setScale(scaleX, scaleY);
    return clip;
}

std::string GraphicsManager::getEmbeddedFont(std::string_view name) {
    if (app().hasFont(name))
        return std::string(name);
    log::fault("There is no font \"{}\"", name);
    return {};
}

} // namespace game
