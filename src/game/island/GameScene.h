#pragma once

#include "game/Prelude.h"
#include "game/core/Observable.h"
#include "game/core/SpecialKeysManager.h"
#include "game/core/clock/Inertial.h"
#include "game/island/GridGeometry.h"
#include "game/island/Item.h"

namespace game {

class AnimatedObject;
class Award;
class ClickAction;
class GameDisplayObject;
class GameObject;
class GameObjectSprite;
class GamePirate;
class IsometricCamera;
class IsometricSquare;
class LargeBitmapSprite;
class Movement;
class Player;
class PlayerObject;
class ProgressBar;
class Regrowth;
class ShoreWaves;
class ToolTipManager;

/// The home island: its grid and layers, the view onto it, and the hub through which objects, tooltips and windows
/// reach each other. It builds itself from the map rows over several refreshes and then raises
/// `GameEvent::GAME_CREATED`. Each group of operations below has a source file of its own.
class GameScene : public Sprite, public Observable, public Inertial, public ISpecialKeys {
public:
    GameScene(int rows, int columns, int stageWidth, int stageHeight, IsometricCamera* camera, Player* player);

    // Lifecycle

    void activate();
    /// Pays the lying drops, saves, and stops listening.
    void deactivate();
    void addToParent(Sprite* parent);
    void remove();
    /// True from the end of the build until the scene is destroyed.
    bool gameCreated() const { return _gameCreated; }

    void eventLostFocus();
    void eventRegainFocus();
    /// Puts regrowth and waves on the game clock, unless they are there.
    void startTimers();
    void onTimerEvent(int id = -1) override;
    void keyboardBack() override;

    // Parts

    Player* player() const { return _player.get(); }
    /// Null until the build ends.
    PlayerObject* playerObject() const { return _playerObject.get(); }
    IsometricCamera* camera() const { return _camera.get(); }
    ClickAction* clikcAction() const { return _clickAction.get(); }
    Movement* movement() const { return _movement.get(); }
    ToolTipManager* toolTipManager() const { return _toolTipManager.get(); }
    GameObjectSprite* shipyardObject() const { return _shipyardObject.get(); }
    GameObjectSprite* shipObject() const { return _shipObject.get(); }
    void setShipObject(GameObjectSprite* view);

    /// "surfaceImage", "tempSurface", "surfaceObjects", "objects", "tempObject", "drop", "floatingTexts", "toolTip" or
    /// "animals"; null while there are no layers.
    Sprite* getLayerByKey(std::string_view key) const;
    Sprite* dropLayer() const { return _dropLayer; }
    Sprite* toolTipLayer() const { return _toolTipLayer; }
    Sprite* surfaceObjects() const { return _surfaceObjects; }

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    int stageHalfWidth() const { return _stageWidth / 2; }
    int stageHalfHeight() const { return _stageHeight / 2; }

    // Grid

    const GridGeometry& geometry() const { return _geometry; }
    /// An index outside the grid, a negative one too, reads as the last.
    IsometricSquare* getSector(int i, int j) const;
    IsometricSquare* getSector(GridPoint square) const { return getSector(square.i, square.j); }
    /// The square under a scene point.
    GridPoint getSectorByPos(Point point) const { return _geometry.squareAt(point); }
    /// The object whose reference square this is.
    GameObject* getObject(int i, int j) const;
    GameObject* getObject(GridPoint square) const { return getObject(square.i, square.j); }
    /// The squares that an object covers when it stands on `reference`, as far as they are inside the grid.
    std::vector<IsometricSquare*> footprint(GridPoint reference, const GameObject& object) const;
    /// The catalogue's prototype of that name.
    GameObject* findObject(std::string_view name) const;
    /// A view of a new copy of that prototype; null when the catalogue has none.
    Ref<GameObjectSprite> makeObjectView(std::string_view name, bool tutorial = false) const;

    /// The free ground, from which regrowth and special items draw their places.
    const std::vector<GridPoint>& emptySquares() const { return _emptySquares; }
    /// The place of a square in that list, or -1.
    int pointIndexOf(GridPoint square) const;
    void addEmptySquare(GridPoint square);
    void removeEmptySquare(int i, int j);

    /// Shifts an object, with its row and its inventory record. The old square keeps its link to the view.
    void moveObject(GameObject* object, int di, int dj);
    /// Frees every square that a view stands on or is still linked to, as a ship may be after `moveObject`.
    void takeOffGrid(GameObjectSprite* view);

    // Camera and drawing

    double zoomValue() const { return scaleX(); }
    double cameraPosX() const;
    double cameraPosY() const;
    /// Puts a square at the middle of the stage at once.
    void setView(int i, int j);
    void goToPlayer();
    /// Glides to a scene point without the HUD. Dragging is then blocked, or not, as asked.
    void moveCameraTo(double x, double y, double seconds, bool blockMoving = false);
    /// A negative time is taken from the distance.
    void moveCameraToSquare(int i, int j, double seconds = -1, bool blockMoving = false);
    bool isGliding() const { return _movingScene; }

    /// The redraw: collects what is in view and sorts it by depth.
    void update();
    /// The depth sort alone. Without `newItem` it is skipped when the last one was only a moment ago.
    void displayObjects(bool newItem = true);
    std::vector<Ref<GameDisplayObject>>& renderObjectVector() { return _renderObjects; }
    /// Whether a scene rectangle meets the visible area, widened to the right and downward by its own size.
    bool checkRectCollisionWithSceneRect(const Rect& rect) const;
    /// The squares around the camera's own that fill the stage, and `margin` more on each side.
    std::vector<GridPoint> visibleSquares(int margin = 0) const;
    void updatePlayerPos();
    void updatePiratePos(GamePirate* pirate);

    // Input and work

    /// While set, taps on objects and on the ground are ignored.
    bool blockPlayer() const { return _blockPlayer; }
    void setBlockPlayer(bool block) { _blockPlayer = block; }
    /// While set, the view cannot be dragged.
    bool blockMoving() const { return _blockMoving; }
    void setBlockMoving(bool block) { _blockMoving = block; }
    /// The topmost object or road whose picture is opaque at a stage point.
    GameObjectSprite* viewAt(Point stagePoint) const;

    /// Starts the work on an object that the avatar has reached. Without a bar the action ends at once.
    void addProgressBar(GameObjectSprite* view);
    /// Ends the action at the head of the queue, and goes on with the queue.
    void onProgressComplete();
    /// Stops the running bar without its effect.
    void breakProgressBarAction();
    bool isWorkBarRunning() const { return _workBar.get() != nullptr; }
    void addFlagAnimation(IsometricSquare* square);
    void removeFlagAnimation();

    // Placing and upgrading

    /// Starts placing a bought object, which is paid for when it is put down.
    void addNewItem(const std::string& name, Price price, int mirror = 1);
    /// False when the object cannot stand where it is, and the placement goes on.
    bool finishAddingBuilding(int mirror);
    void cancelAddingBuilding();
    /// Places a finished building at once, without payment.
    void addBuilding(const std::string& name, IsometricSquare* square, int mirror);
    /// Queues an upgrade. The price stays with the object and is paid when the work is done.
    void upgradeObject(GameObjectSprite* view, const Price& price);
    void upgradeShipyardObject(const Price& price);
    /// Whether the view's object may stand with its reference square on (i, j).
    bool checkAvailability(int i, int j, const GameObjectSprite* view) const;
    /// The view being placed or moved.
    GameObjectSprite* tempObject() const { return _tempObject.get(); }

    // Edit modes

    void serviceMovingMode(GameObjectSprite* view);
    /// False when the object cannot stand where it is, and the move goes on.
    bool finishMoving(int mirror);
    void cancelMoving();
    void serviceRotatingMode(GameObjectSprite* view);
    /// Without `selling` the object is only taken away.
    void serviceSellingMode(GameObjectSprite* view, bool selling = true);

    // Services

    /// One pass of regrowth for the time since the last save.
    void addNewResourcesAtStart();
    /// The awards of a tool's action, listed `repeat` times.
    std::vector<Award> selectAwardGroup(std::string_view action, int repeat = 1) const;
    /// The awards of a group, or only the one at `position`.
    std::vector<Award> findAwards(std::string_view group, int position = -1) const;
    void collectAllDrops();
    void addFloatingText(GameObjectSprite* view, const std::string& text, const std::string& style);
    /// Feeds every hungry house, taking no food.
    void feedAllResidential();

    void addSpecialItem(GameObjectSprite* view);
    /// -1 is the newest.
    GameObjectSprite* getSpecialItem(int index) const;
    /// Takes a found item off the island and tells the trigger rules.
    void deleteSpecialItem(GameObjectSprite* view);
    int activeSpecialItems() const { return static_cast<int>(_specialItems.size()); }
    std::vector<Ref<GameObjectSprite>> activeSpecialItemsVector() const { return _specialItems; }

protected:
    void setUp() override;
    void onDestroy() override;

private:
    // Building
    void init();
    void createPrototypes();
    void createLayers();
    void createSquares();
    void buildNextRows();
    void buildObject(IsometricSquare& square);
    void finishBuild();
    void linkShipToShipyard();
    void layGround();
    void createAvatar();
    void regrowOrWait();

    // Camera and drawing
    Point stageCenter() const;
    void moveScene(Point displacement);
    void scrollBy(Point displacement);
    void endGlide(bool blockMoving);
    void eventZoom(ZoomEvent& event);
    bool isCovered() const;
    void zoomBy(double factor);
    void placeOverlays();
    void clipScene();
    void showGround();
    void collectSquare(const IsometricSquare& square);
    void addAvatarIfVisible();
    bool isVisible(const GameObjectSprite& view) const;
    bool isFigureVisible(const GameDisplayObject& figure) const;

    // Input and work
    void eventStartMoveScene(PointerEvent& event);
    void renderScene();
    void eventEndMoveScene(PointerEvent& event);
    void endPress();
    void tap(DisplayObject* target, Point stagePoint);
    void tapWhileBlocked(DisplayObject* target, Point stagePoint);
    bool handlesOwnClicks(const DisplayObject* target) const;
    GameObjectSprite* workedView() const;
    void eventWorkBarFull();
    void removeWorkBar();
    void updateProgressBarPos();
    void eventStopFloating(Event& event);

    // The object being placed or moved
    void liftTempObject(GameObjectSprite& view);
    Ref<GameObjectSprite> releaseTempObject();
    void abandonTempObject();
    static void unlockHud();
    void blink(double alpha);
    void eventStartMoveObject();
    void eventMoveObject();
    void scrollAtEdges();
    void eventEndMoveObject(PointerEvent& event);
    void endObjectDrag();
    void stopObjectDrag();
    static GridPoint raisedToFit(GridPoint square, const GameObject& object);
    GridPoint tempObjectSquare() const;
    bool markTempObject();
    void addAvailbilitySquare(GridPoint reference, const GameObjectSprite& view, bool available);
    void removeAvailbilitySquare();

    // Placing and editing
    static std::string marketKeyOf(const GameObject& unique);
    void placeBought(GameObjectSprite& view, IsometricSquare& square, int mirror);
    bool prepareUpgrade(GameObjectSprite& view, const Price& price);
    void orderUpgrade(GameObjectSprite& view);
    void endMove(GameObjectSprite& view);
    void removeObject(GameObjectSprite& view);
    void addObject(GameObjectSprite& view, IsometricSquare& square, int mirror);
    void countSellPrices(const Price& price);
    void reportSale(const GameObject& object);

    int _stageWidth;
    int _stageHeight;
    bool _gameCreated = false;
    Weak<Player> _player;
    Weak<PlayerObject> _playerObject;
    Ref<IsometricCamera> _camera;
    Ref<ClickAction> _clickAction;
    Ref<Movement> _movement;
    Ref<ToolTipManager> _toolTipManager;
    Ref<Regrowth> _regrowth;
    Ref<ShoreWaves> _waves;

    GridGeometry _geometry;
    /// In the order of the map rows.
    std::vector<Ref<IsometricSquare>> _squares;
    std::vector<GridPoint> _emptySquares;
    std::map<std::string, Ref<GameObject>, std::less<>> _prototypes;
    int _buildCursor = 0;
    /// A ship under construction has no square to hold it.
    Ref<GameObjectSprite> _shipObject;
    Ref<GameObjectSprite> _shipyardObject;
    std::vector<Ref<GameObjectSprite>> _specialItems;

    Ref<Sprite> _sea;
    Ref<LargeBitmapSprite> _surfaceImage;
    Ref<Sprite> _tempSurface;
    Ref<Sprite> _surfaceObjects;
    Ref<Sprite> _objectsLayer;
    Ref<Sprite> _tempObjectLayer;
    Ref<Sprite> _dropLayer;
    Ref<Sprite> _toolTipLayer;

    Rect _groundBounds;
    Rect _sceneRect;
    std::vector<Ref<GameDisplayObject>> _renderObjects;
    double _lastSortTime = 0;
    bool _movingScene = false;
    bool _zooming = false;

    bool _blockPlayer = false;
    bool _blockMoving = false;
    Point _pressPoint;
    Point _lastDragPoint;
    Ref<ProgressBar> _workBar;
    Ref<AnimatedObject> _tapFlag;

    Ref<GameObjectSprite> _tempObject;
    Price _placementPrice;
    /// What a moved object looked like before any flip, for a cancel.
    Image _pictureBeforeMove;
    bool _addingInProgress = false;
    /// From the pointer to the dragged object, in the scene.
    Point _grabOffset;
};

} // namespace game
