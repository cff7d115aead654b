/*
 * Bakes small catalogues in a temporary folder and checks the results from the pixels up to the
 * installed files. A test registers pictures or scenes through a Library, which enters them in the
 * shared catalogue, and bake then turns that catalogue into a Gallery. The gallery answers
 * questions about boxes, masks and faults, and it is also what writePacks and the data files'
 * write functions take. Whatever a test registers must therefore be in place before it bakes.
 */
#include "baker/DataFiles.h"
#include "baker/Packs.h"
#include "kit/Kit.h"
#include "scenes/stage/Scene.h"

#include <gmock/gmock.h>

namespace baker {
namespace {

using namespace art;
using testing::AllOf, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::UnorderedElementsAre;

class BakerTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the name has to be a writable string and is read
        // back afterwards.
        std::string name = fs::temp_directory_path() / "saltcrown-bake-XXXXXX";
        ASSERT_TRUE(mkdtemp(name.data()));
        folder = name;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Bakes within one test share a cache folder unless they name another, so a later bake may
    // find the results of an earlier one.
    Gallery bake(const char* cache = "cache") const { return {catalogue, Cache(folder / cache)}; }

    fs::path folder;
    // Declared before lib, because members are built in this order and lib is constructed from the
    // catalogue.
    Catalogue catalogue;
    Library lib{catalogue, "gui"};
};

void pebble() {
    form(rounded(ring(10, 10, 8, 8, 7, .3)), STONE);
}

TEST_F(BakerTest, TrimsSpritesAndKnowsWhereTheyLie) {
    // Scaled by 2 the rectangle is 40 by 10, and the quarter turn makes it 10 wide, to the left of
    // its origin, and 40 high. Moved by -30, -50 it covers x from -40 to -30 and y from -50 to
    // -10.
    lib.sprite("post", [] { put([] { fill(rect(0, 0, 20, 5), RED); }, -30, -50, 2, 90); });
    lib.sprite("dome", [] { fill("M-20 0A20 20 0 0 1 20 0Z", RED); });
    const Gallery gallery = bake();

    const Box post = gallery.box("gui", "post");
    EXPECT_NEAR(post.x, -40, 1);
    EXPECT_NEAR(post.y, -50, 1);
    EXPECT_NEAR(post.right(), -30, 1);
    EXPECT_NEAR(post.bottom(), -10, 1);
    const Mask dome = gallery.mask("gui", "dome");
    EXPECT_EQ(dome.alphaAt(0, -18), 255);
    // This corner is inside the dome's box but about 25 from its centre, beyond the radius of 20,
    // so the mask must follow the shape and not the box.
    EXPECT_EQ(dome.alphaAt(-18, -18), 0);
}

TEST_F(BakerTest, PutsFramesInTheirCellsAndCutsTilesWithoutSeams) {
    const Draw painting = [] {
        WITH(blurred(3)) {
            fill(ell(20, 10, 9), BLUE);
        }
    };
    // Each frame paints past its cell of 10 by 10 on every side, so a missing clip would spill
    // into the neighbours. Three frames in two columns leave the cell at 10, 10 empty. The
    // opacities .2, .4 and .6 of 255 give the 51, 102 and 153 expected below.
    lib.sheet("walk", 10, 10, 3, 2, [](int frame) { fill(rect(-5, -5, 20, 20), RED, (frame + 1) * .2); });
    lib.picture("whole", 40, 20, painting);
    lib.tiles(
        {2, 1, 20, 20, 20, 20}, [](int column, int) { return "tile" + to_string(column); }, painting);
    const Gallery gallery = bake();

    const Mask sheet = gallery.mask("gui", "walk");
    EXPECT_THAT((std::array{sheet.alphaAt(9, 9), sheet.alphaAt(10, 0), sheet.alphaAt(0, 10), sheet.alphaAt(10, 10)}),
                testing::ElementsAre(51, 102, 153, 0));
    const Mask whole = gallery.mask("gui", "whole"), left = gallery.mask("gui", "tile0"),
               right = gallery.mask("gui", "tile1");
    // The blurred ellipse is centred on the cut at x = 20. A tile blurred after cutting would lack
    // the paint from across the cut and differ here. Both tiles are read in the coordinates of the
    // whole painting.
    for (int x = 0; x < 40; ++x)
        EXPECT_NEAR((x < 20 ? left : right).alphaAt(x, 10), whole.alphaAt(x, 10), 2) << x;
}

TEST_F(BakerTest, CutsPatchesThatMatchTheWholePainting) {
    const Draw painting = [] {
        // A gradient that only a mask refers to must survive the pruning of what a window does not use.
        WITH(masked([] { fill(rect(0, 0, 40, 20), linear({INK, WHITE}, {1, 0})); }))
            fill(rect(0, 0, 40, 20), BLUE);
    };
    lib.cutouts({{.name = {"gui", "twice"}, .window = {0, 0, 40, 20}, .copies = 2},
                 {.name = {"gui", "patch"}, .window = {25, 5, 10, 10}, .bleed = 4},
                 {.name = {"drop", "small"}, .window = {0, 0, 40, 20}, .scale = .5}},
                painting);
    const Gallery gallery = bake();

    const Mask twice = gallery.mask("gui", "twice"), patch = gallery.mask("gui", "patch");
    // The comparisons below would also hold between two empty pictures, so there must be paint
    // here first.
    EXPECT_GT(twice.alphaAt(30, 10), 128);
    for (int x = 25; x < 35; ++x) {
        EXPECT_NEAR(patch.alphaAt(x, 10), twice.alphaAt(x, 10), 1) << x;
        // The second copy starts one window width, 40, to the right of the first.
        EXPECT_EQ(twice.alphaAt(x + 40, 10), twice.alphaAt(x, 10)) << x;
    }
    EXPECT_EQ(gallery.box("drop", "small").w, 20);
}

TEST_F(BakerTest, NamesEveryFaultyPicture) {
    lib.picture("fine", 20, 20, pebble);
    // The clash is reported under the name that is taken twice, gui/fine, and not under gui/other.
    lib.picture("other", 20, 20, pebble).also("fine");
    lib.picture("astray", 20, 20, [] { put(pebble, 100, 100); });
    lib.sprite("nothing", [] {});
    lib.picture("typo", 20, 20, [] { fill("M0 0L5Z", RED); });

    // One bake reports the four faults together, and the exact list proves that the sound pictures
    // add none.
    EXPECT_THAT(bake().faults(),
                UnorderedElementsAre("gui/fine: the name is already taken", "gui/astray: the picture is empty",
                                     "gui/nothing: the picture is empty", HasSubstr("gui/typo: malformed path")));
}

TEST_F(BakerTest, GivesTheSameBytesAndRewritesOnlyWhatChanged) {
    lib.picture("pebble", 20, 20, pebble).alsoIn("drop");
    lib.clip("roll", 20, 20, 3, [](int frame) { put(pebble, frame, 0); });
    writePacks(bake(), folder / "first");
    // A separate cache makes the second bake draw afresh, so equal bytes show that drawing and
    // packing are repeatable.
    writePacks(bake("another cache"), folder / "second");
    const fs::path gui = folder / "first/lib/gui.pack", drop = folder / "first/lib/drop.pack";
    EXPECT_EQ(readFile(gui), readFile(folder / "second/lib/gui.pack"));

    // Setting both times back an hour makes a rewrite visible however coarse the clock of the file
    // system is.
    const auto longAgo = fs::last_write_time(gui) - std::chrono::hours(1);
    fs::last_write_time(gui, longAgo);
    fs::last_write_time(drop, longAgo);
    // The last picture belongs to the clip, which is in gui alone. The drop pack holds just the
    // pebble and must stay untouched.
    catalogue.pictures.back().seeded("another shape");
    writePacks(bake(), folder / "first");
    EXPECT_NE(fs::last_write_time(gui), longAgo);
    EXPECT_EQ(fs::last_write_time(drop), longAgo);
}

TEST_F(BakerTest, JoinsDataFilesAndReportsTheirFaults) {
    const auto install = [&] { return installData({folder / "data", folder / "generated"}, folder / "app"); };
    // The parts lie in different folders and are joined by file name: a.xml precedes b.xml
    // although its folder is listed second.
    writeFile(folder / "data/xml/lyrics.xml.d/b.xml", "<data><asset id='late'/></data>");
    writeFile(folder / "generated/xml/lyrics.xml.d/a.xml", "<data><asset id='early'/></data>");
    // Nothing in the source folders yields this file, so the installation has to remove it.
    writeFile(folder / "app/xml/stale.xml", "<data/>");
    EXPECT_THAT(install(), IsEmpty());
    EXPECT_THAT(filesBelow(folder / "app"), UnorderedElementsAre("xml/lyrics.xml"));
    EXPECT_THAT(readFile(folder / "app/xml/lyrics.xml"), testing::ContainsRegex("<data>.*early.*late.*</data>"));

    writeFile(folder / "data/xml/lyrics.xml.d/c.xml", "<data><asset id='early'/></data>");
    writeFile(folder / "data/xml/Prices.xml", "<data>\n<row></data>");
    EXPECT_THAT(install(),
                UnorderedElementsAre(HasSubstr("\"early\" is already defined in a.xml"), HasSubstr("Prices.xml:2:")));
}

TEST_F(BakerTest, RefusesScenesWhoseThingsOverlapLeaveThePictureOrLieUnderTheMenu) {
    Library hidden{catalogue, "Island_1_0_lib"}, differences{catalogue, "Island_2_0_lib"};
    scenes::stageScene(hidden, {.map = 1, .number = 0, .title = "Hidden"}, [](scenes::Scene& scene) {
        scene.paint([] { fill(rect(0, 0, scenes::WIDTH, scenes::HEIGHT), SAND); });
        // The anchor is well placed and must not be named in the refusal. The key and the teapot
        // are 20 apart at a size of 60 and so overlap, the cutlass crosses the right edge, and the
        // lantern is too low.
        scene.hide("anchor", 200, 300, 60);
        scene.hide("key", 600, 300, 60);
        scene.hide("teapot", 620, 300, 60);
        scene.hide("cutlass", 1270, 200, 80);
        scene.hide("lantern", 900, 580, 60);
    });
    scenes::stageScene(differences, {.map = 2, .number = 0, .title = "Differences"}, [](scenes::Scene& scene) {
        scene.paint([] { fill(rect(0, 0, scenes::HALF, scenes::HEIGHT), SAND); });
        scene.put("anchor", 100, 300, 60).added();
        scene.put("key", 400, 300, 60).recoloured(90);
        scene.put("teapot", 420, 300, 60).added();
        scene.put("cutlass", 630, 200, 80).added();
        scene.put("lantern", 300, 580, 60).added();
    });
    const Gallery gallery = bake();
    // Returns the message with which a data file refuses to be written, or an empty string when it
    // is written. A path that was not registered gets a message of its own, so it cannot pass for
    // a success.
    const auto refusalOf = [&](const std::string& path) {
        const auto file = std::ranges::find(catalogue.dataFiles, path, &DataFile::path);
        if (file == catalogue.dataFiles.end())
            return "there is no " + path;
        try {
            file->write(gallery);
        } catch (const std::runtime_error& error) {
            // The returns need the explicit std::string, since a lambda without a declared return
            // type must deduce the same type from each.
            return std::string(error.what());
        }
        return std::string();
    };

    const auto misplaced = AllOf(HasSubstr(" overlaps "), HasSubstr(" leaves the picture"),
                                 HasSubstr(" lies under the menu"), Not(HasSubstr("anchor")));
    EXPECT_THAT(refusalOf("xml/ScenesManager/ho/Island_1_0.xml"),
                AllOf(misplaced, HasSubstr("teapot_item ["), HasSubstr("overlaps key_item ["),
                      HasSubstr("cutlass_item ["), HasSubstr("lantern_item ["), HasSubstr("it has 5 objects")));
    EXPECT_THAT(refusalOf("xml/ScenesManager/fd/Island_2_0.xml"), AllOf(misplaced, HasSubstr("16")));
}

} // namespace
} // namespace baker
