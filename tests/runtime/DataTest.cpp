/*
 * Exercises the runtime's data layer from XML and JSON through number parsing and codecs to files
 * and picture libraries. Bad input is expected to come back as an empty result, a zero or an error
 * text and never as a crash. Libraries load in two stages: a load call is followed by
 * driver.step() before its outcome is checked.
 */
#include "support/GameTest.h"

#include "runtime/data/Json.h"

namespace game {
namespace {

using testing::HasSubstr;

using Data = BareTest;

// Joins copies with nothing between them: "<a>" three times gives "<a><a><a>".
std::string repeated(std::string_view text, int times) {
    return join(std::vector<std::string>(times, std::string(text)), "");
}

TEST_F(Data, XmlHandlesSurviveRemovalAndMissingThingsReadAsNothing) {
    const Xml root = Xml::parse(R"(<a><b n="1"/><!-- note --><b n="-72.5"><c k="x"> text </c></b></a>)");
    const Xml first = root.child(0);
    const Xml second = root.find("b", "n", "-72.5");
    // The handle keeps its element readable after removal, though without a parent. The second b
    // moves up to index 0, which also shows that the XML comment before it is not counted as a
    // child.
    first.remove();

    EXPECT_EQ(first.intAttr("n"), 1);
    EXPECT_FALSE(first.parent());
    EXPECT_EQ(second.index(), 0);
    EXPECT_EQ(second.intAttr("n"), -72);
    EXPECT_EQ(root.copy().findDescendant("c", "k", "x").text(), "text");
    // Every call in this chain works on a missing element: nothing is stored by set(), and the
    // attribute reads as 0.
    EXPECT_EQ(root.child("none").child(3).set("a", 1).realAttr("a"), 0);
}

TEST_F(Data, WrittenXmlKeepsItsOrderAndAlwaysReadsBack) {
    // Setting z again replaces its value but keeps its place before name. The large number is
    // written out in full, without an exponent or lost decimals.
    const Xml row = Xml::element("row").set("z", 1.02).set("name", "<'&\">\n\x01\xFF").set("z", 1799064000.25);
    EXPECT_EQ(row.toString(), "<row z=\"1799064000.25\" name=\"&lt;&apos;&amp;&quot;&gt;&#10;\uFFFD\"/>\n");
    // The line break survives because it was written as &#10;; a raw one inside an attribute would
    // be read back as a space. The two bytes after it return as a single U+FFFD.
    EXPECT_EQ(Xml::parse(row.toString()).attr("name"), "<'&\">\n\uFFFD");
}

TEST_F(Data, MalformedOrAbsurdlyNestedDocumentsAreRefused) {
    // The last text is well formed, with each tag closed, and is refused for its depth alone. A
    // parser that recursed once per level could run out of stack on it.
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), std::string("plain"),
                                    repeated("<a>", 100000) + repeated("</a>", 100000)}) {
        std::string error;
        EXPECT_FALSE(Xml::parse(text, &error));
        EXPECT_NE(error, "");
    }
    EXPECT_FALSE(parseJson("[1,"));
    EXPECT_FALSE(parseJson(repeated("[", 100000) + repeated("]", 100000)));
}

TEST_F(Data, TextThatIsNoNumberReadsAsZeroAndHugeNumbersSaturate) {
    // Spaces around a number are allowed and fractions are cut towards zero, so -3.9 gives -3.
    // Trailing letters spoil the whole text: "12abc" gives 0, not 12.
    const std::pair<const char*, int> cases[] = {{" 12 ", 12}, {"-3.9", -3}, {"1e300", INT_MAX}, {"", 0},
                                                 {"food", 0},  {"12abc", 0}, {"nan", 0},         {"inf", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(parseInt(text), number) << text;
}

TEST_F(Data, CodecsRoundTripAndRefuseDamage) {
    // Sizes 0, 1 and 2 cover the three ways Base64 can end, with no padding, two signs or one.
    for (const std::size_t size : {0, 1, 2, 63, 64, 9000, 1 << 20}) {
        const std::string bytes(size, '\xA7');
        EXPECT_EQ(decodeBase64(encodeBase64(bytes)), bytes);
        EXPECT_EQ(decodeByteBlock(encodeByteBlock(bytes)), bytes);
        EXPECT_EQ(zlibUncompress(zlibCompress(bytes), size + 1), bytes);
    }
    EXPECT_EQ(encodeBase64("Ahoy"), "QWhveQ==");
    EXPECT_TRUE(encodeByteBlock(std::string(100, 'x')).starts_with("\x0C\x81\x49x"));
    // This is the header written for 100 bytes, with just five bytes behind it.
    EXPECT_FALSE(decodeByteBlock("\x0C\x81\x49short"));
    // The limit is one byte below the real size. Above, size + 1 leaves room and keeps the limit
    // over zero for the empty text.
    EXPECT_FALSE(zlibUncompress(zlibCompress(std::string(5000, 'x')), 4999));
}

TEST_F(Data, AFailedWriteLeavesTheOldFileAndNothingElse) {
    FileSystem& files = app().files();
    const std::string path = files.privateDir() + "deep/log.txt";
    ASSERT_TRUE(files.write(path, "old"));
    for (const auto failing : {FileSystem::Operation::Write, FileSystem::Operation::Rename}) {
        // Returning false makes an operation fail. Breaking the write and then the rename shows
        // that a save stopped at either point keeps the old content and leaves no stray file
        // beside it.
        files.setInterceptor([=](FileSystem::Operation operation, const std::string&) { return operation != failing; });
        EXPECT_FALSE(files.write(path, "newer"));
        EXPECT_THAT(files.lastError(), HasSubstr(path));
        EXPECT_EQ(files.read(path), "old");
        EXPECT_THAT(files.list(files.privateDir() + "deep"), testing::ElementsAre("log.txt"));
    }
    EXPECT_FALSE(files.write(path + "/under-a-file", "x"));
    EXPECT_FALSE(files.read(path, 2, 2));
}

TEST_F(Data, ALibraryLoadsLaterAndItsPicturesOutliveIt) {
    const auto loader = make<LibraryLoader>();
    loader->loadFile(app().files().applicationDir() + "lib/objects.pack");
    EXPECT_FALSE(loader->loaded());
    driver.step();
    // Taken before unload(), so the picture has to hold its own pixels; asking the loader again
    // afterwards gives an empty image.
    const Image square = loader->image("BaseSquare");
    loader->unload();

    EXPECT_EQ(square.pixels().width, 145);
    EXPECT_FALSE(loader->image("BaseSquare"));
}

TEST_F(Data, ADamagedLibraryOrPictureIsReportedByName) {
    const std::string whole = *app().files().read(app().files().applicationDir() + "lib/objects.pack");
    std::string flipped = whole;
    // The search finds the chunk's type, so 9 further on lies within its compressed data. One
    // flipped bit leaves the length as it was but breaks the chunk's checksum.
    flipped[whole.find("IDAT") + 9] ^= 1;
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() / 2), flipped}) {
        const auto loader = make<LibraryLoader>();
        loader->loadBytes(bytes, "wreck.pack");
        driver.step();
        EXPECT_FALSE(loader->loaded());
        EXPECT_THAT(loader->error(), HasSubstr("wreck.pack"));
    }

    // A PNG's signature and header chunk take 33 bytes, so cutting at 45 keeps the size readable
    // but loses the picture data. The result is still an image that can be queried, here
    // transparent, and the damage is reported as a fault.
    EXPECT_EQ(Image::fromPng(Image::filled(9, 9, 0).toPng().substr(0, 45), "torn").alphaAt(4, 4), 0);
    EXPECT_THAT(driver.takeFaults(), testing::ElementsAre(HasSubstr("torn")));
}

} // namespace
} // namespace game
