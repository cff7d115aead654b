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

    /// The middle of the background's bottom edge, which points at the object whatever sticks out at the sides.
    Point foot() const { return _foot; }

    /// The room that it needs, in its own coordinates, with whatever may yet slide out of it.
    virtual Rect extent() const { return localBounds(); }

    void addToParent(Sprite* parent);
    void remove() { removeFromParent(); }

    /// The tooltip's life is over.
    void onTimerEvent(int id = -1) override;

protected:
    void setUp() override { create(); }
    void onDestroy() override;
    virtual void create();

    /// Each adds a picture of the library "gui". The background comes first and sets the tooltip's measures.
    void addBackground(const std::string& name);
    Ref<Bitmap> addPicture(const std::string& name, Point at = {});
    void addCenteredPicture(const std::string& name, double top);
    double centerX() const { return _foot.x; }

    /// Changes a text and shrinks it, if need be, to that width.
    static void setFittedText(GameTextSprite& sprite, const std::string& text, double room);
    /// Shrinks a picture that is too large for the box, and centres it there.
    static void fitInto(DisplayObject& picture, const Rect& box);

    Weak<GameScene> _gameScene;
    Weak<ToolTipManager> _toolTipManager;

private:
    Weak<GameObjectSprite> _assignedObject;
    Point _foot;
};

} // namespace game
