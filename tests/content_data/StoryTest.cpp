/*
 * Checks that quests, messages, finds and tutorial steps refer to things that exist, and that the
 * story can be played through. A quest's tasks are sorted by their type, and the detail of each is
 * then looked up in the table which that type points to. The launch conditions are checked in the
 * same way, and the last test goes in the opposite direction, from buildings and islands to the
 * tasks that need them.
 */
#include "content_data/ContentTest.h"

#include "game/quests/TaskEvents.h"

namespace game {
namespace {

using namespace TaskEvents;

class Story : public ContentTest {
protected:
    static std::vector<Xml> quests() { return dataFile("Quests.xml").descendants("quest"); }

    // Falls back to the tutorial's quests, since conditions may refer to those too. If both tables
    // lack the id, the result is an empty row, which counts as false.
    static Xml quest(const std::string& id) {
        const Xml row = dataFile("Quests.xml").findDescendant("quest", "id", id);
        return row ? row : dataFile("TutorialQuests.xml").findDescendant("quest", "id", id);
    }

    static void expectObject(const std::string& id) { expectRow("objectsList.xml", "name", id); }

    // Reads a detail such as "getAnchors_3" as a word and a map, and "unlockScene_3_2" as a word,
    // a map and a scene. Reef types look for the map in MiniGames.xml. A detail without an
    // underscore makes at(1) throw, which fails the test.
    static void expectPlace(const Xml& task) {
        const auto words = split(task.attr("detail"), "_");
        const bool onReef = task.attr("type") == MG_EVENT || task.attr("type") == MG_ISLAND_EVENT;
        const Xml map = dataFile(onReef ? "MiniGames.xml" : "Islands.xml").find("", "id", words.at(1));
        EXPECT_TRUE(map);
        // Two words name a whole map, and returning here keeps words[2] from being read where
        // there is none.
        if (words.size() == 2) {
            EXPECT_THAT(words[0], testing::AnyOf("unlockIsland", "getAnchors", "playOnIsland"));
            return;
        }
        EXPECT_THAT(words[0], testing::AnyOf("unlockScene", "newAnchorScene", "resloveScene"));
        EXPECT_TRUE(map.find("point", "id", words[2]));
        EXPECT_NE(words[2], "5") << "the sixth scene costs guineas";
    }

    // Picks the table by the task's type. Exact types are compared before the prefixes, and a type
    // that matches nothing is treated as a place, so a new type needs a branch of its own unless
    // its detail names a map.
    static void expectSubject(const Xml& task) {
        const std::string kind = task.attr("type");
        const std::string detail = task.attr("detail");
        expectRow("Tasks.xml", "type", kind);
        if (kind == RESOURCES_EVENT)
            expectRow("Tasks.xml", "detail", detail);
        else if (kind == ITEMS_EVENT)
            expectRow("Items.xml", "id", detail);
        else if (kind == SPECIAL_ITEMS_EVENT)
            expectRow("SpecialItems.xml", "id", detail);
        else if (kind == OBJECT_EVENT)
            EXPECT_THAT(detail, testing::AnyOf("t", "s", "p"));
        else if (kind.starts_with("group"))
            expectRow("GroupTasks.xml", "name", detail);
        else if (kind == SHIP_EVENT || kind.starts_with("buildings"))
            expectObject(detail);
        else
            expectPlace(task);
    }

    /// What there is only one of.
    static bool happensOnce(const Xml& task) {
        // These are compared with the beginning of the detail, so "unlock" covers unlockIsland as
        // well as unlockScene.
        const auto starts = {"si_", "sh_", "sp_", "bp", "rt", "mg", "unlock"};
        return std::ranges::any_of(starts, [&](const char* start) { return task.attr("detail").starts_with(start); });
    }

    // Resources can be skipped except for EXP and REP, and so can feeding tasks and details that
    // begin with "sp_".
    static bool canBeSkipped(const Xml& task) {
        const std::string detail = task.attr("detail");
        if (task.attr("type") == RESOURCES_EVENT)
            return detail != "EXP" && detail != "REP";
        return task.attr("type") == GROUP_FEEDING || detail.starts_with("sp_");
    }
};

TEST_F(Story, QuestsNameWhatExistsAndAskWhatCanBeDone) {
    expectUnique(quests(), "id");
    for (const Xml& row : quests()) {
        SCOPED_TRACE(row.attr("id"));
        expectText(row.attr("id"));
        expectText(row.attr("prompt"));
        expectPicture(row.attr("icon"), "leftPanel");
        expectPicture("pirate_" + row.attr("charId"), "questsWindow");
        expectAwards(row.attr("award"));
        EXPECT_THAT(row.child("tasks").childCount(), testing::AnyOf(1, 2, 3));
        for (const Xml& task : row.descendants("task")) {
            SCOPED_TRACE(task.attr("detail"));
            expectText(task.attr("description"));
            expectSubject(task);
            // Task ids must run 1, 2, 3 in the order of the rows, while index counts from 0.
            EXPECT_EQ(task.intAttr("id"), task.index() + 1);
            // A task for something that happens once must ask for exactly 1, as a higher count
            // could not be reached.
            EXPECT_TRUE(task.intAttr("endValue") == 1 || !happensOnce(task));
            // A skipFor of 0 or less passes for any task, and a positive one needs a task that can
            // be skipped.
            EXPECT_TRUE(task.intAttr("skipFor") <= 0 || canBeSkipped(task));
        }
    }
    for (const Xml& member : dataFile("GroupTasks.xml").descendants("item"))
        expectObject(member.attr("detail"));
}

TEST_F(Story, MessagesAndFindsNameWhatExists) {
    expectUnique(rowsOf("Messages.xml"), "name");
    for (const Xml& message : rowsOf("Messages.xml")) {
        // A message of this kind consists of pictures, so neither its desc nor its items are
        // looked up as texts.
        const bool isPicture = message.attr("desc") == Constants::BIG_ICO;
        expectPicture("pirate_" + message.attr("icon"), "questsWindow");
        if (!isPicture)
            expectText(message.attr("desc"));
        for (const Xml& item : message.children("item")) {
            if (!item.attr("icon").empty())
                expectPicture(item.attr("icon"), item.attr("swf"));
            if (!isPicture)
                expectText(fmt::format("msg_{}_{}", message.attr("name"), item.index() + 1));
        }
        // A message appears either through its own launch conditions or because a find names it.
        // Without one of the two it would be dead data.
        EXPECT_TRUE(message.child("launchConditions") ||
                    dataFile("SpecialItems.xml").find("asset", "messageName", message.attr("name")))
            << message.attr("name") << " is never shown";
    }
    for (const Xml& find : rowsOf("SpecialItems.xml")) {
        expectText(find.attr("name"));
        expectObject(find.attr("icon"));
        expectPicture(find.attr("icon"), "specialItems");
        expectAwards(find.attr("awardsGroup"));
        expectRow("Messages.xml", "name", find.attr("messageName"));
        expectRow("specialItemsList.xml", "name", find.attr("id"));
    }
    for (const Xml& step : dataFile("tutorial.xml").descendants("task"))
        for (const char* attribute : {"headerId", "textId"})
            if (!step.attr(attribute).empty())
                expectText(step.attr(attribute));
}

TEST_F(Story, LaunchConditionsCanBeMet) {
    for (const char* name : {"Quests.xml", "Messages.xml", "SpecialItems.xml"})
        for (const Xml& condition : dataFile(name).descendants("condition")) {
            const std::string type = condition.attr("activationType");
            const std::string detail = condition.attr("activationDetail");
            SCOPED_TRACE(type + " " + detail);
            // Splits at the last underscore, because a quest's id may contain some itself: "a_1_2"
            // means task 2 of quest "a_1".
            const auto last = detail.rfind('_');
            if (type == "QuestTask")
                EXPECT_TRUE(quest(detail.substr(0, last)).findDescendant("task", "id", detail.substr(last + 1)));
            else if (type == "QuestActive" || type == "QuestFinish")
                EXPECT_TRUE(quest(detail));
            else if (type == "ShipUpgrade")
                expectObject(detail);
            else
                EXPECT_THAT(type, testing::AnyOf("ExpLevel", "ExpCurrentLevel", "Island", "MG_Island"));
        }
}

TEST_F(Story, LeadsThroughEveryBuildingShipAndIsland) {
    // Searches Quests.xml alone, so a building or an island that just the tutorial mentions would
    // not count.
    const auto expectTask = [](const std::string& detail) { expectRow("Quests.xml", "detail", detail); };
    for (const Xml& building : rowsOf("Buildings.xml"))
        expectTask(building.attr("id"));
    for (const Xml& island : rowsOf("Islands.xml")) {
        // Each island needs a task for the ship that leads to it and another for collecting its
        // anchors.
        expectTask(island.attr("requiredShip"));
        expectTask("getAnchors_" + island.attr("id"));
    }
}

} // namespace
} // namespace game
