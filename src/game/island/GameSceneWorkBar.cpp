/*
 * Runs the bar that times the work on an object. addProgressBar gets it from the object; once it
 * is full, the object completes its action and the click queue moves on. breakProgressBarAction
 * takes the bar down without completing anything. There is one bar at a time, and the worked view
 * is known only through it, so it has to be read before the bar is removed.
 */
#include "game/island/GameScene.h"

#include "game/core/Core.h"
#include "game/core/widgets/ProgressBarSkin.h"
#include "game/hud/HUD.h"
#include "game/island/ClickAction.h"
#include "game/objects/countdowns/WorkAction.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"

namespace game {

namespace {

constexpr char BAR_LIBRARY[] = "progress_bar_skins";
constexpr Point SKIN_INSET{1, 1};

// Centres the bar over the picture: a view at (200, 300) with a picture at x -50, 100 wide and 80
// high, and a bar 60 wide, gives (170, 220).
Point placeAbove(const GameObjectSprite& view, double barWidth) {
    const Bitmap& picture = *view.contentBitmap();
    return view.xy() + Point{picture.x() + (picture.width() - barWidth) / 2, -picture.height()};
}

} // namespace

void GameScene::addProgressBar(GameObjectSprite* view) {
    if (!view || _workBar)
        return;
    ClickAction::setIsAction(true);
    const Ref<ProgressBar> bar =
        view->gameObject()->generateProgressBar(imageOf("progBlue", BAR_LIBRARY), imageOf("barBg", BAR_LIBRARY));
    // Without a bar there is nothing to wait for, so the queue moves on at once, and
    // actionComplete is not called from here.
    if (!bar) {
        onProgressComplete();
        return;
    }

    _workBar = bar;
    bar->bar()->setXY(SKIN_INSET);
    bar->ignoreInput();
    _toolTipLayer->addChild(bar);
    // Placed before the next step, which builds the resource display from the bar's bounds in its
    // parent.
    updateProgressBarPos();
    bar->addChild(view->gameObject()->generateResourcesLeftValueAsSprite(bar->boundsInParent()));
    bar->addListener(ProgressEvent::MAX_REACHED, this, &GameScene::eventWorkBarFull);
    // Started last, so that the listener is in place by the time the bar fills.
    bar->moveBarPer(100);
}

GameObjectSprite* GameScene::workedView() const {
    return _workBar ? as<GameObjectSprite>(_workBar->obj()) : nullptr;
}

void GameScene::updateProgressBarPos() {
    const GameObjectSprite* view = workedView();
    if (!view)
        return;
    const double barWidth = _workBar->bar()->width();
    // For both views the shipyard's work status decides: not working puts the bar at the middle of
    // the shipyard's picture, finished puts it above the ship, and any other status above the
    // worked view.
    if (view == _shipyardObject || view == _shipObject) {
        const int status = as<GameShipyardObject>(_shipyardObject->gameObject())->workAction()->status();
        if (status == Constants::WS_NOT_WORKING) {
            // Its picture is too large, and too far from its reference square, to carry the bar on top.
            const Point middle = _shipyardObject->xy() + _shipyardObject->contentBitmap()->boundsInParent().center();
            _workBar->setXY(middle - Point{barWidth / 2, 0});
            return;
        }
        if (status == Constants::WS_FINISHED)
            view = _shipObject;
    }
    _workBar->setXY(placeAbove(*view, barWidth));
    if (const HUD* hud = currentHud()) {
        // Over a tall object it would be lost behind the top panel.
        const Rect box = _workBar->globalBounds();
        // The bar moves in scene units, so the stage distance is divided by the zoom: 30 at a zoom
        // of 1.5 lowers it by 20, though not past the view's own y.
        const double hidden = (hud->clearBandFor(box).y - box.y) / zoomValue();
        _workBar->moveBy(0, std::clamp(view->y() - _workBar->y(), 0.0, hidden));
    }
}

void GameScene::eventWorkBarFull() {
    GameObjectSprite* view = workedView();
    removeWorkBar();
    if (view) {
        view->gameObject()->actionComplete();
        view->removeAnimation();
    }
    onProgressComplete();
}

void GameScene::onProgressComplete() {
    _clickAction->removeFromActionsQueue();
    _clickAction->clickNextQueueElement();
}

// Unlike a full bar, this neither completes the object's action nor clicks the next element.
// Without a bar it just clears the action flag.
void GameScene::breakProgressBarAction() {
    if (_workBar) {
        GameObjectSprite* view = workedView();
        removeWorkBar();
        _clickAction->removeFromActionsQueue();
        // The null test matters: a missing view would otherwise equal a missing ship.
        if (view && view == _shipObject) {
            _shipObject->setSelectable(1);
            _shipyardObject->setSelectable(1);
        }
        if (view)
            view->removeAnimation();
    }
    ClickAction::setIsAction(false);
}

void GameScene::removeWorkBar() {
    // A bar that is taken down completes its move and says so.
    if (_workBar)
        _workBar->removeListeners(this);
    _workBar.destroyAndReset();
}

} // namespace game
