/*
 * Puts the menu, the flights and the lens around the hidden-object rules. The menu's magnifier
 * event toggles the lens, and while it is on, drags move it and taps are tested against the
 * objects' bounds. While it is off, or in a scene without one, both go to the base scene. An
 * accepted find sends the object itself flying to the bottom of the screen.
 */
#include "game/adventure/hidden/HOIsland.h"

#include "game/adventure/hidden/HOMenu.h"
#include "game/adventure/hidden/Magnifier.h"
#include "game/core/GameEvent.h"

namespace game {
namespace {

constexpr Point NAME_LIST{Constants::DEFAULT_WIDTH / 2.0, Constants::DEFAULT_HEIGHT};
constexpr double FLIGHT_STEP = 0.01;
constexpr double RESULTS_LOAD_DELAY = 0.5;

} // namespace

HOIsland::HOIsland(int mapId, int sceneId, bool masking, const SearchRules& rules)
    : HOScene(mapId, sceneId, rules), _masking(masking) {}

void HOIsland::dismantle() {
    HOScene::dismantle();
    _magnifier.destroyAndReset();
}

Ref<SceneMenu> HOIsland::createMenu() {
    const Ref<HOMenu> menu = make<HOMenu>(_masking);
    menu->addListener(GameEvent::MAGNIFIER, this, &HOIsland::changeMaskingMode);
    _names = menu;
    return menu;
}

void HOIsland::refreshMenu() {
    _names->setTextList(itemNames());
}

bool HOIsland::createItems(const Xml& data) {
    // The mask comes first; if it cannot be made, no objects are created and the call fails.
    return (!_masking || createMask(data.child("mask").children("asset"))) && HOScene::createItems(data);
}

bool HOIsland::createMask(const std::vector<Xml>& assets) {
    std::array<Ref<Bitmap>, 3> pictures;
    // Three pictures are required, and further ones are ignored.
    if (assets.size() < pictures.size())
        return false;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = _library.bitmap(assets[i].attr("name"), {assets[i].realAttr("x"), assets[i].realAttr("y")});
    _magnifier = make<Magnifier>(*_gameLayer, *_objectLayer, pictures);
    return true;
}

bool HOIsland::maskingMode() const {
    return _magnifier && _magnifier->isOn();
}

void HOIsland::changeMaskingMode() {
    if (_magnifier)
        _magnifier->setOn(!_magnifier->isOn());
}

void HOIsland::dragBy(Point offset) {
    if (maskingMode())
        _magnifier->moveMask(_gameLayer->pointer());
    else
        HOScene::dragBy(offset);
}

DisplayObject* HOIsland::tappedObject(PointerEvent& click) {
    if (!maskingMode())
        return HOScene::tappedObject(click);
    const Point point = _gameLayer->globalToLocal(click.stagePoint);
    // The lens jumps to the tap first, so that the spot tested lies under it.
    _magnifier->moveMask(point);
    // May return an object whose group is still waiting; clickedItem then refuses it.
    return checkMaskedItemCollision(point);
}

bool HOIsland::clickedItem(DisplayObject* target) {
    if (!HOScene::clickedItem(target))
        return false;
    launch(target, target->xy(), NAME_LIST, Constants::HOFD_PARTICLES, FLIGHT_STEP);
    return true;
}

void HOIsland::awaitResults() {
    after(this, RESULTS_LOAD_DELAY, &HOIsland::loadResults);
}

} // namespace game
