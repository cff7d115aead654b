#pragma once

#include "game/Prelude.h"
#include "game/quests/tasks/ReversibleTask.h"

namespace game {

/// Counts the members of a group of "GroupTasks.xml" as they are harvested, placed or fed.
class GroupTask : public ReversibleTask {
public:
    explicit GroupTask(const Xml& row);

    void update(int value, const std::string& detail, const std::vector<std::string>& kinds) override;
    /// The ids of the objects that count, in the group's order.
    const std::vector<std::string>& members() const { return _members; }

private:
    std::vector<std::string> _members;
};

} // namespace game
