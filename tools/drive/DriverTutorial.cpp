/*
 * Taps what the tutorial's arrow points at. `tapArrow` waits until the arrow shows and the camera
 * rests, lets things settle, and reads the target only then. Any speech window on show must lie
 * within the stage and leave the target free.
 */
#include "drive/Driver.h"

#include "game/core/Layers.h"
#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/quests/tutorial/TutorialArrow.h"
#include "game/quests/tutorial/TutorialWindow.h"

namespace drive {

using namespace rt;
using namespace game;

namespace {

/// Long enough for a window or a menu to slide to where the arrow waits for it.
constexpr double SETTLING_TIME = 1.2;

// The first visible child of that type, or null if there is none.
template <class Overlay>
const Overlay* shown() {
    for (const auto& child : displayLayers().tutorialLayer()->children())
        if (child->visible() && as<Overlay>(child))
            return as<Overlay>(child);
    return nullptr;
}

void checkSpeech(const TutorialWindow& speech, Point target) {
    const Rect box = speech.globalBounds();
    if (box.x < 0 || box.y < 0 || box.right() > stage().stageWidth() || box.bottom() > stage().stageHeight())
        throw Failure("the speech window reaches beyond the stage");
    if (!speech.objectsUnderPoint(target).empty())
        throw Failure("the speech window covers what the arrow points at");
}

} // namespace

void Driver::tapArrow() {
    const auto isPointing = [] { return shown<TutorialArrow>() && !currentIsland()->isGliding(); };
    waitUntil(isPointing, "the tutorial's arrow");
    wait(SETTLING_TIME);
    // The arrow may have gone or the camera moved while settling. Passing this test also means
    // that the arrow read next is not null.
    waitUntil(isPointing, "the tutorial's arrow");

    const Point target = shown<TutorialArrow>()->xy();
    if (const auto* speech = shown<TutorialWindow>())
        checkSpeech(*speech, target);
    tap(target);
}

} // namespace drive
