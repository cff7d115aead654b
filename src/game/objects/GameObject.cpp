/*
 * Gives things placed on the island their default behaviour: identity and footprint from a name,
 * ground checks, taps and the start of work. A tap enters objectSelected, which drops any pending
 * wait for the avatar; an unselected view just shows its tooltip, while a selected one may take an
 * action. When the avatar reports its destination, avatarArrived unregisters itself and
 * eventPlayerAction starts a progress bar if the energy suffices. Subclasses replace single steps
 * of this path. Taps and work read the view, so setParent has to come before them.
 */
#include "game/objects/GameObject.h"

#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/objects/Catalogue.h"
#include "game/objects/Home.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/tooltips/ToolTip.h"
#include "game/tooltips/ToolTipManager.h"

#include <stdexcept>

namespace game {

namespace {

/// The footprint that an ending such as "_7x8" names. The width is one digit.
GridPoint footprintOf(std::string_view name) {
    // The last 'x' counts only when it follows the last underscore, so a letter in an earlier word
    // is not taken for a size: "sb2_2_3x3" gives 3 by 3, but "box_a" gives 1 by 1.
    const std::size_t cross = name.rfind('x');
    const std::size_t underscore = name.rfind('_');
    if (cross == std::string_view::npos || (underscore != std::string_view::npos && cross < underscore))
        return {1, 1};
    // Both sides are raised to at least 1, so an ending such as "_0x2" still covers 1 by 2
    // squares.
    return {std::max(1, Catalogue::digitAt(name, cross - 1)), std::max(1, parseInt(name.substr(cross + 1)))};
}

} // namespace

GameObject::GameObject(std::string name, int x, int y, std::string type, std::string groundType)
    : _gameScene(currentIsland()) {
    // selectOrConfirm and eventPlayerAction use the scene without testing it, so an object cannot
    // be made before the island exists.
    if (!_gameScene)
        throw std::logic_error("gameScene needs to be created before creating gameObject");
    setParams(std::move(name), x, y, std::move(type), std::move(groundType));
}

void GameObject::setParams(std::string name, int x, int y, std::string type, std::string groundType) {
    const GridPoint size = footprintOf(name);
    _sizeX = size.i;
    _sizeY = size.j;
    // Copied here because the next line moves the name away. Both names start out equal;
    // setGraphicsName can later change the picture's alone.
    _graphicsName = name;
    _objectName = std::move(name);
    _xPos = x;
    _yPos = y;
    // The drawing position starts again from the given offset, which discards an earlier
    // setCurrentBitmapPos.
    _currentBitmapPos = Point(x, y);
    _type = std::move(type);
    _groundType = std::move(groundType);
}

void GameObject::becomeCatalogueRow(const std::string& name) {
    const Xml row = Catalogue::objectRow(name);
    // An unknown name is logged and leaves the object exactly as it was.
    if (!row) {
        log::fault("no catalogue row \"{}\"", name);
        return;
    }
    setParams(name, row.intAttr("x"), row.intAttr("y"), row.attr("type"), row.attr("gType"));
}

void GameObject::setParent(GameObjectSprite* view) {
    _parent = view;
}

GameObjectSprite* GameObject::partnerView() const {
    // With the base activateActionObject both pointers are the same, so there is no partner. A
    // class that sets a separate control view gets that view here.
    return controlObject() == parent() ? nullptr : controlObject();
}

void GameObject::setUpgrading(bool upgrading) {
    _upgrading = upgrading;
    // Setting the flag leaves the price alone, so flag and price of an upgrade may be set in
    // either order.
    if (!upgrading)
        _upgradePrice.clear();
}

void GameObject::initState(IsometricSquare*) {}

void GameObject::activateActionObject() {
    _controlObject = _parent;
}

bool GameObject::checkTypeMatching(const std::vector<GameObject*>& grounds) const {
    const auto count = [&](std::string_view kind) {
        return std::ranges::count_if(grounds, [&](const GameObject* ground) { return ground->groundType() == kind; });
    };
    // Needs at least one shoreline piece, and the rest must be the other kind. For water, one
    // shore and two water pieces pass (1 + 2 = 3), three water pieces fail for want of shore, and
    // shore, water and ground fail because 2 is not 3.
    const auto shoreAnd = [&](std::string_view other) {
        const auto shore = count(Constants::SHORELINE);
        return shore > 0 && shore + count(other) == std::ssize(grounds);
    };

    if (_groundType == Constants::WATER_SHORELINE)
        return shoreAnd(Constants::WATER);
    if (_groundType == Constants::GROUND_SHORELINE)
        return shoreAnd(Constants::GROUND);
    // A plain kind must fill the whole footprint. An empty list passes here, as 0 equals 0,
    // whereas the mixed kinds above refuse it.
    if (_groundType == Constants::GROUND || _groundType == Constants::SHORELINE || _groundType == Constants::WATER)
        return count(_groundType) == std::ssize(grounds);
    return true;
}

bool GameObject::objectSelected(bool isBuilding) {
    // A new tap ends an earlier wait for the avatar, even if the tap then queues nothing.
    removeActionListener();
    if (_parent->selectionLimit() == NEVER_SELECTABLE || isBuilding)
        return false;
    return selectOrConfirm();
}

bool GameObject::selectOrConfirm() {
    GameObjectSprite* view = parent();
    if (!view->isSelected()) {
        _gameScene->toolTipManager()->showToolTip(this);
        return false;
    }
    if (!view->selectable())
        return false;
    // The state is asked at the confirming tap, as it may have changed since the first one. An
    // object that refuses loses its selection.
    if (!selectedBehaviour()) {
        view->removeSelection();
        return false;
    }
    // One less than the view's entries in the queue, so -1 while nothing is queued yet.
    view->setSelection(queuedEntries() - 1);
    return true;
}

bool GameObject::selectedBehaviour() {
    return true;
}

int GameObject::countSelectionLimit() const {
    return queuedEntries();
}

void GameObject::addActionListener() {
    if (PlayerObject* avatar = home::avatar())
        avatar->addListener(GameEvent::DESTINATION_REACHED, this, &GameObject::avatarArrived);
}

void GameObject::removeActionListener() {
    if (PlayerObject* avatar = home::avatar())
        avatar->removeListener(GameEvent::DESTINATION_REACHED, this, &GameObject::avatarArrived);
}

void GameObject::avatarArrived() {
    // The listener sits on the avatar, which goes on to walk elsewhere. Removing it first keeps
    // later arrivals from starting work here.
    removeActionListener();
    eventPlayerAction();
}

void GameObject::eventPlayerAction() {
    // The energy is only tested at this point. GameResource, for one, pays it in harvest, after
    // the bar has ended.
    if (checkEnergy())
        _gameScene->addProgressBar(parent());
}

bool GameObject::checkEnergy() const {
    // The cost goes in as a negative change: energy() is 1, so the player is asked about -1, the
    // same value that payEnergy applies.
    if (currentPlayer()->checkEnergy(-energy()))
        return true;
    GameManager::breakActionsQueue(parent());
    return false;
}

void GameObject::payEnergy() const {
    currentPlayer()->updateEnergy(-energy());
}

Ref<ToolTip> GameObject::generateToolTip() {
    return nullptr;
}

Ref<ProgressBar> GameObject::generateProgressBar(const Image&, const Image&) {
    return nullptr;
}

Ref<Sprite> GameObject::generateResourcesLeftValueAsSprite(const Rect&) {
    return nullptr;
}

Ref<ProgressBar> GameObject::workBar(const Image& skin, const Image& background, double milliseconds,
                                     std::string_view avatarAction) const {
    constexpr int STEPS = 200;
    constexpr Point FRAME{90, 13};
    constexpr Point FILL{88, 9};

    const auto fill = make<ProgressBarSkin>(FILL.x, FILL.y, false, skin);
    // The duration comes in milliseconds and goes on in seconds, so 2500 becomes 2.5.
    auto bar = make<ProgressBar>(0, STEPS, FRAME.x, FRAME.y, fill, background, 0, milliseconds / 1000, parent());
    // Setting the avatar to work also yields the text for the bar, so an avatar must be on the
    // island by now.
    bar->addTextArea(home::avatar()->action(avatarAction));
    return bar;
}

Price GameObject::getPrice(int kind, double valueMultiple) const {
    return Catalogue::price(priceName(kind), valueMultiple);
}

std::string GameObject::priceName(int kind) const {
    // Only the current price stands in the object's own row. The unlock and upgrade prices both
    // come from the row of the next level, and any other kind reads as an upgrade.
    if (kind == Constants::PRICE_CURRENT)
        return marketRow().attr("price");
    return upgradeRow().attr(kind == Constants::PRICE_UNLOCK ? "unlockPrice" : "price");
}

Xml GameObject::marketTable() const {
    return Catalogue::instance().buildings;
}

Xml GameObject::marketRow() const {
    // Goes through the virtual marketTable, so a subclass that overrides the table redirects this
    // row, upgradeRow and the prices together.
    return marketTable().find("asset", "id", _objectName);
}

Xml GameObject::upgradeRow() const {
    const std::string next = marketRow().attr("upgradeId");
    // An empty upgradeId marks the top level and must not be searched for as if it were an id.
    return next.empty() ? Xml() : marketTable().find("asset", "id", next);
}

std::string GameObject::displayName() const {
    return textOf(_objectName);
}

IsometricSquare* GameObject::square() const {
    return _parent ? _parent->sector() : nullptr;
}

int GameObject::queuedEntries() const {
    const ClickAction* clicks = _gameScene ? _gameScene->clikcAction() : nullptr;
    // Without a scene, a click action or a view the object counts as not queued.
    return clicks && _parent ? clicks->objectInQueue(_parent) : 0;
}

} // namespace game
