#pragma once

#include "game/Prelude.h"

namespace game {

class GameObjectSprite;
class GameScene;

/// Decides what a tap on the island means: selecting an object, ordering work on it, walking, or an edit. It owns the
/// avatar's action queue, one entry for each action ordered, whose head is what the avatar walks to or works on.
class ClickAction : public Object {
public:
    explicit ClickAction(GameScene* scene);

    /// The edit modes of the HUD.
    static bool movingMode() { return flags().movingMode; }
    static bool sellingMode() { return flags().sellingMode; }
    static bool rotatingMode() { return flags().rotatingMode; }
    static void setMovingMode(bool on) { flags().movingMode = on; }
    static void setSellingMode(bool on) { flags().sellingMode = on; }
    static void setRotatingMode(bool on) { flags().rotatingMode = on; }
    static bool inObjectEditMode() { return movingMode() || sellingMode() || rotatingMode(); }

    /// An object has been picked up in move mode.
    static bool isMoving() { return flags().isMoving; }
    /// A work bar runs or the camera glides, so that taps only queue.
    static bool isAction() { return flags().isAction; }
    /// A bought object is being placed.
    static bool isBuilding() { return flags().isBuilding; }
    static void setIsMoving(bool on) { flags().isMoving = on; }
    static void setIsAction(bool on) { flags().isAction = on; }
    static void setIsBuilding(bool on) { flags().isBuilding = on; }

    /// A tap on an object or a ground view; `fromQueue` when the queue starts its own head.
    void sceneTap(GameObjectSprite* selection, bool fromQueue = false);
    /// Ends the running action and starts the head of the queue.
    void clickNextQueueElement();
    /// Starts the head if it was queued while nothing could start.
    void resumeQueue();

    void addToActionsQueue(GameObjectSprite* view);
    /// Removes the head, or the first entry of `view`, or with `allObjects` all its entries.
    void removeFromActionsQueue(GameObjectSprite* view = nullptr, bool allObjects = false, bool refreshMode = true);
    /// Drops the entries of a view that wait behind the head.
    void dropWaitingEntries(GameObjectSprite* view);
    /// Keeps the first `keep` entries; none by default.
    void breakActionsQueue(int keep = -1);
    /// Empties the queue, and shows the view's tooltip again unless something is being placed.
    void breakActionsByEnergy(GameObjectSprite* view = nullptr);
    void breakActionsByItem(int slot);

    /// How many entries the view has.
    int objectInQueue(const GameObjectSprite* view) const;
    int queueLength() const { return static_cast<int>(_actionsQueue.size()); }
    GameObjectSprite* head() const;

    /// The view whose tooltip was opened last.
    GameObjectSprite* activeObject() const { return _activeObject.get(); }
    void setActiveObject(GameObjectSprite* view);

protected:
    void onDestroy() override;

private:
    struct Flags {
        bool exists = false;
        bool movingMode = false;
        bool sellingMode = false;
        bool rotatingMode = false;
        bool isMoving = false;
        bool isAction = false;
        bool isBuilding = false;
    };
    static Flags& flags() { return service<Flags>(); }

    void releaseActiveObject(const GameObjectSprite* tapped);
    void tapObject(GameObjectSprite& view, bool fromQueue);
    void acceptAction(GameObjectSprite& tapped, bool fromQueue);
    void tapGround(GameObjectSprite& view);
    void tapInEditMode(GameObjectSprite& view);

    bool hasRoom() const;
    void removeEntry(int position);
    void deselect(GameObjectSprite& view);
    void refreshGlows();

    Weak<GameScene> _gameScene;
    std::vector<Weak<GameObjectSprite>> _actionsQueue;
    Weak<GameObjectSprite> _activeObject;
    /// The avatar has been sent to the head of the queue.
    bool _headStarted = false;
};

} // namespace game
