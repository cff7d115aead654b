#pragma once

#include "runtime/display/DrawList.h"
#include "runtime/display/Pixels.h"

namespace rt {

/// Draws the stage as a window would, with real OpenGL but without a display.
class OffscreenView {
public:
    /// Throws `std::runtime_error` when there is no OpenGL.
    OffscreenView(int width, int height);
    ~OffscreenView();

    /// Returns once the picture is complete.
    void draw(const DrawList& list);

    Pixels screenshot();

    /// The current application's stage, flattened at its own size.
    static DrawList flattenStage();

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace rt
