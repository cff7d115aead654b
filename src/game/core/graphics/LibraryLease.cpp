/*
 * Keeps a library loaded by raising its lease count in `GraphicsLoader` and lowering it on
 * release. If the library is not there yet, a waiter object listens on its loader, and destroying
 * that waiter is what calls off a pending callback.
 */
#include "game/core/graphics/LibraryLease.h"

#include "game/core/Shortcuts.h"
#include "game/core/graphics/GraphicsLoader.h"

namespace game {

void LibraryLease::load(Object* owner, const std::string& name, std::function<void()> whenReady) {
    // The new hold comes first, so that asking again for the library already held does not unload it.
    const std::string wanted = name;
    // `name` may refer to this lease's own `_name`, which `release` empties, so only the copy is
    // used from here on.
    GraphicsLoader& loader = GraphicsLoader::instance();
    ++loader.registered(wanted).leases;
    release();
    _loader = &loader;
    _name = wanted;

    if (ready()) {
        if (whenReady)
            whenReady();
        return;
    }
    _waiter = make<EventDispatcher>();
    loader.getLibrary(_name)->on(GameEvent::ASSETS_LOAD_COMPLETE, _waiter,
                                 [waiter = _waiter.get(), watched = Weak(owner), whenReady = std::move(whenReady)] {
                                     // The waiter goes first: the loader can send the same notice
                                     // again, and the callback may itself load or release through
                                     // this lease.
                                     waiter->destroy();
                                     if (watched && whenReady)
                                         whenReady();
                                 });
    // Comes last, so that the waiter is already listening when the library completes.
    loader.startLoading(_name);
}

void LibraryLease::release() {
    _waiter.destroyAndReset();
    const std::string held = std::exchange(_name, {});
    if (GraphicsLoader* loader = std::exchange(_loader, nullptr)) {
        --loader->registered(held).leases;
        loader->dropIfUnused(held);
    }
}

bool LibraryLease::ready() const {
    return _loader && _loader->isLoaded(_name);
}

Image LibraryLease::image(std::string_view picture) const {
    return imageOf(picture, _name);
}

Ref<Bitmap> LibraryLease::bitmap(std::string_view picture, Point position) const {
    return bitmapOf(picture, _name, position);
}

} // namespace game
