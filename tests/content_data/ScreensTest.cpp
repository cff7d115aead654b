/*
 * Checks that what the screens show exists: texts, fonts, animation sheets, maps, cards and the
 * scenes to be searched. Names are either read from the data files or put together from map and
 * point indices in the way the data is named, and then looked up through ContentTest. For scenes
 * the tests also count whether there is enough to find.
 */
#include "content_data/ContentTest.h"

#include "game/adventure/scenes/SceneTable.h"

namespace game {
namespace {

using Screens = ContentTest;

TEST_F(Screens, TextsAndStylesAreDefinedOnce) {
    expectUnique(file("lyrics.xml").children(), "id");
    expectUnique(file("fontStyles.xml").children(), "styleName");
    // Each id is also asked of LyricsManager, which shows that the text can be found by the game
    // and not just in the file.
    for (const Xml& text : file("lyrics.xml").children())
        expectText(text.attr("id"));
    for (const Xml& style : file("fontStyles.xml").children())
        EXPECT_NE(GraphicsManager::getEmbeddedFont(style.attr("fontName")), "") << style.attr("styleName");
}

TEST_F(Screens, MenuPagesAndSharingHaveTheirTextsAndPictures) {
    for (const char* path : {"Menu/FAQ.xml", "Menu/Help.xml", "Menu/News.xml"})
        for (const Xml& page : file(path).children())
            for (const auto& [attribute, value] : page.attributes()) {
                // An attribute that is neither image nor icon is taken for a list of text ids:
                // "a,b" needs the texts a and b. A new attribute with another meaning would have
                // to be excluded here.
                if (value.empty())
                    continue;
                if (attribute == "image" || attribute == "icon")
                    expectPicture(value, "startMenu");
                else
                    std::ranges::for_each(split(value, ","), expectText);
            }
    for (const Xml& field : file("share.xml").descendants("asset"))
        expectText(field.attr("value"));
}

TEST_F(Screens, AnimationsHaveTheirSheets) {
    for (const Xml& sheet : file("Animations.xml").descendants("asset"))
        expectPicture(sheet.attr("id"), "animatedObjects");
    for (const Xml& sheet : file("player/actionAnimations.xml").child("player").children())
        expectPicture(sheet.attr("id"), "animatedObjects");
}

TEST_F(Screens, TheChartAndTheMapsHaveTheirPictures) {
    const Xml chart = file("ScenesManager/mapObjects.xml");
    for (const Xml& row : chart.descendants("asset"))
        expectPicture(row.attr("name"), "gameMapObjects");
    for (const char* art : {"adventureSceneObjects.xml", "memoryGameSceneObjects.xml"})
        for (const Xml& row : dataFile(art).descendants("asset"))
            expectPicture(row.attr("name") + (row.parent().name() == "icons" ? "0" : ""), "HOmapa1");
    for (const Xml& text : file("ScenesManager/bookText.xml").descendants("text"))
        expectText(text.attr("id"));
}

TEST_F(Screens, EveryMiniGameHasItsCards) {
    for (const Xml& point : dataFile("MiniGames.xml").descendants("point")) {
        // The name comes from the point's position, not from its id, and leads to both the card
        // file and the library. The text is found by the id.
        const std::string name = SceneTable::dataName(Constants::MG_GAME_TYPE, 0, point.index());
        expectText("game_0_" + point.attr("id"));
        for (const Xml& card : file("MiniGames/" + name + ".xml").child("active").children())
            expectPicture(card.attr("name"), name + "_lib");
    }
}

TEST_F(Screens, EverySceneHasEnoughToFindAndNamesForIt) {
    for (const Xml& point : dataFile("Islands.xml").descendants("point")) {
        // The map's number is its position in the file, so moving a map or a point changes the
        // names that are expected.
        const int map = point.parent().index();
        const std::string name = SceneTable::dataName(Constants::HOFD_GAME_TYPE, map, point.index());
        const bool differences = SceneTable::playsDifferences(map);
        SCOPED_TRACE(name);
        expectText(fmt::format("island_{}", map));
        expectText(fmt::format("scene_{}_{}", map, point.index()));
        expectPicture(fmt::format("hoIco{}_{}", point.index(), map), "HOmapa1");

        const Xml scene = file(fmt::format("ScenesManager/{}/{}.xml", differences ? "fd" : "ho", name));
        // An asset with an fd1 attribute is drawn under that name, and any other under its name.
        for (const Xml& row : scene.descendants("asset"))
            expectPicture(row.attr(row.hasAttr("fd1") ? "fd1" : "name"), name + "_lib");
        // The mask must have 3 parts where the magnifier is used and none elsewhere, so a
        // superfluous mask fails as well.
        EXPECT_EQ(scene.child("mask").childCount(), SceneTable::hasMagnifier(map, point.index()) ? 3 : 0);
        if (differences) {
            // Here the differences are just counted. The names checked further down are for scenes
            // with hidden objects.
            EXPECT_GE(scene.child("active").childCount(), 2 * Constants::FD_TOTAL_DIFFERENCES);
            continue;
        }
        std::set<std::string> groups;
        // Things that share the part before the separator count once and share one text, so
        // several copies of a thing do not make a scene rich enough.
        for (const Xml& thing : scene.child("active").children())
            groups.insert(split(thing.attr("name"), Constants::HOFD_NAME_SEPARATOR).front());
        EXPECT_GE(std::ssize(groups), 2 * Constants::HO_TOTAL_ITEMS);
        std::ranges::for_each(groups, expectText);
    }
}

} // namespace
} // namespace game
