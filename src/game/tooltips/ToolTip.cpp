/*
 * Gives the signs over island objects their shared life cycle and layout helpers. Construction
 * takes the scene and its manager from the current island, and set-up runs `create`, where a
 * subclass builds its parts. When its time runs out, the tooltip makes the manager let go of it,
 * brings back the object's bubble and destroys itself.
 */
#include "game/tooltips/ToolTip.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/tooltips/ToolTipManager.h"

#include <stdexcept>

namespace game {

ToolTip::ToolTip(GameObjectSprite* assignedObject)
    : _gameScene(currentIsland()), _toolTipManager(_gameScene ? _gameScene->toolTipManager() : nullptr),
      _assignedObject(assignedObject) {
    setTakesInput(false);
}

void ToolTip::create() {
    if (!_toolTipManager)
        throw std::logic_error("tooltipManager needs to be created before creating new tooltip");
}

void ToolTip::onDestroy() {
    TimerManager::timerManager().removeElementByObject(this);
    // Ends the timers and slides of the parts now, rather than whenever they are freed.
    for (DisplayObject* child : children())
        child->destroy();
    Sprite::onDestroy();
}

void ToolTip::setAssignedObject(GameObjectSprite* view) {
    _assignedObject = view;
}

void ToolTip::addToParent(Sprite* parent) {
    parent->addChild(this);
}

void ToolTip::onTimerEvent(int) {
    // A tooltip that is no longer the manager's current one ignores the event.
    if (!_toolTipManager || _toolTipManager->toolTip() != this)
        return;
    // This makes the manager forget the owner, so the next call reads the object from the tooltip
    // itself.
    _toolTipManager->removeToolTipTimer();
    _toolTipManager->showInfoToolTip(assignedObject());
    destroy();
}

void ToolTip::addBackground(const std::string& name) {
    const Ref<Bitmap> background = addPicture(name);
    _foot = {background->width() / 2, background->height()};
}

void ToolTip::addCenteredPicture(const std::string& name, double top) {
    const Ref<Bitmap> picture = addPicture(name);
    picture->setXY(centerX() - picture->width() / 2, top);
}

void ToolTip::setFittedText(GameTextSprite& sprite, const std::string& text, double room) {
    // Undoes the shrinking for an earlier, longer text, which would otherwise carry over to a
    // short one.
    sprite.setScale(1);
    sprite.changeText(text);
    sprite.shrinkToFit(room);
}

Ref<Bitmap> ToolTip::addPicture(const std::string& name, Point at) {
    return addBitmap(this, name, "gui", at);
}

void ToolTip::fitInto(DisplayObject& picture, const Rect& box) {
    picture.setScale(1);
    // A 200 by 100 picture in a 100 by 80 box is scaled by min(0.5, 0.8) = 0.5.
    if (picture.width() > box.width || picture.height() > box.height)
        picture.setScale(std::min(box.width / picture.width(), box.height / picture.height()));
    picture.setXY(box.center() - Point{picture.width(), picture.height()} * 0.5);
}

} // namespace game
