#pragma once

#include "game/Prelude.h"

namespace game {

class GraphicsLoader;

/// A field that keeps one asset library loaded for as long as its owner lives:
/// `_library.load(this, "market", [this] { build(); });`
class LibraryLease {
public:
    LibraryLease() = default;
    ~LibraryLease() { release(); }
    LibraryLease(const LibraryLease&) = delete;
    LibraryLease& operator=(const LibraryLease&) = delete;

    /// Lets go of any library held before. `whenReady` runs once, unless the owner is destroyed or the lease released
    /// first: inside this call when the library is already loaded, else at a later refresh.
    void load(Object* owner, const std::string& name, std::function<void()> whenReady = {});

    /// Lets go before the owner is freed, as a screen that is built again later must. Safe twice.
    void release();

    bool ready() const;
    /// "" while nothing is held.
    const std::string& name() const { return _name; }

    /// A picture of the library, and a new bitmap of one.
    Image image(std::string_view picture) const;
    Ref<Bitmap> bitmap(std::string_view picture, Point position = {}) const;

private:
    Weak<GraphicsLoader> _loader;
    Ref<Object> _waiter;
    std::string _name;
};

} // namespace game
