/*
 * Gives the data tests their common lookups for texts, rows, award groups and pictures. Texts and
 * rows are found through the game's own managers, and pictures in the pack files, which are loaded
 * when first asked for.
 */
#pragma once

#include "game/core/Core.h"
#include "support/GameTest.h"

namespace game {

/// A test of the shipped data, which looks up the names in it as the game would. Each expectation names what is
/// missing.
class ContentTest : public GameTest {
protected:
    /// A file by its path under "xml/".
    static Xml file(const std::string& path) { return DataManager::loadXML(DataManager::xmlDir() + path); }
    // Gives the top level of a registered table. Nested elements have to be reached through
    // descendants.
    static std::vector<Xml> rowsOf(std::string_view registered) { return dataFile(registered).children(); }

    static void expectText(const std::string& id) { EXPECT_TRUE(LyricsManager::hasDescription(id)) << "text " << id; }

    // Searches at any depth, so the value may also belong to a nested element, such as a task
    // within a quest.
    static void expectRow(std::string_view registered, std::string_view key, const std::string& value) {
        EXPECT_TRUE(dataFile(registered).findDescendant("", key, value)) << value << " in " << registered;
    }

    static void expectAwards(const std::string& group) { expectRow("Awards.xml", "awardGroup", group); }

    static void expectUnique(const std::vector<Xml>& rows, std::string_view key) {
        std::set<std::string> seen;
        for (const Xml& row : rows)
            EXPECT_TRUE(seen.insert(row.attr(key)).second) << row.attr(key) << " is defined twice";
    }

    void expectPicture(const std::string& name, const std::string& library) {
        // A reference into the map, so the new loader is kept and later pictures of the same
        // library skip the loading.
        Ref<LibraryLoader>& loader = _libraries[library];
        if (!loader) {
            loader = make<LibraryLoader>();
            loader->loadFile(fmt::format("{}{}{}", DataManager::libDir(), library, LibraryLoader::EXTENSION));
            // Waiting for an error as well ends the wait when a library cannot be loaded, and the
            // lookup below then reports the picture.
            driver.waitUntil([&] { return loader->loaded() || !loader->error().empty(); }, library);
        }
        EXPECT_TRUE(loader->has(name)) << "picture " << name << " in " << library;
    }

private:
    // Belongs to one test, since each test gets a fresh fixture, and a library is therefore loaded
    // again in the next one.
    std::map<std::string, Ref<LibraryLoader>> _libraries;
};

} // namespace game
