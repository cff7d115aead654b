#pragma once

#include "runtime/Runtime.h"

namespace drive {

/// A text or a named picture that shows on the stage.
struct Sighting {
    bool isText;
    /// The text, or the picture's name.
    std::string label;
    /// The part that is not clipped, in stage coordinates.
    rt::Rect box;
    rt::Ref<rt::DisplayObject> object;
};

/// Everything that shows, bottom to top. What lies under a dimmer or another picture counts.
std::vector<Sighting> lookAtStage();

/// Those that show this text, the text of this id, or the picture of this name. Case and line breaks do not count.
std::vector<Sighting> lookFor(std::string_view name);

} // namespace drive
