/*
 * Checks how graphics libraries are loaded, counted and found. A load finishes at a later driver
 * step, so the tests separate what happens while it is pending from what happens once it is done.
 * The archive tests write small ZIP files into the user folder and look at which source supplied a
 * library.
 */
#include "game/core/graphics/ZipManager.h"
#include "support/ServicesTest.h"
#include "support/StoredZip.h"

namespace game {
namespace {

struct Libraries : ServicesTest {
    static std::string bytesOf(const std::string& library) {
        return *app().files().read(DataManager::libDir() + library + ".pack");
    }
    static std::string archive(const std::string& name, const std::string& bytes) {
        const std::string path = DataManager::userDir() + name;
        app().files().write(path, bytes);
        return path;
    }

    GraphicsLoader& loader = GraphicsLoader::instance();
    const std::string bars = "progress_bar_skins";
};

TEST_F(Libraries, CountOnlyTheRequestsMadeOnceTheyHaveLoaded) {
    int notices = 0;
    loader.getLibrary(bars)->on(GameEvent::ASSETS_LOAD_COMPLETE, &stage(), [&] { ++notices; });
    // Both requests arrive while the library is pending and count as one. With the load after the
    // step that makes two uses, so three loads are balanced by two unloads.
    loader.load(bars);
    loader.load(bars);
    EXPECT_EQ(notices, 0);
    driver.step();
    loader.load(bars);
    EXPECT_EQ(notices, 2);

    const Image kept = imageOf("barBg", bars);
    loader.unload(bars);
    EXPECT_TRUE(loader.isLoaded(bars));
    loader.unload(bars);
    EXPECT_FALSE(loader.isLoaded(bars));
    // The image still has its pixels after the library it came from is gone.
    EXPECT_GT(kept.alphaAt(40, 6), 0);
}

TEST_F(Libraries, EveryLeaseCountsAndNoneCallsADestroyedOwner) {
    const auto gone = make<Sprite>();
    LibraryLease abandoned, early, late;
    int ready = 0;
    // The owner is destroyed before the load ends, so this callback must not run, yet the lease
    // still holds the library until it is released.
    abandoned.load(gone, bars, [] { FAIL(); });
    early.load(&stage(), bars, [&] { ++ready; });
    gone->destroy();
    driver.step();
    late.load(&stage(), bars, [&] { ++ready; });
    loader.load(bars);
    EXPECT_EQ(ready, 2);

    // Four uses exist: three leases and the direct load. Unlike bare requests, leases taken while
    // pending count separately. After three are given back, the late one alone keeps the library.
    loader.unload(bars);
    abandoned.release();
    early.release();
    EXPECT_TRUE(late.ready());
    late.release();
    EXPECT_FALSE(loader.isLoaded(bars));
}

TEST_F(Libraries, ComeFromThePatchThenTheMainArchiveThenTheFolder) {
    // The main archive keeps libraries under lib/, the patch at its root. The entry in a/b/ must
    // not match, and the one marked with method 8 is passed over, so both of those libraries come
    // from the folder.
    ZipManager::addZipFile(archive(
        "main.zip", zipEntry("lib/market.pack", bytesOf("drop")) + zipEntry("lib/shipyard.pack", bytesOf(bars)) +
                        zipEntry("a/b/drop.pack", bytesOf(bars)) + zipEntry("lib/leftPanel.pack", "deflated", 8)));
    ZipManager::addZipFile(archive("patch.zip", zipEntry("market.pack", bytesOf(bars))));
    // The flag says whether barBg, a graphic of the bars library, turns up under the requested
    // name and so shows which bytes were used.
    for (const auto& [library, replaced] :
         {std::pair{"market", true}, {"shipyard", true}, {"drop", false}, {"leftPanel", false}}) {
        loader.load(library);
        driver.step();
        EXPECT_TRUE(loader.isLoaded(library)) << library;
        EXPECT_EQ(GraphicsManager::hasGraphic("barBg", library), replaced) << library;
    }
}

TEST_F(Libraries, ATruncatedArchiveYieldsOnlyItsWholeEntries) {
    const std::string whole = zipEntry("first", "data");
    const std::string next = zipEntry("second", "more data");
    // Cuts the second entry at each length from its four signature bytes up to one byte short of
    // whole. The first entry must stay listed while the archive is reported as unsound.
    for (std::size_t kept = 4; kept < next.size(); ++kept) {
        const auto listing = ZipManager::list(archive("cut.zip", whole + next.substr(0, kept)));
        EXPECT_EQ(listing.entries.size(), 1U) << kept;
        EXPECT_FALSE(listing.sound) << kept;
    }
    EXPECT_FALSE(ZipManager::list(archive("text.zip", "no archive")).sound);
}

} // namespace
} // namespace game
