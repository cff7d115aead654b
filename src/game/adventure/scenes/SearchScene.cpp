/*
 * Runs a search from loading to the results window. `create` resets score and clock, builds the
 * menu and loads the library, after which `startPlay` lays out the items and lets the clock run. A
 * tap then ends in `found` or `missed`, which update the score; the find that completes the list
 * leads through `sceneComplete` and `checkFlights` to `loadResults`. `_state` ties these steps
 * together: taps, hints and the restart of the clock need it to be `Playing`.
 */
#include "game/adventure/scenes/SearchScene.h"

#include "game/adventure/particles/HintParticleSystem.h"
#include "game/adventure/particles/ParticleEvent.h"
#include "game/adventure/particles/ParticleSystem.h"
#include "game/adventure/scenes/SceneMenu.h"
#include "game/adventure/scenes/SceneTable.h"
#include "game/adventure/windows/HOPunishWindow.h"
#include "game/core/Core.h"

namespace game {
namespace {

/// The hint sets out from the bird: this share across the stage, and this many menu heights above its bottom.
constexpr Point HINT_START{0.9, 1.4};
constexpr double RESULTS_DELAY = 1;

} // namespace

SearchScene::SearchScene(int mapId, int sceneId, const SearchRules& rules)
    : BaseSceneHOFD(mapId, sceneId), _rules(rules) {}

void SearchScene::setUp() {
    BaseSceneHOFD::setUp();
    addListener(GameEvent::TEXT_LIST_CREATED, this, &SearchScene::refreshMenu);
    addListener(GameEvent::TEXT_LIST_CHANGED, this, &SearchScene::refreshMenu);
    on(GameEvent::COMBO_SHOW, this, [this] { _menu->showCombo(_score.comboValue()); });
    on(GameEvent::COMBO_RESET, this, [this] { _menu->resetCombo(_score.comboValue()); });
}

void SearchScene::create(bool byReset) {
    BaseSceneHOFD::create(byReset);
    // Both start from zero even after a reset; a resumed play overwrites them through
    // `restoreParams`.
    _score = SearchScore(_rules);
    _clock = PlayClock();

    _menu = createMenu();
    _menu->setScale(1.0 * stage().stageWidth() / Constants::DEFAULT_WIDTH);
    _menu->setY(stage().stageHeight() - _menu->getPanelHeight());
    _menu->addListener(GameEvent::MENU, this, &SearchScene::eventMenu);
    _menu->addListener(GameEvent::HINT, this, &SearchScene::showHint);
    _menuLayer->addChild(_menu);

    _hintParticleSystem = make<HintParticleSystem>(_effectsLayer, hintAnimation());
    _hintParticleSystem->addListener(ParticleEvent::UPDATING, this, &SearchScene::followHint);
    _hintParticleSystem->on(ParticleEvent::FINISHED, this, [this] { setHintActive(false); });

    // Comes last because `startPlay` already needs the menu.
    loadLibrary(swfLibName(), [this] { startPlay(); });
}

void SearchScene::dismantle() {
    BaseSceneHOFD::dismantle();
    _menu.destroyAndReset();
    _hintParticleSystem.destroyAndReset();
    GameManager::destroyVectors(_flights);
    _punishLibrary.release();
    _library.release();
}

void SearchScene::startPlay() {
    const Xml data = DataManager::loadXML(fmt::format("{}ScenesManager/{}/{}.xml", DataManager::xmlDir(), dataFolder(),
                                                      SceneTable::dataName(gameType(), mapId(), sceneId())));
    for (const Xml& picture : data.child("inactive").children("asset"))
        _objectLayer->addChild(_library.bitmap(picture.attr("name"), {picture.realAttr("x"), picture.realAttr("y")}));
    showLayers();
    // The state has not become `Playing` yet, so an abandoned scene takes neither taps nor hints.
    if (!createItems(data)) {
        abandon("its data file is missing or unusable");
        return;
    }
    _state = State::Playing;
    // If the game is in the background when loading ends, the clock stays still until
    // `eventGainFocus` starts it.
    if (app().isActive())
        _clock.run();
    _menu->setBonusTime(_clock.wholeSeconds());
    dispatch(GameEvent::DATA_LOADED);
    dispatch(GameEvent::TEXT_LIST_CREATED);
    // A finished play is saved before its results are shown, so a resumed one may have nothing
    // left to find and goes straight on to the results.
    if (isCompleted())
        sceneComplete();
}

Xml SearchScene::resumeDocument() const {
    const Xml document = Xml::element("data");
    _score.writeTo(document.append("params").set("time", toInt(_clock.elapsed())));
    return document;
}

void SearchScene::restoreParams(const Xml& document) {
    const Xml params = document.child("params");
    // A negative time in the file counts as 0; otherwise it would lift the time bonus above its
    // limit.
    _clock = PlayClock(std::max(0, params.intAttr("time")));
    _score.readFrom(params);
}

void SearchScene::eventLostFocus() {
    _clock.pause();
    BaseSceneHOFD::eventLostFocus();
}

void SearchScene::eventGainFocus() {
    if (_state == State::Playing)
        _clock.run();
}

// Taps during a hint or a penalty block are dropped altogether: they neither find anything nor
// count as misses.
void SearchScene::eventTapScene(PointerEvent& click) {
    if (_state != State::Playing || _hintIsActive || _block.pending())
        return;
    DisplayObject* target = tappedObject(click);
    const double sinceLastTap = TimeManager::getLastCallDifference();
    if (!isTap())
        return;
    if (clickedItem(target))
        found();
    else
        missed(sinceLastTap);
}

DisplayObject* SearchScene::tappedObject(PointerEvent& click) {
    return as<DisplayObject>(click.target());
}

// The score is updated first because the combo listeners from `setUp` read `comboValue`. A chain
// of 1 raises no combo event, a chain of 2 raises `COMBO_SHOW`, and from 3 on each find raises
// `COMBO_RESET` with the longer chain.
void SearchScene::found() {
    _score.addFind(TimeManager::getTime());
    if (_score.comboValue() > 1)
        dispatch(_score.comboValue() == 2 ? GameEvent::COMBO_SHOW : GameEvent::COMBO_RESET);
    _menu->hideGameInfo();
    dispatch(GameEvent::TEXT_LIST_CHANGED);
    if (isCompleted())
        sceneComplete();
}

// The flight stays in `_flights`, which makes `checkFlights` hold back the results until it has
// landed.
ParticleSystem& SearchScene::launch(DisplayObject* object, Point from, Point to, int particles, double timeStep) {
    ParticleSystem& flight = *_flights.emplace_back(make<ParticleSystem>(_effectsLayer, particles));
    flight.start(object, from, to, ParticleSystem::FLIGHT_TIME, timeStep);
    return flight;
}

void SearchScene::missed(double sinceLastTap) {
    if (_score.addMiss(sinceLastTap))
        playerBlocked();
}

void SearchScene::playerBlocked() {
    // The callback is empty because the pending call is itself the block: `eventTapScene` refuses
    // taps until it has run.
    _block = after(this, _rules.clickBlockSeconds, [] {});
    // While an earlier window is still alive, a further penalty only renews the block. It opens no
    // second window and so takes no further time.
    if (!_punishWindow)
        _punishLibrary.load(this, HOPunishWindow::LIBRARY, [this] { showPunishWindow(); });
}

void SearchScene::showPunishWindow() {
    const Ref<HOPunishWindow> window = make<HOPunishWindow>(stage().stageWidth(), stage().stageHeight());
    _punishWindow = window;
    queuePopup(window);
    subtractTime(Constants::HOFD_PUNISH_TIME);
}

void SearchScene::subtractTime(double seconds) {
    // Time is taken away by making the play look longer: 10 seconds more on the clock mean 10
    // fewer for the bonus, down to 0.
    _clock.addSeconds(seconds);
    _menu->stopHourglass();
    _menu->setBonusTime(_clock.wholeSeconds());
}

// The hint is charged as it sets out. It stays active until the particle system reports
// `FINISHED`, and meanwhile taps and further hints are refused.
void SearchScene::showHint() {
    if (_state != State::Playing || _hintIsActive)
        return;
    playEffect("hint", Constants::HINT_SOUND_LOOPS);
    _hintParticleSystem->start(getHintStartPoint(), getHintDestPoint());
    _score.addHint();
    setHintActive(true);
}

Point SearchScene::getHintStartPoint() const {
    // On a stage of 1000 by 800 with a menu 100 high, the start is at 900, 660. The point is
    // converted because the flight's coordinates belong to the game layer, not to the stage.
    return _gameLayer->globalToLocal(
        {HINT_START.x * stage().stageWidth(), stage().stageHeight() - HINT_START.y * _menu->getPanelHeight()});
}

void SearchScene::followHint(ParticleEvent& event) {
    _viewport.followPoint(event.particlePoint, _menu->getPanelHeight());
}

void SearchScene::setHintActive(bool active) {
    _hintIsActive = active;
    _menu->setEnableHintBtn(!active);
    // The bird disappears during the hint only where the rules let it fly along.
    _menu->setBirdVisible(!active || !_rules.birdLeavesWithHint);
}

void SearchScene::sceneComplete() {
    // Stopped before saving, so that the file and the results hold the same play time.
    _clock.pause();
    // Kept until the reward is paid, so that closing the game now only puts the results off to the next visit.
    saveGame();
    // From here on, regaining focus no longer restarts the clock.
    _state = State::Finished;
    _menu->stopHourglass();
    _menu->setEnableMenuBtn(false);
    _menu->setEnableHintBtn(false);
    awaitResults();
}

void SearchScene::awaitResults() {
    everyFrame(this, &SearchScene::checkFlights);
}

void SearchScene::checkFlights() {
    if (std::ranges::any_of(_flights, &ParticleSystem::isActive))
        return;
    // Cancelled before going on, so that the results are loaded once and not again on the next
    // frame.
    cancelCalls(this, &SearchScene::checkFlights);
    loadResults();
}

void SearchScene::loadResults() {
    SceneResult result = _score.result(_clock.wholeSeconds(), checkSceneAward());
    result.experience = checkSceneXpReward();
    // `result` is captured by value because this method has long returned when the window opens.
    prepareResults([this, result] { after(this, RESULTS_DELAY, [this, result] { openResults(result); }); });
}

} // namespace game
