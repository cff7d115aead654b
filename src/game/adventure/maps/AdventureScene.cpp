/*
 * Builds an island's map from data files and the progress record, and turns taps on it into scene
 * starts. Once the library is loaded, each scene gets a panel and an icon, held in two vectors
 * whose index is the scene id. Taps act only while the active flag is set, which happens at the
 * end of building; entering a scene or emptying the map clears it. A tap on an open scene leads
 * through a confirmation window and the energy check to the overridable step that starts the
 * scene.
 */
#include "game/adventure/maps/AdventureScene.h"

#include "game/adventure/maps/hoIcon.h"
#include "game/adventure/maps/hoPanel.h"
#include "game/adventure/scenes/BaseScene.h"
#include "game/adventure/scenes/SceneTable.h"
#include "game/adventure/windows/EnterHOWindow.h"
#include "game/core/Core.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/inventory/InventoryWindow.h"

namespace game {
namespace {

// Top left corner of the column of panels, in the content's unscaled coordinates.
constexpr Point FIRST_PANEL{895, 54};
/// The scene that is bought rather than won.
constexpr int SPECIAL_SCENE = 5;

// Looked up at each call rather than kept, and dereferenced at once, so a scene record has to
// exist before a map is built.
SceneBuffor& record() {
    return *SaveManager::scene();
}

} // namespace

AdventureScene::AdventureScene(int stageWidth, int stageHeight, int mapId)
    : AdventureScene(stageWidth, stageHeight, mapId,
                     {Constants::HOFD_GAME_TYPE, "Islands.xml", "adventureSceneObjects.xml", "scene"}) {}

// Nothing is loaded or drawn here; the screen comes with create, so a map can be made long before
// it is visited.
AdventureScene::AdventureScene(int stageWidth, int stageHeight, int mapId, Source source)
    : _stageWidth(stageWidth), _stageHeight(stageHeight), _mapId(mapId), _source(std::move(source)) {}

void AdventureScene::create() {
    // A map is built anew at each visit, so whatever the last one left must go first, or its
    // panels and icons would stay in the vectors and shift the scene ids.
    dismantle();
    _details = dataFile(_source.detailsFile).find("", "id", std::to_string(_mapId));
    _library.load(this, _details.attr("name"), [this] {
        // The content comes first because the later steps use it: the quest column needs the
        // height measured there, and activate needs the first icon for the tutorial's arrow.
        createContent();
        dispatch(GameEvent::DATA_LOADED);
        prepareIconsPanel();
        activate();
    });
}

void AdventureScene::addToParent(Sprite* parent) {
    parent->addChild(this);
    SpecialKeysManager::addToBackKeyListener(this);
    // A window that opened as the scene was left, such as the offer of energy, stays in front and keeps the key.
    if (PopupWindow* window = PopupManager::instance().popupQueue().getFirst();
        window && window->isShown() && !window->isClosing())
        SpecialKeysManager::addToBackKeyListener(window);
}

void AdventureScene::remove() {
    SpecialKeysManager::removeFromBackKeyListener(this);
    removeFromParent();
}

void AdventureScene::activate() {
    _active = true;
    // The vector is empty when the map is activated before its content is built, and front would
    // then be undefined.
    if (guided() && !_buttonsIco.empty())
        TutorialManager::tm()->setArrowPosition(_buttonsIco.front()->boundsInParent().center());
}

// Taps are shut off before anything is destroyed, and the library is released last, after the
// sprites that show its pictures are gone.
void AdventureScene::dismantle() {
    deactivate();
    remove();
    GameManager::destroyVectors(_buttonsPanel, _buttonsIco);
    _content.destroyAndReset();
    _library.release();
}

void AdventureScene::onDestroy() {
    dismantle();
    Sprite::onDestroy();
}

// The height is measured while the content is built, so before the first build it is still 0.
void AdventureScene::prepareIconsPanel() const {
    GameManager::addLeftPanel(_leftPanelHeight);
}

bool AdventureScene::guided() {
    return TutorialManager::atStep("ho", "ho_scene");
}

void AdventureScene::createContent() {
    const MapArt art(dataFile(_source.artFile), _library, _mapId);
    _content = add<Sprite>();
    _content->add<Bitmap>(art.background());
    // Everything inside the content is placed in the default screen size and stretched to the
    // stage by this scale. The factor 1.0 keeps the division from being done in whole numbers.
    _content->setScale(1.0 * _stageWidth / Constants::DEFAULT_WIDTH, 1.0 * _stageHeight / Constants::DEFAULT_HEIGHT);
    // setButtons answers in content coordinates, while the quest column lies outside the content:
    // with a vertical scale of 1.5, a y of 400 becomes 600.
    _leftPanelHeight = setButtons(art) * _content->scaleY();
    // Without this reset a second visit would start its column below the end of the last one.
    _nextPanelY = FIRST_PANEL.y;
    createPanelsAndIcons(art);
    // The icons join the content only now, after the panels, so they are drawn in front of them.
    for (hoIcon* icon : _buttonsIco)
        _content->addChild(icon);
}

double AdventureScene::setButtons(const MapArt& art) {
    addMapButton(art, "exitIco", 0, 0, &AdventureScene::onExitButtonClicked);
    addMapButton(art, "inventorIco", 1, 0, &AdventureScene::onInventorButtonClicked);
    // The home button stands in the upper of the two rows, so its top edge is where the buttons
    // begin.
    return addMapButton(art, "homeIco", 0, 1, &AdventureScene::onHomeButtonClicked)->boundsInParent().y;
}

Ref<Button> AdventureScene::addMapButton(const MapArt& art, const std::string& face, int column, int row,
                                         void (AdventureScene::*action)()) {
    Ref<Button> button = _content->add<Button>(art.named(face + "ON"), art.named(face + "OFF"));
    // Rows count upwards from the bottom edge. A button 80 wide and 80 high in column 1, row 0
    // gets its centre at x 120 and 40 above the bottom.
    button->setXY((column + 0.5) * button->width(), Constants::DEFAULT_HEIGHT - (row + 0.5) * button->height());
    onTap(button, [this, action] { (this->*action)(); });
    return button;
}

void AdventureScene::createPanelsAndIcons(const MapArt& art) {
    const std::vector<Xml> points = _details.children("point");
    // A scene needs both a picture and a point, so the shorter list decides: six pictures with
    // five points give scenes 0 to 4.
    for (int scene = 0; scene < std::min<int>(art.sceneCount(), std::ssize(points)); ++scene)
        addScene(art, scene, points[scene]);
}

Ref<hoPanel> AdventureScene::addPanel(const MapArt& art, int scene, bool special) {
    Ref<hoPanel> panel = _content->add<hoPanel>(art, scene, special);
    panel->setXY(FIRST_PANEL.x, _nextPanelY);
    // The height is read while the panel holds just its background and picture, before addScene
    // adds texts or a lock whose parts reach past the edges.
    _nextPanelY += panel->height();
    return panel;
}

void AdventureScene::addScene(const MapArt& art, int scene, const Xml& point) {
    const bool special = scene == SPECIAL_SCENE;
    const std::string cost = point.attr("energyCost");
    const std::string name = textOf(fmt::format("{}_{}_{}", _source.sceneName, _mapId, scene));

    hoPanel* panel = _buttonsPanel.emplace_back(addPanel(art, scene, special));
    panel->setTextDetails(fmt::format("{}. {}", scene + 1, name), cost);
    // The picture and the whole panel have separate handlers that exclude each other: the first
    // acts on an open panel, the second on a covered one. A tap that reaches both therefore has
    // one effect.
    onTap(panel->hoIco(), [this, scene] { onBigIcoClicked(scene); });
    onTap(panel, [this, scene] { onCoveredIconClicked(scene); });

    hoIcon* icon = _buttonsIco.emplace_back(make<hoIcon>(art, scene, special, cost));
    icon->setXY(point.realAttr("xPos"), point.realAttr("yPos"));
    onTap(icon, [this, scene] { onSmallIcoClicked(scene); });

    // Icon and panel start out differently: a new icon is shaded and must be uncovered, while a
    // new panel is open and must be given a lock.
    if (record().checkSceneAvailable(_mapId, scene, gameType())) {
        icon->setCovered(false);
        showProgress(art, scene);
    } else if (special) {
        panel->lockUntilBought(art, _details.intAttr("specialIslandPrice"));
        onTap(panel->unlockButton(), [this] { buySpecialScene(); });
    } else {
        panel->lockUntilAnchor(art);
    }
}

void AdventureScene::showProgress(const MapArt& art, int scene) {
    const int anchors = std::min(record().checkSceneAnchorsAmount(_mapId, scene, gameType()), Constants::ANCHORS_LIMIT);
    _buttonsIco[scene]->addAnchors(anchors);
    _buttonsPanel[scene]->addAnchors(anchors);

    // The bar covers only the stretch between two anchors, so the points at the last one are taken
    // off both values. With a last mark of 100, a next of 250 and 160 points, it shows 60 of 150.
    // When the anchors are at the limit, it is drawn full.
    const int last = record().checkLastSceneAnchors(_mapId, scene, gameType());
    const int span = record().checkSceneAnchors(_mapId, scene, gameType()) - last;
    const int gained = record().checkScenePoint(_mapId, scene, gameType()) - last;
    _buttonsPanel[scene]->generateProgressBar(art.named("pb_1"), anchors == Constants::ANCHORS_LIMIT ? span : gained,
                                              span);
}

void AdventureScene::onTap(Sprite* target, std::function<void()> action) {
    // The flag is read at the tap and not at registration, so handlers can be attached during
    // building and stay silent until activate.
    target->on(PointerEvent::CLICK, this, [this, action = std::move(action)] {
        if (_active)
            action();
    });
}

void AdventureScene::onSmallIcoClicked(int scene) {
    // A shaded icon behaves like its covered panel and points the player to what opens the next
    // scene.
    if (_buttonsIco[scene]->covered())
        onCoveredIconClicked(scene);
    else if (mayEnter(scene))
        askToEnter(scene);
}

void AdventureScene::onBigIcoClicked(int scene) {
    // Passing -1 makes the default mayEnter refuse during the guided step, where only the icon of
    // scene 0 leads on.
    if (!_buttonsPanel[scene]->covered() && mayEnter(-1))
        askToEnter(scene);
}

void AdventureScene::onCoveredIconClicked(int scene) {
    if (!_buttonsPanel[scene]->covered() || scene == SPECIAL_SCENE || guided())
        return;
    // Whichever was tapped, it is the first locked scene that opens next.
    (*std::ranges::find_if(_buttonsPanel, &hoPanel::covered))->unlockButton()->animateDownAndUpAction();
}

void AdventureScene::buySpecialScene() {
    const int price = _details.intAttr("specialIslandPrice");
    // Amounts are signed, with spending negative, and the same -price is used for the check and
    // the payment.
    if (guided() || !currentPlayer()->checkMoney(-price))
        return;
    Player::updateMoney(-price);
    record().unlockScene(_mapId, SPECIAL_SCENE, gameType());
    unlockIcon(SPECIAL_SCENE);
}

// Panel and icon each keep their own covered state, and the tap handlers read both, so they have
// to change together.
void AdventureScene::unlockIcon(int id) {
    _buttonsPanel[id]->uncover();
    _buttonsIco[id]->setCovered(false);
}

void AdventureScene::askToEnter(int scene) {
    const bool complete = record().checkSceneAnchorsAmount(_mapId, scene, gameType()) == Constants::ANCHORS_LIMIT;
    const Ref<EnterHOWindow> window = make<EnterHOWindow>(_stageWidth, _stageHeight, complete);
    // Owned by the content, so that an answer which outlives this visit goes unheard.
    window->on(EnterHOWindow::HO_CLICKED, _content, [this, scene] { addHOscene(scene); });
    queuePopup(window);
}

void AdventureScene::addHOscene(int id) {
    // The active flag is tested first because the energy check may charge the player; an answer
    // that arrives on an inactive map must cost nothing.
    if (!_active || !checkEnergyCount(id))
        return;
    // Switched off before the scene starts, so that a second answer cannot pay and start again.
    deactivate();
    openScene(id);
}

bool AdventureScene::checkEnergyCount(int scene) const {
    // With a resume file the test stops here and the energy call is not made, so going on with a
    // begun scene is free.
    return SceneTable::hasResumeFile(gameType(), _mapId, scene) ||
           currentPlayer()->checkAndUpdateEnergy(-record().checkSceneEnergyCost(_mapId, scene, gameType()));
}

void AdventureScene::openScene(int id) {
    GameManager::instance().addHOScene(SceneTable::makeScene(gameType(), _mapId, id));
}

void AdventureScene::onExitButtonClicked() {
    if (!guided())
        GameManager::instance().addGameMap();
}

void AdventureScene::onHomeButtonClicked() {
    if (!guided() && !GameManager::instance().gameLoader())
        GameManager::instance().addGameScene();
}

void AdventureScene::onInventorButtonClicked() {
    if (!guided())
        queuePopup(make<InventoryWindow>(_stageWidth, _stageHeight));
}

// Leads to the same place as the exit button but is held back more widely: by any running
// tutorial, not just the guided step, and while there is a game loader.
void AdventureScene::keyboardBack() {
    if (!TutorialManager::anyRunning() && !GameManager::instance().gameLoader())
        GameManager::instance().addGameMap();
}

} // namespace game
