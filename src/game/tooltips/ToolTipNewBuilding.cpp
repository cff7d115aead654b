/*
 * Turns taps on three buttons over an object into calls on the scene. The action type given at
 * construction decides whether OK and cancel end an addition or a move. The mirror sign is kept
 * here, flipped together with the picture, and handed to the scene with OK.
 */
#include "game/tooltips/ToolTipNewBuilding.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {

namespace {

constexpr double INFO_Y = 17;
constexpr double BUTTONS_Y = 34;

} // namespace

ToolTipNewBuilding::ToolTipNewBuilding(GameObjectSprite* assignedObject, std::string actionType)
    : ToolTip(assignedObject), _actionType(std::move(actionType)) {}

void ToolTipNewBuilding::create() {
    addBackground("tt_new_bg");
    const auto ok = addToolButton("ok", 0);
    // Each button starts where the one before it ends, so the pictures' widths set the layout:
    // widths of 40 and 40 put the three at 0, 40 and 80.
    const auto rotate = addToolButton("rotate", ok->width());
    const auto cancel = addToolButton("cancel", rotate->x() + rotate->width());
    addText(this, textOf("tt_b_i"), "TT_B_INFO", {centerX(), INFO_Y});

    ok->addListener(PointerEvent::CLICK, this, &ToolTipNewBuilding::eventTapOk);
    // A tutorial placement leaves OK as the one working button; the other two are disabled and get
    // no listeners.
    if (_actionType == Constants::AT_TUTORIAL_NEW) {
        rotate->setEnabled(false);
        cancel->setEnabled(false);
        return;
    }
    rotate->addListener(PointerEvent::CLICK, this, &ToolTipNewBuilding::eventTapRotate);
    cancel->addListener(PointerEvent::CLICK, this, &ToolTipNewBuilding::cancelTapped);
}

Ref<Button> ToolTipNewBuilding::addToolButton(const std::string& name, double x) {
    const std::string stem = "tt_new_" + name;
    const auto button = addButton(this, stem + "_on", stem + "_off", "gui", {x, BUTTONS_Y}, {.align = 7});
    // The inactive picture is optional, and a button without one keeps its default look.
    if (GraphicsManager::hasGraphic(stem + "_inactive", "gui"))
        button->setInactive(imageOf(stem + "_inactive", "gui"));
    return button;
}

ToolTipNewBuilding* ToolTipNewBuilding::setMirrorState(int mirrorState) {
    // Records the sign without redrawing, so the caller must see that the object's picture already
    // matches it.
    _mirrorState = mirrorState;
    return this;
}

void ToolTipNewBuilding::eventTapRotate() {
    _mirrorState = -_mirrorState;
    if (GameObjectSprite* view = assignedObject())
        view->setContentBitmapData(view->contentBitmapData().mirrored());
}

void ToolTipNewBuilding::eventTapOk(Event& tap) {
    tap.stopImmediatePropagation();
    // Reported before the scene is called, because the scene destroys this tooltip.
    TutorialManager::report("hammer", "tooltip_build");
    if (_actionType == Constants::AT_MOVE)
        _gameScene->finishMoving(_mirrorState);
    else if (_actionType == Constants::AT_NEW || _actionType == Constants::AT_TUTORIAL_NEW)
        _gameScene->finishAddingBuilding(_mirrorState);
}

void ToolTipNewBuilding::cancelTapped(Event& tap) {
    tap.stopImmediatePropagation();
    eventTapCancel();
}

void ToolTipNewBuilding::eventTapCancel() {
    // While the tutorial waits for OK, cancelling does nothing, whatever the action type.
    if (TutorialManager::atStep("hammer", "tooltip_build"))
        return;
    if (_actionType == Constants::AT_NEW)
        _gameScene->cancelAddingBuilding();
    else if (_actionType == Constants::AT_MOVE)
        _gameScene->cancelMoving();
}

} // namespace game
