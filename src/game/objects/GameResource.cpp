/*
 * Runs a tree, stone or plant from its first number of units to its removal from the grid. The
 * constructor draws the units, and initState then either replaces them with the number saved on
 * the square or saves the drawn one. When a work bar ends, actionComplete pays the energy, takes
 * units according to the tool's damage and drops the yield; taking the last unit also lowers the
 * island's count and frees the square. The counts sit in one shared Census, which the constructor
 * does not raise, so that is left to the code that places resources.
 */
#include "game/objects/GameResource.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/Catalogue.h"
#include "game/objects/Home.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/DigitRow.h"
#include "game/objects/views/DropManager.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/quests/Award.h"
#include "game/quests/TaskEvents.h"
#include "game/tooltips/cards/ToolTipResources.h"

namespace game {

namespace {

constexpr double EFFECT_OFFSET_Y = 50;
constexpr double DIGIT_SCALE = 0.8;

/// How one kind of resource is worked.
struct Kind {
    // Serves both for using the tool and for forecasting its damage, so the two always speak of
    // the same tool.
    int toolSlot;
    const char* hint;
    const char* icon;
    const char* effect;
    const char* avatarAction;
    double duration;
};

Kind kindOf(std::string_view type) {
    using namespace Constants;
    if (type == TREES)
        return {0, "chop", "i_resource_4", "choppingEffect", PA_CHOPPING, CUTTING_TREE_DURATION};
    if (type == PLANTS)
        return {2, "cut", "i_resource_7", "cuttingEffect", PA_CUTTING, MINING_STONE_DURATION};
    // The fallback for every other code, so BIG_STONES is described as a stone as well.
    return {1, "mine", "i_resource_3", "miningEffect", PA_MINING, MINING_STONE_DURATION};
}

int randomBetween(int lowest, int highest) {
    // Both ends are included: for 3 and 9, randomBelow(7) adds 0 to 6.
    return lowest + randomBelow(highest - lowest + 1);
}

int drawUnits(const std::string& size, bool stone) {
    // "0" leaves the number to chance, 3 to 9 for a stone and 1 to 4 otherwise. "2-5" draws from 2
    // to 5, and a single number such as "4" is taken as it is.
    if (size == "0")
        return stone ? randomBetween(3, 9) : randomBetween(1, 4);
    const std::vector<std::string> range = split(size, "-");
    return range.size() > 1 ? randomBetween(parseInt(range[0]), parseInt(range[1])) : parseInt(size);
}

struct Census {
    int trees = 0;
    int stones = 0;
    int plants = 0;
};

} // namespace

GameResource::GameResource(std::string name, int x, int y, std::string type, std::string groundType)
    : GameObject(std::move(name), x, y, std::move(type), std::move(groundType)) {
    const bool stone = _type == Constants::STONES;
    setUnits(drawUnits(typeXML().find("asset", "id", objectName()).attr("size"), stone));
    // Changed last, after the units were drawn as for a stone. From here on updateResourcesCount
    // passes over the object, since BIG_STONES is none of its three codes.
    if (stone && sizeX() * sizeY() > Constants::STONES_MAX_SIZE)
        _type = Constants::BIG_STONES;
}

Xml GameResource::prepareXML(const Xml& document) {
    return Catalogue::keepFirst(Catalogue::instance().resources, document);
}

Xml GameResource::typeXML() {
    return Catalogue::instance().resources;
}

int& GameResource::treesNumber() {
    return service<Census>().trees;
}

int& GameResource::stonesNumber() {
    return service<Census>().stones;
}

int& GameResource::plantsNumber() {
    return service<Census>().plants;
}

void GameResource::updateResourcesCount(std::string_view type, int change) {
    const auto apply = [change](int& count) { count = std::max(0, count + change); };
    if (type == Constants::TREES)
        apply(treesNumber());
    else if (type == Constants::STONES)
        apply(stonesNumber());
    else if (type == Constants::PLANTS)
        apply(plantsNumber());
}

void GameResource::initState(IsometricSquare* square) {
    // State 0 means that nothing was saved. The drawn number is then written to the square and its
    // map row, so that the next load does not draw again. A saved 3 over a drawn 5 sets both the
    // units left and the maximum to 3.
    if (square->state() != 0) {
        setUnits(square->state());
        return;
    }
    square->setState(_resourcesLeft);
    square->xmlData().set("state", _resourcesLeft);
}

int GameResource::updateResources(int units) {
    // A damage of 5 on 3 units takes 3 and leaves 0, so the units never go negative.
    const int taken = std::min(units, _resourcesLeft);
    _resourcesLeft -= taken;
    square()->xmlData().set("state", _resourcesLeft);
    return taken;
}

bool GameResource::selectedBehaviour() {
    return _resourcesLeft > 0;
}

int GameResource::countSelectionLimit() const {
    // At least one unit is reckoned for each queued action, even if the tool reports no damage.
    // With 10 units, damage 3 and 2 entries the result is 10 - 6 = 4. With 4 entries 10 - 12 would
    // be -2, the value of NEVER_SELECTABLE, which is why the result is held at 0.
    const int damage = std::max(1, currentPlayer()->getUsedItemDamage(kindOf(_type).toolSlot));
    return std::max(0, _resourcesLeft - queuedEntries() * damage);
}

Ref<ToolTip> GameResource::generateToolTip() {
    const Kind kind = kindOf(_type);
    const auto toolTip = make<ToolTipResources>(parent());
    toolTip->setInfoText(displayName());
    toolTip->setHintText(textOf(kind.hint));
    toolTip->setIco(kind.icon, "gui");
    return toolTip;
}

Ref<ProgressBar> GameResource::generateProgressBar(const Image& skin, const Image& background) {
    const Kind kind = kindOf(_type);
    // The units are tested first, so the tool is not used on an exhausted resource.
    if (_resourcesLeft == 0 || !currentPlayer()->useItem(kind.toolSlot))
        return nullptr;
    parent()->playEffect(kind.effect, 2, EFFECT_OFFSET_Y);
    return workBar(skin, background, kind.duration, kind.avatarAction);
}

Ref<Sprite> GameResource::generateResourcesLeftValueAsSprite(const Rect& fitIn) {
    const auto holder = make<Sprite>();
    const auto digits = holder->add<DigitRow>(_resourcesLeft);
    digits->setScale(DIGIT_SCALE);
    // The digits begin at the middle of the bar and rise above its top edge by a quarter of their
    // height: 20 high gives -5.
    digits->setXY(fitIn.width / 2, -digits->height() / 4);
    return holder;
}

void GameResource::actionComplete() {
    if (_resourcesLeft == 0)
        return;
    // Read before the harvest and used after it, so the yield is chosen by the tool that did the
    // work.
    const std::string action = currentPlayer()->currentItem();
    const int units = harvest();
    // True only for the action that took the last unit, because the test above has turned away
    // resources that were already empty. The count therefore falls once.
    if (_resourcesLeft == 0) {
        updateResourcesCount(_type, -1);
        leaveGrid();
    }
    throwYield(action, units);
}

int GameResource::harvest() {
    payEnergy();
    // Answers with the units really taken and not the damage, so the last action yields just the
    // remainder.
    return updateResources(currentPlayer()->getItemDamage());
}

void GameResource::leaveGrid() {
    // Fetched once at the start, because square() asks the view for its sector and the view is
    // taken off the square below.
    IsometricSquare* anchor = square();
    anchor->xmlData().set("fg", "");
    anchor->removeVirtualChild();
    home::avatar()->setLastSquare(nullptr);
    _gameScene->update();
    // Quest tasks are told twice, once by type code and once by the object's own name, as they may
    // ask for either.
    _gameScene->inform(1, _type, {TaskEvents::OBJECT_EVENT});
    _gameScene->inform(1, objectName(), {TaskEvents::GROUP_RESOURCES});
}

void GameResource::throwYield(const std::string& action, int units) {
    DropManager::dropRewards(parent(), _gameScene->selectAwardGroup(action, units));
}

} // namespace game
