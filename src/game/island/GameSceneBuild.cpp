/*
 * Builds the island scene in two stages. init sets up the grid geometry, prototypes, display
 * layers and bare squares at once, then has buildNextRows run on each refresh, so that the loader
 * can show progress while the objects are made. When _buildCursor reaches the end of _squares,
 * finishBuild links ship and shipyard, lays the ground picture, creates the avatar and centres the
 * view on it before GAME_CREATED goes out. The order matters: objects need prototypes and squares,
 * and update() does nothing until the avatar exists.
 */
#include "game/island/GameScene.h"

#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/IsometricSquare.h"
#include "game/island/Movement.h"
#include "game/island/ShoreWaves.h"
#include "game/objects/GameObjectFabric.h"
#include "game/objects/GameResource.h"
#include "game/objects/figures/AnimalsManager.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/objects/views/LargeBitmapSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/StatsBuffor.h"

namespace game {

namespace {

// Counted in entries of _squares, so one step builds at most 31 squares and not 31 lines of the
// grid.
constexpr int ROWS_PER_STEP = 31;
constexpr int GROUND_TILES = 8;
constexpr Color OPEN_SEA = 0x0d8cc6;
constexpr double MARKS_ALPHA = 0.7;
constexpr std::string_view TUTORIAL_PREFIX = "tut_";

} // namespace

void GameScene::init() {
    const Image square = imageOf("BaseSquare", "objects");
    if (!square) {
        // The picture gives the size of a square, so without it init stops before creating
        // anything and the build is not scheduled.
        app().abort("The island cannot be built without the library \"objects\".");
        return;
    }
    _geometry.squareWidth = square.width();
    _geometry.squareHeight = square.height();
    // The origin is raised above the stage centre by half a square for each row: 40 rows with a
    // half height of 16 put it 640 higher.
    _geometry.origin = stageCenter() - Point{0, 1.0 * _geometry.rows * _geometry.halfHeight()};

    _movement = make<Movement>(_geometry.rows, _geometry.columns, this);
    _clickAction = make<ClickAction>(this);
    createPrototypes();
    createLayers();
    createSquares();
    // buildObject reports each object it makes to updateResourcesCount, so the counters have to be
    // zero before the first step.
    GameResource::treesNumber() = GameResource::stonesNumber() = GameResource::plantsNumber() = 0;
    AnimalsManager::init(Constants::MAX_ANIMALS);
    everyRefresh(this, &GameScene::buildNextRows);
}

// Ground sprites take these prototypes directly and makeObjectView copies them, so this must run
// before createSquares and the first buildNextRows.
void GameScene::createPrototypes() {
    GameShipObject::prepareXML();
    for (const Xml& row : dataFile("objectsList.xml").children()) {
        const std::string name = row.attr("name");
        _prototypes.emplace(name, GameObjectFabric::produceGameObject(name, row.intAttr("x"), row.intAttr("y"),
                                                                      row.attr("type"), row.attr("gType")));
    }
}

// Children added later are drawn over earlier ones, so the order of these calls is the stacking
// order, from the sea at the bottom to the animals on top.
void GameScene::createLayers() {
    const auto addLayer = [this](std::string_view key) {
        Ref<Sprite> layer = add<Sprite>();
        layer->setName(key);
        return layer;
    };
    _sea = add<Sprite>();
    // One unit wide and high, so that showGround can set its size by scale alone.
    _sea->add<Shape>(Rect{0, 0, 1, 1}, OPEN_SEA);
    _surfaceImage = add<LargeBitmapSprite>(GROUND_TILES, GROUND_TILES);
    _surfaceImage->setName("surfaceImage");
    _surfaceObjects = addLayer("surfaceObjects");
    _objectsLayer = addLayer("objects");
    _objectsLayer->setTakesInput(false);
    _tempObjectLayer = addLayer("tempObject");
    // The marks lie over the object being placed, whose own base would hide them.
    _tempSurface = addLayer("tempSurface");
    _tempSurface->setAlpha(MARKS_ALPHA);
    _tempSurface->ignoreInput();
    _dropLayer = addLayer("drop");
    addLayer("floatingTexts");
    _toolTipLayer = addLayer("toolTip");
    addLayer("animals");
}

/// The bare ground comes first and all at once, since objects and their pirates look around as soon as they are made.
void GameScene::createSquares() {
    // A square's place in _squares is its place in the file, and getSector looks it up as j +
    // columns * i, so worldMap.xml has to list the squares row by row, with j running fastest.
    for (const Xml& row : dataFile("worldMap.xml").children()) {
        const auto ground = make<GameObjectSprite>(findObject(row.attr("bkg")), true);
        const Point center = _geometry.centerOf({row.intAttr("i"), row.intAttr("j")});
        _squares.push_back(make<IsometricSquare>(this, static_cast<int>(_squares.size()), row, ground, center));
    }
}

void GameScene::buildNextRows() {
    const int rows = static_cast<int>(_squares.size());
    for (const int last = std::min(_buildCursor + ROWS_PER_STEP, rows); _buildCursor < last; ++_buildCursor)
        buildObject(*_squares[_buildCursor]);

    if (_buildCursor < rows) {
        // With 1000 squares the first step reports 31 * 100 / 1000 + 1 = 4. The integer division
        // keeps the value from passing 100 while squares remain.
        GameManager::instance().setLoaderProgressValue(_buildCursor * 100 / rows + 1);
        return;
    }
    cancelCalls(this, &GameScene::buildNextRows);
    finishBuild();
}

void GameScene::buildObject(IsometricSquare& square) {
    const std::string name = square.xmlData().attr("fg");
    // The prefix is a flag and no part of the object's name: "tut_palm" asks for a tutorial copy
    // of the prototype "palm".
    const bool tutorial = name.starts_with(TUTORIAL_PREFIX);
    const Ref<GameObjectSprite> view = makeObjectView(name.substr(tutorial ? TUTORIAL_PREFIX.size() : 0), tutorial);
    if (!view) {
        if (square.groundType() == Constants::GROUND)
            _emptySquares.push_back(square.gridPosition());
        return;
    }

    GameObject& object = *view->gameObject();
    if (square.mirrorState() < 0)
        view->setContentBitmapData(view->contentBitmapData().mirrored());
    // Both harbour views are remembered for linkShipToShipyard and for clipScene, which draws them
    // apart from its scan of the grid.
    if (object.type() == Constants::SHIPYARD)
        _shipyardObject = view;
    if (as<GameShipObject>(&object))
        _shipObject = view;
    square.addVirtualChild(view);
    object.activateActionObject();
    object.initState(&square);
    GameResource::updateResourcesCount(object.type());
}

// layGround precedes goToPlayer because that ends in update(), where showGround compares the view
// with _groundBounds. createAvatar precedes it because the view is centred on the avatar's sector.
void GameScene::finishBuild() {
    linkShipToShipyard();
    layGround();
    _player->checkWorldMap();
    _player->countInhabitants();
    createAvatar();
    goToPlayer();
    _gameCreated = true;
    _waves->makeWaves();
    AnimalsManager::fillWithAnimals();
    dispatch(GameEvent::GAME_CREATED);
}

// depthOf subtracts the sort position, so a lower one lies further in front. With 2 for the ship
// and 5 for the shipyard, the ship gets 2 * 2 - 5 - 1 = -2, which raises its depth by 4.
void GameScene::linkShipToShipyard() {
    if (!_shipObject || !_shipyardObject)
        return;
    auto* ship = as<GameShipObject>(_shipObject->gameObject());
    auto* shipyard = as<GameShipyardObject>(_shipyardObject->gameObject());
    shipyard->setRelatedShip(ship);
    ship->setRelatedShipyard(shipyard);
    // The ship is drawn in front of the shipyard, which reaches further forward than it does.
    _shipObject->setSortPos(2 * _shipObject->sortPos() - _shipyardObject->sortPos() - 1);
    shipyard->adjustRequiredCrew();
}

void GameScene::layGround() {
    // The union starts from the first square, so _squares must not be empty here.
    _groundBounds = _squares.front()->surface()->boundsInParent();
    for (const auto& square : _squares)
        _groundBounds = _groundBounds.united(square->surface()->boundsInParent());
    _surfaceImage->load(_groundBounds.topLeft());
}

// A saved position off the grid or on water is replaced by the start square. The grid test has to
// come first, because getSector answers an outside index with a border square instead of null.
void GameScene::createAvatar() {
    GridPoint place = SaveManager::stats()->position();
    if (!_geometry.contains(place) || getSector(place)->isWater())
        place = {Constants::PLAYER_START_I_SECTOR, Constants::PLAYER_START_J_SECTOR};
    _player->createPlayerAnimations();
    _playerObject = _player->playerObject();
    _playerObject->setSector(getSector(place));
    _playerObject->setXY(getSector(place)->worldPosition());
}

} // namespace game
