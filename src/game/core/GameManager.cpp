/*
 * Passes requests on to the game, the HUD, the panels, the display layers and the island, looking
 * them up anew on each call. What it keeps here itself is the loading overlay, a dimmer and a
 * loader that are made and removed as a pair, and the registered market and inventory windows. It
 * also does the display chores of emptying nested containers and fitting an object into a box.
 */
#include "game/core/GameManager.h"

#include "game/core/Core.h"
#include "game/core/GameLoader.h"
#include "game/hud/HUD.h"
#include "game/hud/IconsPanel.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/menu/Menu.h"
#include "game/windows/inventory/InventoryWindow.h"
#include "game/windows/market/MarketWindow.h"

namespace game {
namespace {

constexpr double DIMMER_ALPHA = 0.5;

/// Scales both axes alike, by the factor that takes one extent to the wanted one.
void rescale(DisplayObject& object, double extent, double wanted) {
    object.setScale(object.scaleX() * wanted / extent, object.scaleY() * wanted / extent);
}

} // namespace

Player* GameManager::player() {
    return Main::instance().game().currentPlayer();
}

HUD* GameManager::hud() {
    return Main::instance().hud();
}

QuestsManager* GameManager::questManager() {
    return Main::instance().questManager();
}

BaseSceneHOFD* GameManager::currentHOFDScene() {
    return Main::instance().game().currentScene();
}

void GameManager::setCurrentHOFDScene(BaseSceneHOFD* scene) {
    Main::instance().game().setCurrentScene(scene);
}

void GameManager::addLoader(Sprite* parent) {
    removeLoader();
    log::debug(3, "The loading overlay is shown");
    const double stageWidth = stage().stageWidth();
    const double stageHeight = stage().stageHeight();
    // Added before the loader, so that it dims the parent's content but lies beneath the clip and
    // its text.
    _dimmer = parent->add<Sprite>();
    _dimmer->add<Shape>(Rect{0, 0, stageWidth, stageHeight});
    _dimmer->setAlpha(DIMMER_ALPHA);

    _gameLoader = parent->add<GameLoader>();
    _gameLoader->setText(textOf("gl_loading"));
    _gameLoader->setScale(stageWidth / Constants::DEFAULT_WIDTH);
    // Placed after scaling, because width() then already includes the scale, while HEIGHT is in
    // design pixels and has to be multiplied. On a 1920 by 1080 stage the scale is 1.5, so 210
    // becomes 315 and y is 382.5.
    _gameLoader->setXY((stageWidth - _gameLoader->width()) / 2,
                       (stageHeight - GameLoader::HEIGHT * _gameLoader->scaleY()) / 2);
}

void GameManager::removeLoader() {
    if (!_gameLoader && !_dimmer)
        return;
    log::debug(3, "The loading overlay is removed");
    _gameLoader.destroyAndReset();
    _dimmer.destroyAndReset();
}

void GameManager::setLoaderProgressValue(int percent) {
    // Progress that arrives when no overlay is shown is dropped.
    if (_gameLoader)
        _gameLoader->setProgressText(percent);
}

void GameManager::addHud() {
    hud()->addToParent();
    hud()->activate();
    hud()->showPlus();
}

void GameManager::removeHud() {
    hud()->removePanel();
    hud()->remove();
    hud()->deactivate();
    hud()->hideAndMoveEnergyTextInfo();
}

void GameManager::addLeftPanel(double height) {
    IconsPanel& panel = IconsPanel::leftPanel();
    panel.addToParent();
    panel.activate();
    panel.changePanelHeight(height);
}

void GameManager::removeLeftPanel() {
    IconsPanel::leftPanel().remove();
    IconsPanel::leftPanel().deactivate();
}

void GameManager::setMarket(MarketWindow* window) {
    _market = window;
}

void GameManager::setInventory(InventoryWindow* window) {
    _inventory = window;
}

void GameManager::openMarket(int bookmark, int subBookmark, int page) {
    // A market that is closing can still be registered, but a page turned in it would vanish with
    // it, so a new window is queued instead.
    if (_market && !_market->isClosing())
        _market->changeBookmark(bookmark, subBookmark, page);
    else
        queuePopup(make<MarketWindow>(stage().stageWidth(), stage().stageHeight(), bookmark, subBookmark, page));
}

void GameManager::openBlockedMarket(const std::string& itemName) {
    queuePopup(make<MarketWindow>(stage().stageWidth(), stage().stageHeight(), 0, 0, 0, itemName));
}

void GameManager::addPopup(PopupWindow* popup) {
    popup->addToParent(displayLayers().popupLayer());
}

void GameManager::addTutorialWindow(DisplayObject* window) {
    displayLayers().tutorialLayer()->addChild(window);
}

void GameManager::addTutorialArrow(DisplayObject* arrow) {
    displayLayers().tutorialLayer()->addChild(arrow);
}

std::string GameManager::getNewPlayerName() {
    const Menu* menu = Main::instance().menu();
    return menu ? menu->newPlayerName() : "";
}

void GameManager::createPlayer() {
    Main::instance().game().createPlayer();
}

void GameManager::loadPlayer(const std::string& name) {
    Main::instance().game().loadPlayer(name);
}

void GameManager::addToGameScene(const std::string& name, const std::vector<Item>& price) {
    currentIsland()->addNewItem(name, price);
}

void GameManager::clickAction(GameObjectSprite* view) {
    currentIsland()->clikcAction()->sceneTap(view);
}

void GameManager::breakActionsQueue(GameObjectSprite* view) {
    currentIsland()->clikcAction()->breakActionsByEnergy(view);
}

int GameManager::elementsInQueue(GameObjectSprite* view) {
    // Either pointer can be null here, and the answer is then 0, as for an object that is not
    // queued.
    const ClickAction* taps = currentIsland() ? currentIsland()->clikcAction() : nullptr;
    return taps ? taps->objectInQueue(view) : 0;
}

void GameManager::destroySprite(Sprite* container) {
    if (!container)
        return;
    // The recursion empties the inner containers first, while this one's child list stays
    // unchanged under the loop. A child that is no `Sprite` becomes null in the cast and returns
    // at once.
    for (const auto& child : container->children())
        destroySprite(as<Sprite>(child));
    container->removeChildren();
}

DisplayObject* GameManager::scaleDisplayObject(DisplayObject* object, double boxWidth, double boxHeight, double offsetX,
                                               double offsetY) {
    const auto fitWidth = [&] { rescale(*object, object->width(), boxWidth - offsetX); };
    const auto fitHeight = [&] { rescale(*object, object->height(), boxHeight - offsetY); };
    // The test is against the full box, but the shrinking aims at the box less the offset. An
    // object of 300 by 200 in a box of 150 by 50, without offsets, first becomes 150 by 100, is
    // still too high and ends as 75 by 50.
    if (object->width() > boxWidth || object->height() > boxHeight) {
        if (object->width() > object->height()) {
            fitWidth();
            if (object->height() > boxHeight)
                fitHeight();
        } else {
            fitHeight();
            if (object->width() > boxWidth)
                fitWidth();
        }
    }
    // Reads the sizes after scaling: the 75 by 50 above lands at x 37.5 and y 0.
    object->setXY((boxWidth - object->width()) / 2, (boxHeight - object->height()) / 2);
    return object;
}

} // namespace game
