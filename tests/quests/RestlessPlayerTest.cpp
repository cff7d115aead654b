/*
 * Plays the whole tutorial with a seeded random player who mixes stray input with sensible moves.
 * fidget() makes the stray moves, obey() picks the one move that should bring the current step
 * forward, and the test alternates between them until no tutorial runs. currentStep() links them:
 * it tells obey() what is asked and tells the test when a step has changed.
 */
#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/quests/tutorial/TutorialArrow.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "support/IslandTest.h"

#include <random>

namespace game {
namespace {

/// A newcomer who does what the tutorial asks, but fidgets in between. Whatever they do, it must still come to its end.
class RestlessPlayerTest : public ProfileTest, public testing::WithParamInterface<int> {
protected:
    // Asks the manager about each task listed in tutorial.xml and takes the first that matches;
    // the empty text means that none is current.
    static std::string currentStep() {
        for (const Xml& step : dataFile("tutorial.xml").descendants("task"))
            if (TutorialManager::atStep(step.parent().attr("name"), step.attr("name")))
                return step.attr("name");
        return "";
    }

    void fidget() {
        const Point anywhere{double(roll(1280)), double(roll(752))};
        // Four of the twelve results have a move of their own; the other eight give one to three
        // taps, so taps make up two thirds of the fidgeting.
        switch (roll(12)) {
        case 0: return driver.away(roll(100));
        case 1:
            if (!isMenuShown())
                driver.key(Key::Back);
            return;
        case 2: return driver.drag(anywhere, anywhere + Point{roll(300) - 150.0, roll(300) - 150.0});
        case 3: return driver.wait(roll(30) / 10.0);
        default:
            for (int taps = 1 + roll(3); taps > 0 && !isMenuShown(); --taps)
                driver.tap(anywhere);
        }
    }

    // The order of the branches matters: the menu and open windows come first, since they cover
    // the island, then a house waiting to be placed, then energy, and the step's own work last.
    void obey() {
        const std::string step = currentStep();
        // A step with "window" in its name and a visible arrow needs its window, so that window
        // must not be dismissed with Back.
        const bool windowIsPartOfStep = rt::contains(step, "window");
        if (isMenuShown())
            driver.tap("btn_play_game");
        else if (driver.sees("eho_okay_off"))
            driver.tap("eho_okay_off");
        else if (!PopupManager::instance().isEmptyQueue() && !(windowIsPartOfStep && shownArrow()))
            driver.key(Key::Back);
        else if (island().tempObject())
            placeHouse();
        else if (player().energy() < 2)
            driver.wait(400);
        else if (step == "tasks")
            chop();
        else if (step == "ho_items")
            findThings();
        else if (const DisplayObject* arrow = shownArrow())
            followArrow(arrow->xy());
        driver.wait(0.3 + roll(20) / 10.0);
    }

    int roll(int sides) { return static_cast<int>(_chance() % sides); }

private:
    static bool isMenuShown() { return displayLayers().menuLayer()->numChildren() > 0; }

    static const DisplayObject* shownArrow() {
        for (const auto& child : displayLayers().tutorialLayer()->children())
            if (child->visible() && as<TutorialArrow>(child))
                return child;
        return nullptr;
    }

    void followArrow(Point target) {
        const Point middle{640, 376};
        // A far target on the free island is approached by moving the map. An arrow at (1240, 376)
        // is 600 from the middle, so the drag runs 300 to the left and brings the target closer; a
        // later call can then tap it.
        const bool showsTheWay = island().isOnStage() && !island().blockMoving() &&
                                 PopupManager::instance().isEmptyQueue() && !rt::contains(currentStep(), "menu_") &&
                                 distance(target, middle) > 300;
        if (showsTheWay)
            driver.drag(middle, middle + (middle - target) * 0.5);
        else
            driver.tap(target);
    }

    void placeHouse() {
        const Point grip = island().tempObject()->contentBitmap()->globalBounds().center();
        const Point home = island().localToGlobal(island().getSector(37, 14)->worldPosition());
        // The drag starts at the picture's centre but moves by the distance from the object's
        // origin to the sector, so the origin and not the centre lands there.
        driver.drag(grip, grip + home - island().tempObject()->localToGlobal({}));
        if (driver.sees("tt_new_ok_off"))
            driver.tap("tt_new_ok_off");
    }

    void chop() {
        try {
            for (int taps = 0; taps < 3; ++taps)
                driver.tapNearest("t");
        } catch (const drive::Failure&) {
            // A window or the next step has come in between.
        }
    }

    void findThings() {
        // The queue is checked again for each thing, because a find can open a window over the
        // rest.
        for (const char* thing : {"chochla_item", "osmiornica_item", "swiecznik_item", "butelka_item", "wedka_item"})
            if (driver.sees(thing) && PopupManager::instance().isEmptyQueue())
                driver.runLine(fmt::format("tap-picture {}", thing));
    }

    // The seed fixes the sequence of draws, so a failing parameter can be run again with the same
    // rolls.
    std::mt19937 _chance{static_cast<unsigned>(GetParam())};
};

TEST_P(RestlessPlayerTest, ReachesTheEndOfTheTutorial) {
    constexpr int FIDGETS_IN_A_STEP = 6;
    constexpr int PATIENCE = 150;
    play();
    while (TutorialManager::anyRunning()) {
        const std::string step = currentStep();
        // In the first six rounds of a step three out of four moves are fidgets; after that the
        // player just obeys, so a step still unfinished after 150 rounds counts as stuck.
        for (int round = 0; currentStep() == step; ++round) {
            ASSERT_LT(round, PATIENCE) << "stuck at " << step;
            if (round < FIDGETS_IN_A_STEP && roll(4) > 0)
                fidget();
            else
                obey();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayerTest, testing::Values(4, 44, 100));

} // namespace
} // namespace game
