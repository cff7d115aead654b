#pragma once

#include "game/core/Constants.h"
#include "game/tooltips/ToolTip.h"

namespace game {

class Button;

/// The toolbar over an object that is being placed or moved: OK, mirror and cancel. It only carries the player's
/// choices to the scene, which destroys it.
class ToolTipNewBuilding : public ToolTip {
public:
    /// `actionType` is `Constants::AT_NEW`, `AT_MOVE` or `AT_TUTORIAL_NEW`.
    explicit ToolTipNewBuilding(GameObjectSprite* assignedObject, std::string actionType = Constants::AT_NEW);

    /// 1 as drawn, -1 mirrored.
    int mirrorState() const { return _mirrorState; }
    ToolTipNewBuilding* setMirrorState(int mirrorState);

    /// Flips the object's picture and the sign.
    void eventTapRotate();
    /// Abandons the placement or the move, unless the tutorial forbids it.
    void eventTapCancel();

private:
    void create() override;
    Ref<Button> addToolButton(const std::string& name, double x);
    void eventTapOk(Event& tap);
    void cancelTapped(Event& tap);

    std::string _actionType;
    int _mirrorState = 1;
};

} // namespace game
