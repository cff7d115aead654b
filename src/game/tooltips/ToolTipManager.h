#pragma once

#include "game/Prelude.h"

namespace game {

class GameObject;
class GameObjectSprite;
class GameScene;
class ToolTip;
class ToolTipAction;

/// Shows what stands over the island's objects: at most one detail tooltip, which closes after 15 s, and for each
/// object its action bubbles. There is one manager to an island.
class ToolTipManager : public Object {
public:
    static constexpr int ANY_TYPE = -1;

    explicit ToolTipManager(GameScene* scene);
    ~ToolTipManager() override;

    // The detail tooltip.

    ToolTip* toolTip() const { return _toolTip; }
    /// The view whose tap opened the tooltip. For the ship and the shipyard's gate it is not the one it stands over.
    GameObjectSprite* toolTipOwner() const { return _toolTipOwner; }
    /// Selects the object, or else the dispatcher's active one, and opens its tooltip.
    void showToolTip(GameObject* object = nullptr);
    /// Makes a placement tooltip the current one. It has no time limit.
    void setCurrentToolTip(ToolTip* toolTip, bool adding = true);
    /// Puts the current tooltip on top of its layer.
    void addCurrentToolTip();
    /// Rebuilds the open tooltip for its object's present state, unless it is a placement's.
    void updateToolTip();
    void updateToolTipPos();
    /// Destroys that tooltip, or the current one. The object stays selected.
    void destroyToolTip(ToolTip* toolTip = nullptr);
    /// Closes the current tooltip, deselects its object and shows its bubble. A placement survives a `focusRegain`.
    void removeCurrentToolTip(bool focusRegain = false);
    /// Deselects the current tooltip's object and forgets the tooltip, whose life is over.
    void removeToolTipTimer();

    // Action bubbles. `type` is one of `Constants::TT_COLLECT_TYPE`, `TT_FEED_TYPE` and `TT_REWARD_TYPE`.

    void addToolTip(GameObjectSprite* view, int type = 0, const std::string& processName = "");
    /// Destroys the view's first bubble of that type, or all its bubbles.
    void removeToolTip(const GameObjectSprite* view, int type = ANY_TYPE);
    /// Shows the view's only bubble, or its collect bubble when it has several.
    void showInfoToolTip(const GameObjectSprite* view);
    void hideInfoToolTip(const GameObjectSprite* view, int type = ANY_TYPE);
    /// Attaches the bubbles that are wholly on screen and detaches the others.
    void addVisibleToolTips();
    /// Detaches every bubble.
    void removeVisibleToolTips();
    /// Destroys every bubble.
    void destroyVisibleToolTips();
    void updateToolTipsPos();
    /// The view's bubbles, oldest first.
    std::vector<ToolTipAction*> bubblesOf(const GameObjectSprite* view) const;

    /// Drops whatever stands over a view that is being destroyed.
    void forget(const GameObjectSprite* view);

protected:
    void onDestroy() override;

private:
    Sprite* layer() const;
    bool isPlacing() const;
    Rect cameraRect() const;
    /// What must be on screen for the tooltip to be brought into sight: its object, or the point that was tapped.
    Rect sightOf(const GameObjectSprite& view) const;
    /// Brings the tooltip of an object with that picture out from behind the HUD and the edges of the stage.
    void keepInSight(const Rect& picture);
    void startLife();
    /// Gives the view that was deselected, if any.
    GameObjectSprite* deselectOwner();

    Weak<GameScene> _gameScene;
    Ref<ToolTip> _toolTip;
    Weak<GameObjectSprite> _toolTipOwner;
    /// Where on the island the pointer was when the tooltip opened.
    Point _openedAt;
    std::vector<Ref<ToolTipAction>> _bubbles;
};

} // namespace game
