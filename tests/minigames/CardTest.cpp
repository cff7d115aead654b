/*
 * Turns a two-sided card to chosen angles and checks which face shows and when the card moves
 * above its siblings. Both tests work on the bare stage, with plain filled images for the faces.
 */
#include "support/GameTest.h"

#include "game/minigames/memory/TwoSidedCard.h"

namespace game {
namespace {

using Card = BareTest;

TEST_F(Card, ShowsItsBackWhileTurnedOverAboutOneAxisOfItsPlane) {
    const Image front = Image::filled(120, 120, 0xFF0000);
    const Image back = Image::filled(120, 120, 0x0000FF);
    TwoSidedCard* card = stage().root().add<TwoSidedCard>(front, back);
    // A half turn about X or Y shows the back, and both together cancel out, so 180, 180 shows the
    // front. Turning about Z stays in the plane and has no effect.
    for (const auto& [x, y, z, shown] : {std::tuple(0, 0, 0, false),
                                         {180, 0, 0, true},
                                         {360, 0, 0, false},
                                         {0, 100, 0, true},
                                         {180, 180, 0, false},
                                         {0, -90, 0, true},
                                         {0, 0, 180, false}}) {
        card->setRotX(x);
        card->setRotY(y);
        card->setRotZ(z);
        EXPECT_EQ(card->showsBack(), shown) << x << " " << y << " " << z;
    }
}

TEST_F(Card, ComesToTheTopOfItsParentAsItPassesEdgeOnAboutTheVerticalAxis) {
    const Image face = Image::filled(120, 120, 0xFFFFFF);
    Sprite& table = stage().root();
    TwoSidedCard* card = table.add<TwoSidedCard>(face, face);
    table.add<Sprite>();
    const auto onTop = [&] { return table.childAt(table.numChildren() - 1) == card; };

    card->setRotY(80);
    EXPECT_FALSE(onTop());
    card->setRotY(90);
    EXPECT_TRUE(onTop());
    table.add<Sprite>();
    // Passing from 90 to 120 and back to 96 leaves the card below the new sprite, while 95 raises
    // it. So the rise happens near edge-on, not on every turn.
    card->setRotY(120);
    card->setRotY(96);
    EXPECT_FALSE(onTop());
    card->setRotY(95);
    EXPECT_TRUE(onTop());
}

} // namespace
} // namespace game
