/*
 * Runs one tutorial at a time as a list of steps taken from the data file. A report of the current
 * step moves to the next, and the last step ends the tutorial, which lifts the restrictions and
 * may begin the following one in the chain. The running element and the step index are the shared
 * state: nearly every question and transition reads them. After a load, startTutorials only
 * restores the element, and activeTutorial must follow to start its first step.
 */
#include "game/quests/tutorial/TutorialManager.h"

#include "game/bridges/Quorvex.h"
#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/GameScene.h"
#include "game/objects/figures/AnimalsManager.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/quests/SavedProgress.h"
#include "game/quests/tutorial/TutorialArrow.h"
#include "game/quests/tutorial/TutorialTextField.h"
#include "game/quests/tutorial/TutorialWindow.h"

namespace game {
namespace {

// The order matters: the end of each entry begins the one after it, and the first and last mark
// the logged start and finish.
constexpr std::array<std::string_view, 6> CHAIN{"start", "cutTree", "hammer", "shipyard_1", "shipyard_2", "ho"};
constexpr int GUIDED_QUEUE_SIZE = 2;
constexpr int FREE_QUEUE_SIZE = 5;

// Held weakly, so this entry does not keep a manager alive after its game.
struct Newest {
    Weak<TutorialManager> manager;
};

Xml tutorialNamed(std::string_view name) {
    return dataFile("tutorial.xml").find("tutorial", "name", name);
}

} // namespace

TutorialManager::TutorialManager(int stageWidth, int stageHeight)
    : _stageWidth(stageWidth), _stageHeight(stageHeight) {}

void TutorialManager::setUp() {
    // A later manager replaces the earlier one as the target of the static calls.
    service<Newest>().manager = this;
}

void TutorialManager::onDestroy() {
    // The limit outlives a game, and the next one may have no tutorial to lift it.
    Constants::ACITONS_QUEUE_SIZE() = FREE_QUEUE_SIZE;
    _tutorial = {};
    _window.destroyAndReset();
    _arrow.destroyAndReset();
    _textLine.destroyAndReset();
    EventDispatcher::onDestroy();
}

TutorialManager* TutorialManager::tm() {
    return service<Newest>().manager;
}

bool TutorialManager::anyRunning() {
    return tm() && tm()->isAnyTutorialActive();
}

bool TutorialManager::running(std::string_view tutorial) {
    return tm() && tm()->isTutorialActive(tutorial);
}

bool TutorialManager::atStep(std::string_view tutorial, std::string_view step) {
    return tm() && tm()->isTaskOfTutorialActive(tutorial, step);
}

void TutorialManager::report(std::string_view tutorial, std::string_view step) {
    if (tm())
        tm()->completeTutorialTask(tutorial, step);
}

bool TutorialManager::isTutorialActive(std::string_view tutorial) const {
    return _tutorial && _tutorial.attr("name") == tutorial;
}

bool TutorialManager::isTaskOfTutorialActive(std::string_view tutorial, std::string_view step) const {
    return isTutorialActive(tutorial) && currentStep().attr("name") == step;
}

void TutorialManager::startTutorials() {
    _savedStatuses = SavedProgress::section("tutorials").copy();
    // Only the element is restored. The step index stays as it was, and no window, arrow or lock
    // appears yet.
    if (const Xml active = _savedStatuses.find("tutorial", "status", Constants::TUTORIAL_ACTIVE))
        _tutorial = tutorialNamed(active.attr("name"));
}

void TutorialManager::completeTutorialTask(std::string_view tutorial, std::string_view step) {
    // While a tutorial runs, a "begin" for another one falls through both branches and is dropped.
    if (isTaskOfTutorialActive(tutorial, step))
        nextStep();
    else if (!_tutorial && step == "begin")
        activeTutorial(tutorial);
}

void TutorialManager::activeTutorial(std::string_view name) {
    // A restored tutorial skips beginIfNew, which would refuse it as already active; the name
    // passed in is then not used.
    if (!_tutorial && !beginIfNew(name))
        return;
    // The buttons, the queue limit and the animals changed here are put back by endTutorial.
    currentHud()->changeButtonsState(false);
    Constants::ACITONS_QUEUE_SIZE() = GUIDED_QUEUE_SIZE;
    AnimalsManager::deleteAnimals();
    if (isTutorialActive(CHAIN.front()))
        Quorvex::logEvent(Quorvex::FLURRY_LOG_TUTORIAL_START);
    startStep(0);
}

bool TutorialManager::beginIfNew(std::string_view name) {
    const Xml tutorial = tutorialNamed(name);
    if (!tutorial) {
        log::debug(3, "no tutorial with name : {}", name);
        return false;
    }
    const Xml saved = _savedStatuses.find("tutorial", "name", name);
    // A name with no saved record counts as new.
    if (saved && saved.attr("status") != Constants::TUTORIAL_NEW) {
        log::debug(3, "tutorial is active or done, tutorial name: {}", name);
        return false;
    }

    // Nothing is saved while a tutorial runs, so this is where a restart resumes. "cutTree" begins while the axe is
    // still being handed over, and shares the save of "start".
    SaveManager::gameplay()->updateTutorial(name, Constants::TUTORIAL_ACTIVE);
    if (name != "cutTree")
        SaveManager::instance().saveGame();
    // Set only after the refusals and the save, so a refused name leaves no tutorial running and
    // saveGame runs before this one counts as active.
    _tutorial = tutorial;
    return true;
}

void TutorialManager::startStep(int index) {
    // Set first, because currentStep reads it.
    _step = index;
    const Xml step = currentStep();
    if (step.attr("message") == "true")
        newTutorialWindow(step);
    if (step.attr("arrow") == "true")
        newTutorialArrow(step);
    // A popup may already be open when the step begins. The arrow is hidden without clearing it,
    // so showTutorialArrow can still bring it back.
    if (!PopupManager::instance().isEmptyQueue())
        hideTutorialArrow();
    runStepActions();
}

void TutorialManager::nextStep() {
    // A retry left over from the old step would otherwise aim the new step's arrow at the old
    // target.
    _pointingRetry.cancel();
    deleteTutorialWindow();
    // Clearing also keeps a late setArrowPosition from showing an arrow in a step that has none.
    hideTutorialArrow(true);
    // With 3 children the steps are 0 to 2, so leaving step 2 ends the tutorial.
    if (_step + 1 < _tutorial.childCount())
        startStep(_step + 1);
    else
        endTutorial();
}

void TutorialManager::endTutorial() {
    // Emptied before anything else, so the calls below see no tutorial running. The chained
    // "begin" at the end depends on this, as it is accepted only then.
    const std::string name = std::exchange(_tutorial, {}).attr("name");
    SaveManager::gameplay()->updateTutorial(name, Constants::TUTORIAL_DONE);

    Constants::ACITONS_QUEUE_SIZE() = FREE_QUEUE_SIZE;
    // Both locks are lifted whether or not a step of this tutorial had set them.
    unlockMovingGameScene();
    unlockPlayer();
    if (name == "hammer" || name == "shipyard_1")
        setHarbourSelectable(true);
    AnimalsManager::fillWithAnimals();
    currentHud()->changeButtonsState(true);

    // The end of "start" begins "cutTree". The last entry is caught by the first branch, so
    // std::next never reaches the end of the chain, and a name outside the chain is followed by
    // nothing.
    if (name == CHAIN.back())
        Quorvex::logEvent(Quorvex::FLURRY_LOG_TUTORIAL_FINISH);
    else if (const auto ended = std::ranges::find(CHAIN, name); ended != CHAIN.end())
        completeTutorialTask(*std::next(ended));
}

void TutorialManager::blockPlayer() {
    // There may be no island at the moment, in which case the lock is simply not applied.
    if (GameScene* island = currentIsland())
        island->setBlockPlayer(true);
}

void TutorialManager::unlockPlayer() {
    if (GameScene* island = currentIsland())
        island->setBlockPlayer(false);
}

void TutorialManager::blockMovingGameScene() {
    if (GameScene* island = currentIsland())
        island->setBlockMoving(true);
}

void TutorialManager::unlockMovingGameScene() {
    if (GameScene* island = currentIsland())
        island->setBlockMoving(false);
}

} // namespace game
