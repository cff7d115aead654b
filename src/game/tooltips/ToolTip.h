#pragma once

#include "game/Prelude.h"
#include "game/core/clock/Inertial.h"

namespace game {

class GameObjectSprite;
class GameScene;
class GameTextSprite;
class ToolTipManager;

/// The base of everything that is shown over an island object: the one detail tooltip and the action bubbles. A
/// subclass builds its content in `create`.
class ToolTip : public Sprite, public Inertial {
public:
    explicit ToolTip(GameObjectSprite* assignedObject);

    /// The view that the tooltip stands over.
    GameObjectSprite* assignedObject() const { return _assignedObject; }
    void setAssignedObject(GameObjectSprite* view);

    void addToParent(Sprite* parent);
    void remove() { removeFromParent(); }

    /// The tooltip's life is over.
    void onTimerEvent(int id = -1) override;

protected:
    void setUp() override { create(); }
    void onDestroy() override;
    virtual void create();

    /// Adds a picture of the library "gui".
    Ref<Bitmap> addPicture(const std::string& name, Point at = {});
    /// Adds a text with centred lines.
    Ref<GameTextSprite> addText(const std::string& text, const std::string& style, Point at, int anchor = 5);

    Weak<GameScene> _gameScene;
    Weak<ToolTipManager> _toolTipManager;

private:
    Weak<GameObjectSprite> _assignedObject;
};

} // namespace game
