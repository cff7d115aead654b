#pragma once

// The kinds of task that differ from the plain one only in what they count when they start.

#include "game/Prelude.h"
#include "game/quests/tasks/Task.h"

namespace game {

/// The digit after the first "_" of a name, which is the level of a ship or a shipyard.
int levelInName(std::string_view name);

/// Counts the holding at its start and from then on only gains, so spending never sets it back.
class ResourcesTask : public Task {
public:
    using Task::Task;
    void checkState(bool bySave) override;
    void restore(int currentValue) override;

private:
    /// The saved progress already includes the holding.
    bool _bySave = false;
};

/// Tools of one kind in the inventory.
class ItemsTask : public Task {
public:
    using Task::Task;
    void checkState(bool bySave) override;
};

/// One find on the home island.
class SpecialItemTask : public Task {
public:
    using Task::Task;
    void checkState(bool bySave) override;
};

/// Trees, stones or plants used up from now on.
class ObjectsTask : public Task {
public:
    using Task::Task;
};

/// A ship of at least the named one's level.
class ShipTask : public Task {
public:
    using Task::Task;
    void checkState(bool bySave) override;
};

/// One scene or mini-game: unlocking it, its anchors, or playing it from now on.
class ScenesTask : public Task {
public:
    static constexpr char UNLOCK_SCENE[] = "unlockScene";
    static constexpr char NEW_ANCHOR_SCENE[] = "newAnchorScene";
    static constexpr char RESLOVE_SCENE[] = "resloveScene";

    using Task::Task;
    void checkState(bool bySave) override;
};

/// The same for a whole island.
class IslandsTask : public Task {
public:
    static constexpr char UNLOCK_ISLAND[] = "unlockIsland";
    static constexpr char ANCHOR_AMOUNT[] = "getAnchors";
    static constexpr char RESLOVE_SCENES[] = "playOnIsland";

    using Task::Task;
    void checkState(bool bySave) override;
};

} // namespace game
