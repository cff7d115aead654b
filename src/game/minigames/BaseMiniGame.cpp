/*
 * Carries a mini-game from loading to its results. The layers are made and the data checked before
 * the library loads; beginCreation then has the subclass place its surroundings and runs
 * partCreate in batches, frame by frame, until it reports the end. startGame sets out a saved or
 * fresh game through postCreate and turns the state to Playing. From then on eventTimer moves the
 * clock and updateScore the points, until sceneComplete saves, stops the clock and shows the
 * results.
 */
#include "game/minigames/BaseMiniGame.h"

#include "game/adventure/maps/AdventureSceneManager.h"
#include "game/adventure/scenes/ComboPanel.h"
#include "game/adventure/scenes/SceneTable.h"
#include "game/core/Core.h"
#include "game/minigames/memory/MiniGame_0_0.h"
#include "game/minigames/memory/MiniGame_0_1.h"

namespace game {
namespace {

constexpr int STEPS_PER_FRAME = 10;
constexpr double COMBO_SECONDS = Constants::MG_COMBO_DURATION / 1000.0;
/// Far above any real value, and low enough that sums of stored ones cannot overflow.
constexpr double STORED_LIMIT = 1e8;

// Keeps a damaged resume file from upsetting the score: a stored -5 is read as 0. The upper limit
// also fits a 32-bit int, which the hint count is converted to.
double storedValue(const Xml& params, std::string_view name) {
    return std::clamp(params.realAttr(name), 0.0, STORED_LIMIT);
}

} // namespace

Ref<BaseMiniGame> BaseMiniGame::makeMiniGame(int mapId, int sceneId) {
    if (mapId == 0 && sceneId == 0)
        return make<MiniGame_0_0>(mapId, sceneId);
    if (mapId == 0 && sceneId == 1)
        return make<MiniGame_0_1>(mapId, sceneId);
    log::debug(4, "There is no mini-game {} on map {}", sceneId, mapId);
    return nullptr;
}

void BaseMiniGame::addMiniGame(int mapId, int sceneId) {
    if (const Ref<BaseMiniGame> game = makeMiniGame(mapId, sceneId))
        GameManager::instance().addHOScene(game);
    else
        GameManager::instance().addAdventureScene(
            AdventureSceneManager::instance().getMap(mapId, Constants::MG_GAME_TYPE));
}

BaseMiniGame::BaseMiniGame(int mapId, int sceneId)
    : BaseScene(mapId, sceneId, Constants::MG_GAME_TYPE),
      _xmlGame(DataManager::loadXML(fmt::format("{}MiniGames/{}.xml", DataManager::xmlDir(),
                                                SceneTable::dataName(gameType(), mapId, sceneId)))) {}

void BaseMiniGame::create(bool byReset) {
    if (byReset) {
        // The null document makes postCreate set out a new game rather than resume one.
        startGame({});
        return;
    }
    createLayers();
    if (hasUsableData())
        loadLibrary(SceneTable::libraryName(gameType(), mapId(), sceneId()), [this] { beginCreation(); });
    else
        abandon("its data file is missing or unusable");
}

void BaseMiniGame::createLayers() {
    _content = make<Sprite>();
    _content->setScale(1.0 * stage().stageWidth() / Constants::DEFAULT_WIDTH,
                       1.0 * stage().stageHeight() / Constants::DEFAULT_HEIGHT);
    for (Ref<Sprite>* layer : {&_bgLayer, &_gameLayer, &_fgLayer, &_menuLayer}) {
        *layer = _content->add<Sprite>();
        (*layer)->setTakesInput(false);
    }
}

void BaseMiniGame::beginCreation() {
    _combo = make<ComboPanel>(_library.name(), COMBO_SECONDS, Constants::DEFAULT_HEIGHT);
    _combo->setX(Constants::DEFAULT_WIDTH / 2.0);
    // Taking the menu layer's own index pushes that layer up by one, so the sign ends up directly
    // beneath it.
    _content->addChildAt(_combo, _content->indexOf(_menuLayer));
    preCreate();
    everyFrame(this, &BaseMiniGame::continueCreation);
}

void BaseMiniGame::continueCreation() {
    // With 23 steps to do, the build takes three frames, of 10, 10 and 3 steps.
    for (int step = 0; step < STEPS_PER_FRAME; ++step)
        if (partCreate()) {
            // Cancelled before the game starts, or the next frame would call partCreate again
            // after its end.
            cancelCalls(this, &BaseMiniGame::continueCreation);
            startGame(loadSavedGame());
            return;
        }
}

void BaseMiniGame::startGame(const Xml& saved) {
    // The game is set out first, so that the scene is neither shown nor open to play while half
    // prepared. Code that postCreate runs directly therefore does not see the state as Playing on
    // a first start.
    postCreate(saved);
    addChild(_content);
    _state = State::Playing;
    dispatch(GameEvent::DATA_LOADED);
}

void BaseMiniGame::postCreate(const Xml& saved) {
    const Xml params = saved.child("params");
    _baseScore = storedValue(params, "baseScore");
    _comboScore = storedValue(params, "comboScore");
    _hintUsage = toInt(storedValue(params, "hint"));
    // This reads the image of _timeBar, so preCreate must have placed the bar by now.
    setTime(storedValue(params, "time"));
    _comboCounter = 0;
    _lastClickTime = 0;
    startTimer();
}

Xml BaseMiniGame::resumeDocument() const {
    const Xml document = Xml::element("data");
    document.append("params")
        .set("time", _time)
        .set("comboScore", _comboScore)
        .set("baseScore", _baseScore)
        .set("hint", _hintUsage);
    return document;
}

void BaseMiniGame::activate() {
    _gameLayer->addListener(PointerEvent::CLICK, this, &BaseMiniGame::eventClickScene);
    Main::instance().addListener(GameEvent::FOCUS_LOST, this, &BaseMiniGame::saveGame);
}

void BaseMiniGame::deactivate() {
    if (_gameLayer)
        _gameLayer->removeListeners(this);
    Main::instance().removeListeners(this);
}

void BaseMiniGame::dismantle() {
    BaseScene::dismantle();
    // Null until the library has loaded, since beginCreation makes it.
    if (_combo)
        _combo->hideAtOnce();
}

void BaseMiniGame::onDestroy() {
    BaseScene::onDestroy();
    _combo.destroyAndReset();
}

void BaseMiniGame::startTimer() {
    everyFrame(this, &BaseMiniGame::eventTimer);
}

void BaseMiniGame::stopTimer() {
    cancelCalls(this, &BaseMiniGame::eventTimer);
}

void BaseMiniGame::eventTimer() {
    // The clock rests while the app is inactive. Each frame adds the same amount, so a frame that
    // takes longer costs no extra time bonus.
    if (app().isActive())
        setTime(_time + 1.0 / FRAMES_PER_SECOND);
}

void BaseMiniGame::setTime(double seconds) {
    _time = seconds;
    // After a quarter of the limit the bar keeps 0.75 of its width. Past the limit it stays empty
    // and the clock runs on, since nothing here ends the game.
    const double share = std::max(0.0, 1 - _time / Constants::MG_TIME_LIMIT);
    const Image& fill = _timeBar->image();
    _timeBar->setScrollRect(Rect{0, 0, fill.width() * share, 1.0 * fill.height()});
}

void BaseMiniGame::updateScore(bool found) {
    // The exchange also moves the mark on failed attempts, so quickness is measured from the last
    // attempt and not from the last pair.
    const bool quick = _time - std::exchange(_lastClickTime, _time) <= COMBO_SECONDS;
    // A pair found after a pause sets the counter to 0, and two quick ones after it raise it to 1
    // and 2. The second of these is the first to pay, with twice MG_COMBO_BONUS; the next quick
    // pair pays three times.
    _comboCounter = found && quick ? _comboCounter + 1 : 0;
    if (found)
        _baseScore += Constants::MG_POINTS_REWARD;
    if (_comboCounter < 2)
        return;
    _comboScore += Constants::MG_COMBO_BONUS * _comboCounter;
    if (_comboCounter == 2)
        _combo->showCombo(_comboCounter);
    else
        _combo->resetCombo(_comboCounter);
}

SceneResult BaseMiniGame::result() const {
    SceneResult result{.baseScore = toInt(_baseScore),
                       .comboBonus = toInt(_comboScore),
                       .timeBonus = std::max(0, toInt(Constants::MG_TIME_LIMIT - _time)),
                       .hintBonus = hintBonusAfter(_hintUsage),
                       .experience = checkSceneXpReward()};
    // Gold is a share of the total, so it is worked out once the other parts are filled in.
    result.gold = roundToInt(result.total() * checkSceneAward());
    return result;
}

void BaseMiniGame::sceneComplete() {
    // Kept until the reward is paid, so that closing the game now only puts the results off to the next visit.
    saveGame();
    // Set only after the save, because an override such as the memory game's writes nothing unless
    // the state is Playing.
    _state = State::Finished;
    // Stopped before the delay, so that the wait for the results does not eat into the time bonus.
    stopTimer();
    after(this, Constants::MG_0_COMPLETE_DELAY, [this] { prepareResults([this] { showStatsWindow(result()); }); });
}

} // namespace game
