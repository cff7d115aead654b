/*
 * Sets up a hidden SDL window with a renderer and draws lists into it. `screenshot` flattens the
 * current stage, draws it and reads it back without presenting it.
 */
#include "runtime/platform/OffscreenView.h"

#include "runtime/Application.h"
#include "runtime/display/Painter.h"
#include "runtime/platform/Renderer.h"

#include <stdexcept>

namespace rt {

// Members are destroyed in reverse, so the renderer goes before its window and the window before
// the video subsystem.
struct OffscreenView::State {
    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPtr<SDL_Window> window;
    std::optional<Renderer> renderer;
};

OffscreenView::OffscreenView(int width, int height) {
    // Both hints must be set before `State` starts the video subsystem. The override priority wins
    // over the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _state = std::make_unique<State>();
    if (_state->video.running())
        _state->window.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL));
    if (!_state->window)
        throw std::runtime_error(std::string("cannot draw without a display: ") + SDL_GetError());
    _state->renderer.emplace(*_state->window, false);
}

// Defaulted here because `State` is incomplete in the header.
OffscreenView::~OffscreenView() = default;

void OffscreenView::draw(const DrawList& list) {
    _state->renderer->draw(list);
    _state->renderer->finish();
}

Pixels OffscreenView::screenshot() {
    _state->renderer->draw(flattenStage());
    return _state->renderer->read();
}

DrawList OffscreenView::flattenStage() {
    return Painter::flatten(stage(), {}, {0, 0, 1.0 * stage().stageWidth(), 1.0 * stage().stageHeight()});
}

} // namespace rt
