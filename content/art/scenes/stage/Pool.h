#pragma once

// The findable things. A prop is drawn at any size round any origin, the right way up; a scene measures and fits it.

#include "kit/Kit.h"

namespace art::scenes {

/// Made by PROP before main() starts.
struct Prop {
    Prop(const char* file, const char* id, void (*draw)(), const char* name, const char* textId = nullptr);

    std::string folder, id, name;
    /// The id of its name's text, which is also what its pictures are called.
    std::string group;
    void (*draw)();
};

/// The prop of that id in the folder of `file`, or else in the shared pool; null if there is none.
const Prop* findProp(const std::string& id, const std::string& file = {});
/// Draws a prop of the shared pool as scenery, `size` along its longer side, standing on (x, y).
void prop(const std::string& id, double x, double y, double size, double turn = 0);

/// PROP(ladle, "Ladle") { ...drawing... }. A third argument replaces the text id "ladle_item".
#define PROP(id, ...)                                                                                                  \
    static void id##Drawing();                                                                                         \
    static const ::art::scenes::Prop id##Prop(__FILE__, #id, id##Drawing, __VA_ARGS__);                                \
    static void id##Drawing()

} // namespace art::scenes
