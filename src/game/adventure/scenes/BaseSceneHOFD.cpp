/*
 * Builds the layers of a picture scene and turns pointer and zoom events into movement of the
 * picture. A press starts `eventTouchMove`, which then looks at the pointer on every refresh until
 * the release or the start of a zoom cancels it. The three stored points let the code move the
 * picture step by step and still tell afterwards whether the whole gesture was a tap.
 */
#include "game/adventure/scenes/BaseSceneHOFD.h"

#include "game/adventure/scenes/SceneTable.h"
#include "game/core/Core.h"

namespace game {

BaseSceneHOFD::BaseSceneHOFD(int mapId, int sceneId) : BaseScene(mapId, sceneId, Constants::HOFD_GAME_TYPE) {}

void BaseSceneHOFD::setUp() {
    GameManager::setCurrentHOFDScene(this);
}

std::string BaseSceneHOFD::swfLibName() const {
    return SceneTable::libraryName(gameType(), mapId(), sceneId());
}

void BaseSceneHOFD::create(bool) {
    _gameLayer = make<Sprite>();
    _objectLayer = _gameLayer->add<Sprite>();
    _effectsLayer = _gameLayer->add<Sprite>();
    _effectsLayer->ignoreInput();
    _menuLayer = make<Sprite>();
    _menuLayer->setTakesInput(false);
}

void BaseSceneHOFD::showLayers() {
    _viewport = Viewport(*_gameLayer, stage().stageWidth(), stage().stageHeight());
    addChild(_gameLayer);
    addChild(_menuLayer);
}

void BaseSceneHOFD::activate() {
    _gameLayer->addListener(PointerEvent::CLICK, this, &BaseSceneHOFD::eventTapScene);
    _gameLayer->addListener(PointerEvent::PRESS, this, &BaseSceneHOFD::eventTouchBegin);
    // Heard on the stage, so that a drag let go over the menu ends as well.
    stage().addListener(PointerEvent::RELEASE, this, &BaseSceneHOFD::eventTouchEnd, {.capture = true});
    stage().addListener(ZoomEvent::ZOOM, this, &BaseSceneHOFD::eventZoom);
    Main::instance().addListener(GameEvent::FOCUS_LOST, this, &BaseSceneHOFD::eventLostFocus);
    Main::instance().addListener(GameEvent::FOCUS_REGAIN, this, &BaseSceneHOFD::eventGainFocus);
}

void BaseSceneHOFD::deactivate() {
    // The layer is null when the scene is taken down before `create` has run.
    if (_gameLayer)
        _gameLayer->removeListeners(this);
    stage().removeListeners(this);
    Main::instance().removeListeners(this);
    cancelCalls(this, &BaseSceneHOFD::eventTouchMove);
}

void BaseSceneHOFD::dismantle() {
    // The base goes first because its `saveGame` and `deactivate` calls may still need the layers
    // destroyed below.
    BaseScene::dismantle();
    for (Ref<Sprite>* layer : {&_objectLayer, &_effectsLayer, &_gameLayer, &_menuLayer})
        layer->destroyAndReset();
    _viewport = {};
    _hintIsActive = _movingScene = _zooming = false;
}

bool BaseSceneHOFD::isTap() const {
    // Measures from the press to the last look, not from the last step, and the release leaves
    // both points alone, so the answer still holds when the click arrives. A picture that cannot
    // move has no drags, so any distance counts as a tap there.
    return !_zooming && !(_viewport.movable() && distance(_ptDst, _ptStartSrc) > Constants::HOFD_CLICK_OFFSET);
}

void BaseSceneHOFD::dragBy(Point offset) {
    if (!_viewport.movable())
        return;
    // A tween still running on the layer would pull against the finger.
    killTweens(_gameLayer);
    _gameLayer->moveBy(offset.x, offset.y);
}

void BaseSceneHOFD::eventTouchBegin(PointerEvent& press) {
    _ptStartSrc = _ptSrc = _ptDst = press.stagePoint;
    if (!_zooming)
        everyRefresh(this, &BaseSceneHOFD::eventTouchMove);
}

void BaseSceneHOFD::eventTouchMove() {
    if (holdsStill())
        return;
    _ptDst = stage().pointerPosition();
    // Once past the threshold the drag stays a drag, so later small steps move the picture too.
    _movingScene = _movingScene || distance(_ptDst, _ptSrc) > Constants::HOFD_CLICK_OFFSET;
    if (!_movingScene)
        return;
    // Moves by whole pixels and carries the rest over: from 100 to 110.7 the offset is 10,
    // `_ptSrc` becomes 110, and the 0.7 counts towards the next step.
    const Point offset{std::trunc(_ptDst.x - _ptSrc.x), std::trunc(_ptDst.y - _ptSrc.y)};
    _ptSrc = _ptSrc + offset;
    dragBy(offset);
}

void BaseSceneHOFD::eventTouchEnd() {
    cancelCalls(this, &BaseSceneHOFD::eventTouchMove);
    if (std::exchange(_movingScene, false) && !_zooming)
        _viewport.smoothPositionCorrection();
}

void BaseSceneHOFD::eventZoom(ZoomEvent& step) {
    // Set ahead of the early return, so that an End always clears it. At Begin it is already true
    // when `eventTouchEnd` runs, which therefore stops the drag without starting a position
    // correction in the middle of the zoom.
    _zooming = step.phase != ZoomEvent::Phase::End && _viewport.movable() && !holdsStill();
    if (!_viewport.movable() || holdsStill())
        return;
    switch (step.phase) {
    case ZoomEvent::Phase::Begin: eventTouchEnd(); break;
    case ZoomEvent::Phase::Update: _viewport.zoom(step); break;
    case ZoomEvent::Phase::End: _viewport.smoothPositionCorrection(); break;
    }
}

} // namespace game
