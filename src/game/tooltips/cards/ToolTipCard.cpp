/*
 * Builds what the small tooltips share: background, two texts, an icon and the handling of taps. A
 * subclass calls buildCard first, because the text setters write into the fields that it creates
 * empty.
 */
#include "game/tooltips/cards/ToolTipCard.h"

#include "game/core/Core.h"
#include "game/tooltips/ToolTipManager.h"

namespace game {

namespace {

constexpr double NAME_Y = 17;
constexpr double NAME_ROOM = 172;
constexpr double HINT_ROOM = 180;

} // namespace

void ToolTipCard::buildCard(const Look& look) {
    addBackground(look.background);
    _tfName = addText(this, "", look.nameStyle, {centerX(), NAME_Y});
    _tfHint = addText(this, "", look.hintStyle, {centerX(), look.hintY});
}

void ToolTipCard::setInfoText(const std::string& name) {
    setFittedText(*_tfName, name, NAME_ROOM);
}

void ToolTipCard::setHintText(const std::string& hint) {
    setFittedText(*_tfHint, hint, HINT_ROOM);
}

Ref<Bitmap> ToolTipCard::addIcon(const std::string& name, const std::string& library, const Rect& box) {
    const Image picture = imageOf(name, library);
    if (!picture)
        return nullptr;
    const auto icon = add<Bitmap>(picture);
    // The smaller ratio keeps the proportions: a 94 by 47 picture in a 47 by 47 box is halved to
    // 47 by 23.5.
    icon->setScale(std::min(box.width / picture.width(), box.height / picture.height()));
    icon->setXY(box.right() - icon->width(), box.bottom() - icon->height());
    return icon;
}

void ToolTipCard::forwardTaps() {
    setTakesInput(true);
    // With the children out of the way, the card itself receives the tap wherever it lands.
    setChildrenTakeInput(false);
    addListener(PointerEvent::CLICK, this, &ToolTipCard::eventClicked);
}

void ToolTipCard::eventClicked() {
    // The manager's current owner goes first; the assigned object is the fallback.
    GameObjectSprite* owner = _toolTipManager->toolTipOwner();
    GameManager::clickAction(owner ? owner : assignedObject());
}

} // namespace game
