#include "game/quests/tasks/GroupTask.h"

#include "game/core/Shortcuts.h"

namespace game {

GroupTask::GroupTask(const Xml& row) : ReversibleTask(row) {
    for (const Xml& item : dataFile("GroupTasks.xml").find("group", "name", detail()).children("item"))
        _members.push_back(item.attr("detail"));
}

void GroupTask::update(int value, const std::string& detail, const std::vector<std::string>& kinds) {
    if (std::ranges::count(kinds, type()) > 0 && std::ranges::count(_members, detail) > 0)
        count(value);
}

} // namespace game
