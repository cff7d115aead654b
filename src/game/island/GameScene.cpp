/*
 * Runs the scene's life from construction to destruction, and its timers and saves on the way. The
 * constructor only stores values; setUp makes the first helpers and schedules init for the rest.
 * activate and deactivate then switch input, listeners and clock entries on and off as a pair, and
 * deactivate also saves. Regrowth and waves live on the shared game clock as entries that are
 * removed when they fire and added again by their handlers. Until _gameCreated is set, nothing is
 * saved and the back key is not claimed.
 */
#include "game/island/GameScene.h"

#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/IsometricCamera.h"
#include "game/island/IsometricSquare.h"
#include "game/island/Movement.h"
#include "game/island/Regrowth.h"
#include "game/island/ShoreWaves.h"
#include "game/menu/Menu.h"
#include "game/objects/GameObject.h"
#include "game/objects/figures/AnimalsManager.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/windows/rewards/DailyRewardManager.h"

namespace game {

namespace {

/// Island objects can only be made once the game holds the scene.
constexpr double INIT_DELAY = 0.25;
// Used for a regrowth timer event; the catch-up at the start works out its own number from the
// time away.
constexpr int REGROWTH_STEPS = 5;

TimerManager& gameClock() {
    return TimerManager::timerManager();
}

void leaveClock(const Inertial* client) {
    // One client can hold several entries, here regrowth and waves, so removal repeats until none
    // is found.
    while (gameClock().removeElementByObject(client)) {
    }
}

} // namespace

GameScene::GameScene(int rows, int columns, int stageWidth, int stageHeight, IsometricCamera* camera, Player* player)
    : _stageWidth(stageWidth), _stageHeight(stageHeight), _player(player), _camera(camera) {
    _geometry.rows = rows;
    _geometry.columns = columns;
}

// Movement is not among the helpers made here, so deactivate has to test for it.
void GameScene::setUp() {
    setTakesInput(false);
    _toolTipManager = make<ToolTipManager>(this);
    _regrowth = make<Regrowth>(this);
    _waves = make<ShoreWaves>(this);
    after(this, INIT_DELAY, &GameScene::init);
}

void GameScene::onDestroy() {
    _gameCreated = false;
    // The clock goes first, because a timer event during the teardown would reach waves and
    // regrowth that are being destroyed.
    gameClock().stop();
    leaveClock(this);
    AnimalsManager::deleteAnimals();
    removeWorkBar();
    _tapFlag.destroyAndReset();
    _waves.destroyAndReset();
    _toolTipManager->destroy();

    // Layers are looked up by name, so this must run before removeChildren. The conditional yields
    // a temporary vector, which means the loop walks a copy and is not disturbed if a child leaves
    // its layer while being destroyed. A missing layer counts as an empty one.
    for (const Sprite* layer : {dropLayer(), getLayerByKey("floatingTexts")})
        for (const auto& child : layer ? layer->children() : std::vector<Ref<DisplayObject>>())
            child->destroy();
    for (const auto& square : _squares)
        square->destroy();
    _tempObject.destroyAndReset();
    _shipObject.destroyAndReset();
    GameManager::destroyVectors(_specialItems);
    for (const auto& [name, prototype] : _prototypes)
        prototype->destroy();

    _movement.destroyAndReset();
    // Its own onDestroy resets the shared flags. If it were skipped, the ClickAction of the next
    // scene would throw on construction.
    _clickAction.destroyAndReset();
    _renderObjects.clear();
    removeChildren();
    Sprite::onDestroy();
}

// The stage and Main are not part of the scene, so what is registered with them here has to be
// taken back in deactivate.
void GameScene::activate() {
    addListener(PointerEvent::PRESS, this, &GameScene::eventStartMoveScene);
    stage().addListener(ZoomEvent::ZOOM, this, &GameScene::eventZoom);
    Main::instance().addListener(GameEvent::FOCUS_LOST, this, &GameScene::eventLostFocus);
    Main::instance().addListener(GameEvent::FOCUS_REGAIN, this, &GameScene::eventRegainFocus);
    startTimers();
}

void GameScene::deactivate() {
    // Collected before the save, so that what the drops pay is part of it.
    collectAllDrops();
    if (_player && _gameCreated)
        SaveManager::instance().saveGame();
    // Takes regrowth and waves off the clock; startTimers puts them back at the next activation.
    leaveClock(this);

    endPress();
    stopObjectDrag();
    removeListeners(PointerEvent::PRESS, this);
    stage().removeListeners(this);
    Main::instance().removeListeners(this);
    // A placed or moved object and a work bar exist only at times, hence the null tests.
    if (_tempObject)
        _tempObject->removeListeners(this);
    if (_workBar)
        _workBar->removeListeners(this);
    if (_movement)
        _movement->deactivate();
}

void GameScene::addToParent(Sprite* parent) {
    // While the island is still being built, the back key is left to others. remove unregisters in
    // either case.
    if (_gameCreated)
        SpecialKeysManager::addToBackKeyListener(this);
    parent->addChild(this);
}

void GameScene::remove() {
    SpecialKeysManager::removeFromBackKeyListener(this);
    removeFromParent();
}

void GameScene::keyboardBack() {
    if (Menu* menu = Main::instance().menu())
        menu->showOverGame();
}

// Orders and running work are dropped without effect, then the state is saved if the build has
// ended and a gameplay record exists.
void GameScene::eventLostFocus() {
    // These two steps leave the player no way to order the work again.
    if (!TutorialManager::atStep("shipyard_1", "shipyard_upgrade") &&
        !TutorialManager::atStep("shipyard_1", "starter_0451")) {
        _clickAction->breakActionsQueue();
        breakProgressBarAction();
    }
    gameClock().lostFocus();
    if (_player && _gameCreated && SaveManager::gameplay()) {
        // Noted before the save, so that the save can include them.
        SaveManager::gameplay()->noteTimers();
        SaveManager::instance().saveGame();
    }
    log::debug(3, "The island has lost the focus");
}

void GameScene::eventRegainFocus() {
    DailyRewardManager::checkDaily();
}

void GameScene::startTimers() {
    using namespace Constants;
    for (const auto& [id, seconds] :
         {std::pair(RESOURCE_TIMER_ID, NEW_RESOURCES_TIME), {WAVES_TIMER_ID, WAVES_TIME_DELAY}})
        if (!gameClock().getElement(this, seconds, id))
            gameClock().addElement(this, seconds, id);
}

void GameScene::onTimerEvent(int id) {
    // Regrowth is queued with one of two durations, so the entry's own is read back for the
    // removal. Removing it first also lets the handlers below add a fresh entry without leaving
    // two.
    if (const TimerManagerEvents* entry = gameClock().getElement(this, 0, id))
        gameClock().removeElement(this, entry->baseDuration(), id);

    if (id == Constants::RESOURCE_TIMER_ID) {
        regrowOrWait();
    } else if (id == Constants::WAVES_TIMER_ID) {
        _waves->makeWaves();
        gameClock().addElement(this, Constants::WAVES_TIME_DELAY, id);
    }
}

// Puts regrowth off while something lies in the placement layer or the avatar still has a path,
// since new objects would change the ground beneath them. It reads the layer and the avatar
// untested, so it may run only after the build.
void GameScene::regrowOrWait() {
    const bool busy = _tempObjectLayer->numChildren() > 0 || !_playerObject->path().empty();
    if (!busy) {
        _regrowth->addNewResources(REGROWTH_STEPS);
        update();
    }
    // The timer is set again in both cases; only the wait differs, so a busy moment delays
    // regrowth but does not end it.
    gameClock().addElement(this, busy ? Constants::NEW_RESOURCES_TIME_DELAY : Constants::NEW_RESOURCES_TIME,
                           Constants::RESOURCE_TIMER_ID);
}

void GameScene::addNewResourcesAtStart() {
    const double away = app().wallClock() - SaveManager::gameplay()->getSavedTimer();
    // One step for each full interval away: three intervals give 3 steps. If the wall clock was
    // set back, the difference is negative and the lower bound makes it 0.
    const int steps = std::max(0, toInt(away / Constants::NEW_RESOURCES_TIME));
    log::debug(3, "{} steps of regrowth while away", steps);
    _regrowth->addNewResources(steps);
    update();
}

void GameScene::setShipObject(GameObjectSprite* view) {
    _shipObject = view;
}

// Searches the scene's own children, so it finds nothing once they have been removed. A child of
// that name that is not a Sprite also gives null.
Sprite* GameScene::getLayerByKey(std::string_view key) const {
    return as<Sprite>(childNamed(key));
}

} // namespace game
