/*
 * Checks how the left column orders its icons, pages through them and times their progress note.
 * The fixture initialises the shared panel before adding it to the scene, and each icon then
 * enters the column through addIcoToPanel. Order is read from the icons' positions on screen, and
 * paging from a short string.
 */
#include "game/hud/IconsPanel.h"
#include "game/core/Core.h"
#include "game/hud/Icon.h"
#include "support/IslandTest.h"

namespace game {
namespace {

class IconsPanelTest : public IslandTest {
protected:
    IconsPanelTest() {
        column().init();
        GameManager::addLeftPanel();
    }

    static IconsPanel& column() { return IconsPanel::leftPanel(); }

    // All icons share one picture and panel name, so only kind, importance and newness can make a
    // difference.
    static Icon* addIcon(std::string_view kind, int importance, bool isNew = false) {
        const auto icon = make<Icon>(kind, "ico_Cave", "leftPanel", importance, false, nullptr, isNew);
        icon->addIcoToPanel();
        return icon;
    }

    // Packs the visible arrows and the scroll position together: "^1v" means position 1 with more
    // icons both above and below.
    std::string paging() const {
        return fmt::format("{}{}{}", driver.sees("upNormal") ? "^" : "", column().scrollPosition(),
                           driver.sees("downNormal") ? "v" : "");
    }
};

TEST_F(IconsPanelTest, SortsByKindThenImportanceThenAge) {
    Icon* other = addIcon("other", 0);
    Icon* side = addIcon(Constants::DYNAMIC_QUEST, 1);
    Icon* information = addIcon(Constants::LP_INFORMATION, 0);
    Icon* minor = addIcon(Constants::LINEAR_QUEST, 5);
    Icon* laterSide = addIcon(Constants::DYNAMIC_QUEST, 1);
    Icon* major = addIcon(Constants::LINEAR_QUEST, 2);
    // Adding an icon twice must not give it a second row, which would push the icons below it out
    // of their expected places.
    major->addIcoToPanel();

    int row = 0;
    for (const Icon* icon : {major, minor, side, laterSide, information, other})
        EXPECT_EQ(icon->inside()->globalBounds().center(), column().getIconPosition(row++));
}

TEST_F(IconsPanelTest, PagesOnlyWhileThereAreMoreIconsThanRows) {
    ASSERT_EQ(column().rowLimit(), 6);
    for (int n = 0; n < 6; ++n)
        addIcon(Constants::DYNAMIC_QUEST, n);
    EXPECT_EQ(paging(), "0");
    // Eight icons on six rows allow positions 0 to 8 - 6 = 2, so two taps reach the end and the
    // lower arrow goes.
    addIcon(Constants::DYNAMIC_QUEST, 6);
    addIcon(Constants::DYNAMIC_QUEST, 7);
    EXPECT_EQ(paging(), "0v");
    driver.tap("downNormal");
    EXPECT_EQ(paging(), "^1v");
    driver.tap("downNormal");
    // Recomputing the height without a new value must keep the scroll position.
    column().changePanelHeight();
    EXPECT_EQ(paging(), "^2");

    // Seven icons are left, so the last position is now 1 and the column moves back from 2.
    column().iconsArray()[3]->removeIcoFromPanel();
    EXPECT_EQ(paging(), "^1");
    column().changePanelHeight(100);
    EXPECT_EQ(paging(), "0v");
    EXPECT_EQ(column().rowLimit(), 1);
}

TEST_F(IconsPanelTest, ProgressShowsForFiveSecondsButNeverOverTheMarkOfANewQuest) {
    Icon* icon = addIcon(Constants::LINEAR_QUEST, 1, true);
    icon->showProgress();
    driver.wait(7);
    driver.see("NEW QUEST");

    // Both calls clear the new-quest state, which until now kept the progress note from showing.
    icon->setFirstClick(false);
    icon->deleteArrow();
    icon->showProgress();
    driver.wait(3);
    // The second call starts the five seconds again: the note is still there at 3 + 3.5 = 6.5
    // seconds and gone at 8.5, past 3 + 5 = 8.
    icon->showProgress();
    driver.wait(3.5);
    driver.see("PROGRESS");
    driver.wait(2);
    driver.unseen("PROGRESS");
}

} // namespace
} // namespace game
