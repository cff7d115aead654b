#pragma once

#include "runtime/display/Image.h"
#include "runtime/events/EventDispatcher.h"

#include <map>

namespace rt {

/// Loads one asset library, a ZIP of PNGs with a JSON index, and hands out its graphics by name. A load ends at a later
/// refresh with `Event::COMPLETE` or `Event::FAILED`. Graphics already fetched outlive `unload()`.
class LibraryLoader : public EventDispatcher {
public:
    static constexpr std::string_view EXTENSION = ".pack";

    /// A new request replaces one that is still running. `name` stands in error texts.
    void loadFile(const std::string& path);
    void loadBytes(std::string bytes, const std::string& name);
    void unload();

    bool loaded() const { return _loaded; }
    /// Why the last load failed.
    const std::string& error() const { return _error; }

    bool has(std::string_view name) const { return _graphics.contains(name); }

    /// Empty when the library lacks the name. A clip gives its first frame.
    Image image(std::string_view name) const;
    /// The frames of a clip; a picture is a clip of one frame.
    std::vector<Image> frames(std::string_view name) const;

private:
    void finish(const std::string& bytes, const std::string& name);
    void fail(std::string error);

    std::map<std::string, std::vector<Image>, std::less<>> _graphics;
    bool _loaded = false;
    std::string _error;
};

} // namespace rt
