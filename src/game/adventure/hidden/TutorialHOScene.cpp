/*
 * Runs a hidden-object scene with a fixed set of groups and a first object that must be found
 * before the others. Until that object is tapped, hints point at it and other taps are refused;
 * afterwards taps and hints follow the base scene. The results use a scaled score and a fixed
 * experience.
 */
#include "game/adventure/hidden/TutorialHOScene.h"

#include "game/adventure/scenes/SceneMenu.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr SearchRules RULES{.pointsOnCombo = false, .roundsGold = false, .birdLeavesWithHint = false};
constexpr int EXPERIENCE = 5;

} // namespace

TutorialHOScene::TutorialHOScene(int mapId, int sceneId, std::vector<std::string> groupNames)
    : HOIsland(mapId, sceneId, false, RULES), _groupNames(std::move(groupNames)) {}

Ref<SceneMenu> TutorialHOScene::createMenu() {
    Ref<SceneMenu> menu = HOIsland::createMenu();
    menu->setEnableMenuBtn(false);
    return menu;
}

void TutorialHOScene::choosePlay() {
    Groups groups;
    for (HOItemList* group : _vecHOItems) {
        // Groups come in data-file order, not in the order of the names, and no resume file is
        // consulted.
        if (std::ranges::count(_groupNames, group->groupName()) > 0)
            groups.emplace_back(group);
        // The first name picks the object to tap, so the list of names must not be empty.
        if (group->groupName() == _groupNames.front())
            _tutorialItem = group->vecHOList().front();
    }
    startWith(std::move(groups));

    TutorialManager::report("ho", "ho_scene");
    if (TutorialManager* tutorial = TutorialManager::tm(); tutorial && _tutorialItem)
        tutorial->setArrowPosition(_tutorialItem->boundsInParent().center());
}

bool TutorialHOScene::clickedItem(DisplayObject* target) {
    if (_tutorialItem) {
        if (target != _tutorialItem)
            return false;
        // From here on, the guard above no longer applies and hints are drawn at random.
        _tutorialItem = nullptr;
        TutorialManager::report("ho", "ho_first_item");
    }
    return HOIsland::clickedItem(target);
}

Point TutorialHOScene::getHintDestPoint() const {
    return _tutorialItem ? _tutorialItem->boundsInParent().center() : HOIsland::getHintDestPoint();
}

void TutorialHOScene::eventGainFocus() {
    // Gaining focus during play starts a new clock, so time counted before that is dropped.
    if (_state == State::Playing)
        _clock = PlayClock();
    HOIsland::eventGainFocus();
}

void TutorialHOScene::openResults(SceneResult result) {
    result.baseScore = toInt(result.baseScore * checkSceneAward());
    result.experience = EXPERIENCE;
    showStatsWindow(result, false);
}

} // namespace game
