#pragma once

#include "game/adventure/Viewport.h"
#include "game/adventure/chart/CruisePlanner.h"
#include "game/core/SpecialKeysManager.h"
#include "game/core/graphics/LibraryLease.h"

namespace game {

class AdventureScene;
class Cloud;
class GameMapIsland;
class GameMapShip;
class UnlockWindow;

/// The sea chart between the home island and the adventure islands. Clouds hide what is still locked; a tap on an open
/// island sails the ship there and opens it. The chart lives as long as the game does: each visit begins with `init`,
/// which ends in `GameEvent::DATA_LOADED`, and ends with `dismantle`.
class GameMap : public Sprite, public ISpecialKeys {
public:
    static constexpr char LIBRARY[] = "gameMapObjects";

    GameMap(int stageWidth, int stageHeight);

    void init();
    void addToParent(Sprite* parent) { parent->addChild(this); }
    /// Also leaves the back-key stack.
    void remove();
    void activate();
    void deactivate();
    /// Harmless when the chart is not built.
    void dismantle();
    bool isCreated() const { return _content != nullptr; }
    void keyboardBack() override;

    /// Puts the ship at its home dock, now and for the next visit.
    void shipReturn();
    /// Where the ship lies when the chart is next built.
    void setLastPoint(Point point) { _lastPoint = point; }
    /// Points the tutorial's arrow at an island of the built chart.
    void setArrowToIsland(int id) const;

    /// The map that the ship's last arrival opened.
    AdventureScene* currentAdvScene() const { return _currentAdvScene; }
    void setCurrentAdvScene(AdventureScene* map);

    /// "mapObjects.xml".
    static Xml xmlItems();
    const std::vector<Ref<GameMapIsland>>& islands() const { return _islands; }
    const CruisePlanner& planner() const { return _planner; }

protected:
    void onDestroy() override;

private:
    void clear();
    void build();
    void createIslands();
    void createClouds();
    void createShip();
    /// Opens every island that the progress record holds, and offers the first that it lacks.
    void revealIslands();
    void liftCloud(int mapId);
    void markVisited(GameMapIsland& island);
    void createUnlockWindow();

    void eventIslandTap(Event& tap);
    void sailTo(const GameMapIsland& island);
    void eventArrival();

    void eventPress(PointerEvent& press);
    void moveScene();
    void eventRelease();
    void eventZoom(ZoomEvent& step);

    int _stageWidth;
    int _stageHeight;
    LibraryLease _library;
    Ref<Sprite> _content;
    Ref<Sprite> _islandsMap;
    std::vector<Ref<GameMapIsland>> _islands;
    /// By map id, and one more for the last island. Null where none stands.
    std::vector<Ref<Cloud>> _clouds;
    Ref<UnlockWindow> _unlockWindow;
    Ref<GameMapShip> _ship;
    /// Marks the destination's dock while the ship sails.
    Ref<FrameClip> _anchorBitmap;
    CruisePlanner _planner;
    Viewport _viewport;
    Point _shipDefPos;
    std::optional<Point> _lastPoint;
    Weak<GameMapIsland> _lastIslandTaped;
    Weak<AdventureScene> _currentAdvScene;
    /// The pointer at the last step of a drag.
    Point _startPoint;
};

} // namespace game
