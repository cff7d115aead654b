/*
 * Reads the "asset" rows into a table keyed by "dir"; if two rows share a direction, the later one
 * replaces the earlier.
 */
#include "game/objects/figures/AnimatedObjectParams.h"

namespace game {

AnimationTable readAnimationTable(const Xml& element) {
    AnimationTable table;
    for (const Xml& row : element.children("asset"))
        table[row.intAttr("dir")] = {row.intAttr("frames"), row.intAttr("framesInLine"), row.attr("id"),
                                     row.realAttr("time"), row.realAttr("loopTime")};
    return table;
}

} // namespace game
