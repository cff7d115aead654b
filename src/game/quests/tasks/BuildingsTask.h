#pragma once

#include "game/Prelude.h"
#include "game/quests/tasks/ReversibleTask.h"

namespace game {

/// Counts buildings of one id as they are built or upgraded. The kind "buildings_quantity" also counts those that
/// already stand, and takes a higher level for the one that it names.
class BuildingsTask : public ReversibleTask {
public:
    using ReversibleTask::ReversibleTask;

    void update(int value, const std::string& detail, const std::vector<std::string>& kinds) override;
    void checkState(bool bySave) override;

private:
    /// Whether the detail names the shipyard or a unique building, and whether that stands at the level or above.
    bool isOneOfAKind() const;
    bool oneOfAKindStands() const;
    /// How many stand of the first level of the upgrade chain that has more than the progress so far.
    int standingCount() const;
};

} // namespace game
