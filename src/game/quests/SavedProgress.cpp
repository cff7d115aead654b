#include "game/quests/SavedProgress.h"

#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"

namespace game::SavedProgress {

Xml section(std::string_view name) {
    const GamePlayBuffor* save = SaveManager::gameplay();
    return save ? save->sourceXML().child(name) : Xml();
}

Xml activeQuest(std::string_view id) {
    return section("quests").child("active").find("quest", "id", id);
}

Xml finishedQuest(std::string_view id) {
    return section("quests").child("finished").find("quest", "id", id);
}

Xml activeItem(std::string_view id) {
    return section("specialItems").child("active").find("item", "id", id);
}

Xml finishedItem(std::string_view id) {
    return section("specialItems").child("finished").find("item", "id", id);
}

bool isTaskDone(const Xml& task) {
    return task && task.intAttr("currentValue") >= task.intAttr("endValue");
}

} // namespace game::SavedProgress
