/*
 * Compares the island's data files with the artwork they name: each listed object needs a row and
 * a picture, and the picture's size must fit the row's offset or the animated sheet. Both picture
 * libraries are loaded before a test body runs. The checks name the object at fault and go on, so
 * one run reports them all.
 */
#include "support/GameTest.h"

#include "game/core/data/XMLContainer.h"
#include "game/core/graphics/GraphicsLoader.h"
#include "game/core/graphics/GraphicsManager.h"

namespace game {
namespace {

class IslandArt : public GameTest {
protected:
    IslandArt() {
        driver.until("alert_title");
        for (const char* library : {"objects", "animatedObjects"}) {
            GraphicsLoader::instance().load(library);
            // Loading takes time, so each library is waited for before the pictures are asked for.
            driver.waitUntil([=] { return GraphicsLoader::instance().isLoaded(library); }, library);
        }
    }

    static Xml file(std::string_view name) { return XMLContainer::instance().dictXmls(name); }
    static Xml rowOf(const std::string& name) { return file("objectsList.xml").find("asset", "name", name); }
    static Image pictureOf(const std::string& name) { return GraphicsManager::getGraphicAsBitmapData(name, "objects"); }
};

TEST_F(IslandArt, WhateverTheDataNamesHasARowAndAPicture) {
    std::vector<std::string> names;
    for (const char* list : {"Buildings.xml", "Decors.xml", "MapResources.xml", "SpecialBuildings.xml"})
        for (const Xml& asset : file(list).children())
            names.push_back(asset.attr("id"));
    for (const Xml& level : file("shipyardActions.xml").children()) {
        names.push_back(level.attr("nextShip"));
        for (const Xml& stage : level.descendants("item"))
            names.push_back(stage.attr("id"));
    }

    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_TRUE(rowOf(name) && GraphicsManager::hasGraphic(name, "objects")) << name;
}

TEST_F(IslandArt, MirroringLeavesAnObjectOnItsSquares) {
    for (const char* list : {"Buildings.xml", "Decors.xml"})
        for (const Xml& asset : file(list).children()) {
            const std::string name = asset.attr("id");
            // The offset x must be minus half the width, which puts the object's origin in the
            // middle of its picture. With x at -60 the picture has to be 120 wide, and mirrored
            // around the origin it covers the same ground.
            EXPECT_EQ(pictureOf(name).width(), -2 * rowOf(name).intAttr("x")) << name;
        }
}

TEST_F(IslandArt, AnimatedFramesCanStandInForTheStillPicture) {
    for (const Xml& row : file("objectsList.xml").findAll("asset", "type", "da")) {
        const std::string name = row.attr("name");
        const Image sheet = GraphicsManager::getGraphicAsBitmapData(name, "animatedObjects");
        // The sheet holds five frames side by side in one row, each as large as the still picture:
        // a picture 80 wide needs a sheet of 400.
        EXPECT_EQ(sheet.width(), 5 * pictureOf(name).width()) << name;
        EXPECT_EQ(sheet.height(), pictureOf(name).height()) << name;
    }
}

} // namespace
} // namespace game
