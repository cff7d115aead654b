/*
 * Gathers smaller services of the scene: looking up awards, collecting drops, showing floating
 * texts, feeding houses and keeping the special items. A special item stays in _specialItems from
 * addSpecialItem until deleteSpecialItem, which also ends a visit to it that is still at the head
 * of the click queue.
 */
#include "game/island/GameScene.h"

#include "game/core/Shortcuts.h"
#include "game/island/ClickAction.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/buildings/GameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/views/Drop.h"
#include "game/objects/views/FloatingText.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
#include "game/quests/Award.h"
#include "game/quests/GameplayManager.h"
#include "game/tooltips/ToolTipManager.h"

namespace game {

std::vector<Award> GameScene::selectAwardGroup(std::string_view action, int repeat) const {
    const std::string group = dataFile("Actions.xml").find("action", "name", action).attr("awardType");
    std::vector<Award> awards;
    // The group is looked up anew in each round and the results are appended, so a repeat of 3
    // joins three lists and a repeat of 0 gives none.
    for (int round = 0; round < repeat; ++round)
        std::ranges::move(findAwards(group), std::back_inserter(awards));
    log::debug(3, "{} awards for \"{}\"", awards.size(), action);
    return awards;
}

// A negative position asks for the whole group. Otherwise the result holds one award at most: of
// three awards, position 2 gives the last and position 3 an empty list.
std::vector<Award> GameScene::findAwards(std::string_view group, int position) const {
    std::vector<Award> awards = Award::fromGroup(group);
    if (position < 0)
        return awards;
    if (position < std::ssize(awards))
        return {awards[position]};
    return {};
}

// Takes the first child again and again instead of walking the layer. The loop relies on each tap
// taking its drop off the layer, and ends when the first child is not a drop or there is no layer.
void GameScene::collectAllDrops() {
    // Paying one drop can throw others, or collect them.
    while (Drop* drop = _dropLayer ? as<Drop>(_dropLayer->childAt(0)) : nullptr)
        drop->eventTapDrop();
}

void GameScene::addFloatingText(GameObjectSprite* view, const std::string& text, const std::string& style) {
    const auto floating = getLayerByKey("floatingTexts")->add<FloatingText>();
    const Bitmap& picture = *view->contentBitmap();
    // The text starts at the top middle of the picture: a square at (400, 300) with a picture 100
    // wide at (-50, -80) gives (400, 220). The view must therefore stand on a square.
    floating->setXY(view->sector()->worldPosition() + picture.xy() + Point{picture.width() / 2, 0});
    floating->addListener(GameEvent::NO_FLOATING_TEXTS, this, &GameScene::eventStopFloating);
    floating->addText(text, style);
}

void GameScene::eventStopFloating(Event& event) {
    event.target()->destroy();
}

void GameScene::feedAllResidential() {
    for (const Xml& entry : SaveManager::inventor()->objects().child("residential").children()) {
        // A saved entry yields only a square; if no GameBuilding stands there, the entry is
        // skipped.
        auto* house = as<GameBuilding>(getObject(InventorBuffor::squareOf(entry)));
        if (!house || !house->feedAction()->isHungry())
            continue;
        house->startFeedAction(house->feedTime());
        _toolTipManager->removeToolTip(house->parent(), Constants::TT_FEED_TYPE);
    }
}

void GameScene::addSpecialItem(GameObjectSprite* view) {
    _specialItems.emplace_back(view);
}

// An index of -1 means the last item: with three items it becomes 2. With none it stays -1 and
// gives null, as does any index out of range.
GameObjectSprite* GameScene::getSpecialItem(int index) const {
    if (index == -1)
        index = activeSpecialItems() - 1;
    return index >= 0 && index < activeSpecialItems() ? _specialItems[index].get() : nullptr;
}

void GameScene::deleteSpecialItem(GameObjectSprite* view) {
    // Copied now, because the report at the end comes after the view has been destroyed.
    const std::string name = view->gameObject()->objectName();
    // The visit may have been broken off while the item's message was open, and the head be another's by now.
    const bool visited = _clickAction->head() == view;
    _toolTipManager->removeToolTip(view);
    if (view->sector())
        view->sector()->removeVirtualChild();
    if (visited)
        onProgressComplete();

    std::erase_if(_specialItems, [&](const auto& item) { return item == view; });
    view->destroy();
    update();
    GameplayManager::report(Constants::ACTION_SPECIAL_ITEM_FINISH, name);
}

} // namespace game
