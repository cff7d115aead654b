/*
 * Draws small scenes over a white sheet and compares single pixels, once through an OpenGL
 * screenshot and once through the stage's in-memory image. Both ways must meet the same
 * expectations, so a difference between the two renderers shows up as one failing variant. Most
 * scenes use flag(), whose two colours and clear margin reveal shifts, mirroring and bleeding
 * edges.
 */
#include "support/GameTest.h"

#include "runtime/display/Surface.h"

namespace game {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;
constexpr Color WHITE = 0xFFFFFF;

// Packs the channels as 0xRRGGBB and drops alpha, which suits scenes drawn on an opaque ground.
Color colorAt(const Pixels& pixels, int x, int y) {
    const Pixel pixel = pixels.at(x, y);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

/// Red on the left and blue on the right, in a transparent margin of 10; it has been through a PNG like any picture.
Image flag() {
    Pixels pixels(100, 100);
    for (int y = 10; y < 90; ++y)
        for (int x = 10; x < 90; ++x)
            pixels.at(x, y) = Pixel::of(x < 50 ? RED : BLUE, 1);
    return Image::fromPng(pixels.toPng());
}

/// Every case is drawn both by OpenGL and in memory.
class Drawing : public BareTest, public testing::WithParamInterface<bool> {
protected:
    // Lies beneath everything a case adds, so a spot left uncovered or transparent reads as WHITE.
    Drawing() { root().add<Shape>(Rect{0, 0, 400, 300}, WHITE); }

    static Sprite& root() { return stage().root(); }
    Pixels drawn() { return GetParam() ? driver.screenshot() : stage().toImage(400, 300).pixels(); }
};

// The empty first argument leaves the suite without a prefix, and the function replaces the usual
// 0 and 1 in the case names.
INSTANTIATE_TEST_SUITE_P(, Drawing, testing::Bool(), [](const auto& info) { return info.param ? "OpenGL" : "Memory"; });

TEST_P(Drawing, MasksOfEveryKindClip) {
    const Ref<DisplayObject> masks[] = {make<Shape>(Rect{10, 10, 80, 80}), make<Bitmap>(flag()),
                                        make<Shape>(Rect{0, 0, 100, 100}, 0, 1, Shape::Kind::Ellipse)};
    for (int index = 0; index < 3; ++index) {
        // The masks are never added to the stage, so they are moved to the same place as the
        // bitmap they clip.
        masks[index]->setX(index * 100);
        root().add<Bitmap>(Image::filled(100, 100, GREEN), masks[index]->xy())->setMask(masks[index]);
    }
    const Pixels pixels = drawn();
    for (const int left : {0, 100, 200}) {
        // For the ellipse, centred 50 in and 50 down with a radius of 50, the point 20, 20 is
        // about 42 from the centre and inside, while 5, 5 is about 64 away and outside.
        EXPECT_EQ(colorAt(pixels, left + 20, 20), GREEN) << left;
        EXPECT_EQ(colorAt(pixels, left + 5, 5), WHITE) << left;
    }
    EXPECT_EQ(colorAt(pixels, 202, 50), GREEN);
}

TEST_P(Drawing, TintGlowMirrorAndCells) {
    root().add<Bitmap>(flag())->setTint(GREEN);
    root().add<Bitmap>(flag().withGlow(GREEN, 10, 3), Point{100, 0});
    root().add<Bitmap>(flag().mirrored().cell(0, 0, 50, 100), Point{300, 0});

    const Pixels pixels = drawn();
    EXPECT_EQ(colorAt(pixels, 20, 50), GREEN);
    EXPECT_EQ(colorAt(pixels, 5, 50), WHITE);
    // The glow widens the picture by 10 on the left, so the red begins at 100 + 10 + 10 = 120.
    // Pixel 119 is glow, 121 is flag, and 105 lies beyond the glow's reach.
    EXPECT_EQ(colorAt(pixels, 119, 60), GREEN);
    EXPECT_EQ(colorAt(pixels, 121, 60), RED);
    EXPECT_EQ(colorAt(pixels, 105, 60), WHITE);
    EXPECT_EQ(colorAt(pixels, 330, 50), BLUE);
    // Mirroring puts blue on the left and the cell keeps the first 50 columns: 10 clear ones, then
    // 40 of blue. A fractional position belongs to the pixel it falls in, so 9.9 is still column
    // 9.
    EXPECT_EQ(flag().mirrored().cell(0, 0, 50, 100).alphaAt(9.9, 50), 0);
    EXPECT_EQ(flag().mirrored().cell(0, 0, 50, 100).alphaAt(10, 50), 255);
}

TEST_P(Drawing, AScaledSpriteHasNoDarkFringe) {
    root().add<Bitmap>(flag().cell(0, 0, 50, 100))->setScale(2.7);
    // Both cells end before the blue half. Red and white each have a full red channel, so any
    // blend of them keeps it near 255; mixing in transparent black or the neighbouring blue would
    // pull it down.
    root().add<Bitmap>(flag().cell(0, 0, 40, 100), Point{200.3, 0})->setScale(0.37);
    const Pixels pixels = drawn();
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_GE(pixels.at(x, y).r, 253) << x << ", " << y;
}

TEST_P(Drawing, ATurnedCardIsShorterAndWiderAtItsNearEdge) {
    Sprite* card = root().add<Sprite>();
    card->add<Bitmap>(Image::filled(200, 200, BLUE), Point{-100, -100});
    card->setXY(200, 150);
    // A turn of 60 degrees halves the height of 200, which without perspective would cover y 100
    // to 200 and x 100 to 300. Perspective widens the near, upper edge past x 95 and narrows the
    // lower one, so 105, 185 falls outside.
    card->setRotationX(60);

    const Pixels pixels = drawn();
    EXPECT_EQ(colorAt(pixels, 200, 80), WHITE);
    EXPECT_EQ(colorAt(pixels, 95, 100), BLUE);
    EXPECT_EQ(colorAt(pixels, 105, 185), WHITE);
    // Hits must follow the turned outline as drawn, not the card's flat box.
    EXPECT_EQ(stage().targetAt({95, 100}), card);
    EXPECT_NE(stage().targetAt({105, 185}), card);
}

TEST_P(Drawing, WrappedTextGrowsDownwardAndStaysInsideItsField) {
    TextField* field = root().add<TextField>("Fifteen men on a chest, and one Unpronounceablenessmonger",
                                             TextFormat{.font = "Myriad_Pro", .size = 24, .leading = -3});
    const double oneLine = field->height();
    field->setWordWrap(true);
    field->setWidth(160);
    ASSERT_EQ(field->lineCount(), 6);
    EXPECT_EQ(field->width(), 160);
    // A field is 4 taller than its text, so oneLine - 4 is the height of one line. Six lines have
    // five gaps of -3 between them, which makes the -15.
    EXPECT_NEAR(field->textHeight(), 6 * (oneLine - 4) - 15, 1e-9);

    const Pixels pixels = drawn();
    std::set<int> inkedLines;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            // Counts fully black pixels and passes over the softened edges of the letters.
            if (colorAt(pixels, x, y) != 0)
                continue;
            ASSERT_TRUE(field->globalBounds().contains({1.0 * x, 1.0 * y}));
            // Sorts each inked row into one of six equal bands of the field. Having all six in the
            // set means that no line is missing or drawn on top of another.
            inkedLines.insert(toInt(y * 6 / field->height()));
        }
    }
    EXPECT_EQ(inkedLines.size(), 6U);
}

} // namespace
} // namespace game
