/*
 * Puts a colour-matrix filter on the current drawing group for as long as a Scope lasts, and draws
 * or measures without moving the random state on.
 */
#include "scenes/stage/Filters.h"

#include "kit/Drawing.h"

namespace art::scenes {
namespace {

Scope colourMatrix(const std::string& attributes) {
    Scope scope;
    Drawing::current().group().filter = "<feColorMatrix " + attributes + "/>";
    return scope;
}

} // namespace

Scope hueShifted(double degrees) {
    return colourMatrix(path("type='hueRotate' values='{}'", degrees));
}

Scope solidified() {
    return colourMatrix("values='1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 0 1'");
}

Scope stencilled() {
    // Alpha becomes 5a - 4: .9 gives .5, and .8 or less gives nothing.
    return colourMatrix("values='0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 5 -4'");
}

Box paintedBox(const Draw& draw) {
    const Drawing trial;
    aside(draw);
    return trial.painted();
}

void aside(const Draw& draw) {
    const std::uint64_t state = randomState();
    draw();
    randomState() = state;
}

} // namespace art::scenes
