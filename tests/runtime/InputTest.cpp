/*
 * Checks which object a point on the stage reaches and which events a press there leads to. The
 * first cases ask targetAt() directly, while the later ones move the pointer or type through the
 * driver and record what listeners hear. Where nothing else is hit, the stage itself is the
 * target.
 */
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// The bitmap is fully transparent, yet the sprite can be hit: boxes decide, not pixels.
Sprite* square(Sprite& parent, Point place = {}) {
    Sprite* sprite = parent.add<Sprite>();
    sprite->add<Bitmap>(Image::filled(100, 100, 0, 0));
    sprite->setXY(place);
    return sprite;
}

using Input = BareTest;

TEST_F(Input, TheTopmostBoxIsHitUnlessItsSpriteDeclines) {
    Sprite* window = square(stage().root());
    Sprite* card = square(*window, {50, 0});
    Sprite* glass = square(*window, {100, 0});
    // The boxes now cover x 0 to 100, 50 to 150 and 100 to 200, so 120 lies in both card and
    // glass. An alpha of 0 does not take the glass out of the running.
    glass->setAlpha(0);
    EXPECT_EQ(stage().targetAt({120, 10}), glass);

    glass->setTakesInput(false);
    EXPECT_EQ(stage().targetAt({120, 10}), card);
    // Nothing but the glass covers 170. Declining input passes the hit to its parent, whereas
    // ignoreInput() below removes its box altogether and the stage is reached.
    EXPECT_EQ(stage().targetAt({170, 10}), window);
    glass->ignoreInput();
    EXPECT_EQ(stage().targetAt({170, 10}), &stage());

    window->setChildrenTakeInput(false);
    // The window's own square ends at 100; it is hit here through its child's box.
    EXPECT_EQ(stage().targetAt({120, 10}), window);
    window->setVisible(false);
    EXPECT_EQ(stage().targetAt({120, 10}), &stage());
}

TEST_F(Input, MasksScrollRectanglesAndAScaleOfZeroLimitHits) {
    Sprite* sprite = square(stage().root());
    sprite->setMask(stage().root().add<Shape>(Rect{0, 0, 50, 50}));
    EXPECT_EQ(stage().targetAt({49, 10}), sprite);
    EXPECT_EQ(stage().targetAt({50, 10}), &stage());

    sprite->setScrollRect(Rect{70, 0, 20, 100});
    // Scrolling by 70 puts local x 75 at global 5. The view is 20 wide, so 25 falls outside it,
    // even though the mask reaches to 50.
    EXPECT_EQ(sprite->globalToLocal({5, 5}), (Point{75, 5}));
    EXPECT_EQ(stage().targetAt({25, 10}), &stage());

    sprite->setWidth(0);
    EXPECT_EQ(stage().targetAt({0, 10}), &stage());
    // The width is measured on the scroll rectangle, so 40 over 20 gives a scale of 2, even coming
    // from a scale of 0.
    sprite->setWidth(40);
    EXPECT_EQ(sprite->scaleX(), 2);
    EXPECT_EQ(stage().targetAt({25, 10}), sprite);
}

TEST_F(Input, AClickNeedsPressAndReleaseOnOneTargetButEveryPressIsReleased) {
    square(stage().root());
    square(stage().root(), {200, 0});
    std::vector<std::string_view> heard;
    for (const std::string_view type : {PointerEvent::RELEASE, PointerEvent::CLICK})
        stage().on(type, &stage(), [&heard, type] { heard.push_back(type); });

    driver.drag({10, 10}, {90, 90});
    // Emptying the list with exchange() lets the next check start afresh.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("release", "click"));
    driver.drag({10, 10}, {210, 10});
    driver.drag({500, 500}, {-40, 500});
    stage().press({10, 10});
    driver.away(1);
    stage().release({10, 10});
    // One release comes from each drag, including the one that ends off the stage. The third press
    // also yields just one, although the game goes away before the pointer is released.
    EXPECT_THAT(heard, ElementsAre("release", "release", "release"));
}

TEST_F(Input, APressInTheBarsBesideTheStageReachesNothing) {
    // The square spans -60 to 40, so both ends of the first drag are inside it. That press still
    // fails, because it starts left of the stage, and its release is not delivered either.
    Sprite* overhanging = square(stage().root(), {-60, 0});
    std::vector<std::string_view> heard;
    for (const std::string_view type : {PointerEvent::PRESS, PointerEvent::RELEASE})
        overhanging->on(type, overhanging, [&heard, type] { heard.push_back(type); });
    driver.drag({-20, 10}, {20, 10});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre());
    driver.drag({20, 10}, {30, 10});
    EXPECT_THAT(heard, ElementsAre("press", "release"));
}

TEST_F(Input, AFieldTakesTypedCharactersUpToItsLimit) {
    TextField* field = stage().root().add<TextField>("", TextFormat{.size = 20});
    field->setWidth(200);
    field->setEditable(true);
    field->setMaxChars(4);
    driver.type("lost");
    driver.tap(Point{100, 10});
    driver.type("Żółwie");
    // The limit counts characters: these four take seven bytes in UTF-8. What was typed before the
    // tap is gone, since the field had no focus then.
    EXPECT_EQ(field->text(), "Żółw");

    driver.key(Key::Backspace);
    driver.key(Key::Backspace);
    // A lone lead byte is not a whole character and is stored as U+FFFD.
    driver.type("\xC3");
    EXPECT_EQ(field->text(), "Żó\uFFFD");
}

} // namespace
} // namespace game
