// The speech window, the arrow and the text line.

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/quests/tutorial/TutorialArrow.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/tutorial/TutorialTextField.h"
#include "game/quests/tutorial/TutorialWindow.h"

namespace game {

void TutorialManager::newTutorialWindow(const Xml& step) {
    deleteTutorialWindow();
    _window = make<TutorialWindow>(_stageWidth, _stageHeight, step);
    GameManager::addTutorialWindow(_window);
    // Goes through the shared check instead of showing the window directly, so a popup that covers
    // the overlays keeps the new one hidden.
    showTutorialWindow();
}

void TutorialManager::deleteTutorialWindow() {
    // Taken out of the member first, so that hiding or showing no longer touches a window on its
    // way out, while the local reference keeps it alive through the calls below.
    const Ref<TutorialWindow> window = std::move(_window);
    if (!window)
        return;
    // Registered before close(), so the event is not missed even if closing completes at once.
    window->addListener(TutorialEvent::CLOSING_COMPLETE, window.get(), &TutorialWindow::destroy);
    window->close();
}

bool TutorialManager::hideTutorialWindow() {
    // The answer tells a caller whether it hid anything, and so whether there is something to
    // bring back.
    const bool wasVisible = _window && _window->visible();
    if (wasVisible)
        _window->hide();
    return wasVisible;
}

void TutorialManager::showTutorialWindow() {
    if (_window && !_hideWindow)
        _window->show();
}

void TutorialManager::newTutorialArrow(const Xml& step) {
    // One arrow serves all steps; newArrow replaces the settings of the step before.
    if (!_arrow)
        _arrow = make<TutorialArrow>(_stageWidth, _stageHeight);
    _stepHasArrow = true;
    _arrow->newArrow(step);
    GameManager::addTutorialArrow(_arrow);
    // Placed before it is shown, or it could appear for a moment where the last step left it. If
    // the row gave no point, both calls leave the arrow as it is until setArrowPosition aims it.
    correctArrowPostion();
    showTutorialArrow();
}

void TutorialManager::setArrowPosition(Point point, double scaleX, double scaleY) {
    if (!_arrow)
        return;
    // place and show both need the target, so it is stored first. In a step without an arrow the
    // target is stored but nothing appears.
    _arrow->setPostion(point, scaleX, scaleY);
    correctArrowPostion();
    showTutorialArrow();
}

void TutorialManager::setArrowTo(const DisplayObject& target) {
    // Global bounds are stage coordinates already, so factors of 1 keep them from being scaled
    // from the design space.
    setArrowPosition(target.globalBounds().center(), 1, 1);
}

void TutorialManager::correctArrowPostion() {
    // Without an island there is no camera, and even a screen arrow then keeps its last place.
    const GameScene* island = currentIsland();
    if (_arrow && island)
        _arrow->place({island->cameraPosX(), island->cameraPosY()});
}

bool TutorialManager::hideTutorialArrow(bool clear) {
    // Plain hiding leaves this flag alone, so a later showTutorialArrow can bring the same arrow
    // back.
    if (clear)
        _stepHasArrow = false;
    const bool wasVisible = _arrow && _arrow->visible();
    if (wasVisible)
        _arrow->hide();
    return wasVisible;
}

void TutorialManager::showTutorialArrow() {
    // The step must want an arrow and no popup may be covering it; the arrow itself also refuses
    // to show without a target.
    if (_arrow && _stepHasArrow && !_hideArrow)
        _arrow->show();
}

void TutorialManager::hideTutorialArrowByWindow() {
    // The flag outlasts the step: an arrow set up for a new step while the popup is open stays
    // hidden as well.
    _hideArrow = true;
    hideTutorialArrow();
}

void TutorialManager::hideTutorialWindowByWindow() {
    _hideWindow = true;
    hideTutorialWindow();
}

void TutorialManager::showTutorialArrowByWindow() {
    // Cleared first, because showTutorialArrow refuses while it is set.
    _hideArrow = false;
    showTutorialArrow();
}

void TutorialManager::showTutorialWindowByWindow() {
    _hideWindow = false;
    showTutorialWindow();
}

void TutorialManager::coverOverlays() {
    // The covers are flags and not a count, so one uncoverOverlays undoes any number of these
    // calls.
    if (TutorialManager* manager = tm()) {
        manager->hideTutorialArrowByWindow();
        manager->hideTutorialWindowByWindow();
    }
}

void TutorialManager::uncoverOverlays() {
    if (TutorialManager* manager = tm()) {
        manager->showTutorialArrowByWindow();
        manager->showTutorialWindowByWindow();
    }
}

void TutorialManager::showTextLine(Point centre, std::string_view textId) {
    // Only one text line exists at a time, so the old one leaves the layer before the new one is
    // added.
    destroyTutorialTextField();
    _textLine =
        displayLayers().tutorialLayer()->add<TutorialTextField>(_stageWidth, _stageHeight, centre, textOf(textId));
    _textLine->show();
}

void TutorialManager::destroyTutorialTextField() {
    _textLine.destroyAndReset();
}

} // namespace game
