#pragma once

#include "game/Prelude.h"

namespace game {

class AdventureScene;
class BaseScene;
class BaseSceneHOFD;
class GameLoader;
class GameObjectSprite;
class HUD;
class InventoryWindow;
class MarketWindow;
class Player;
class PopupWindow;
class QuestsManager;
struct Item;

/// The facade over the running game, and the switch between its screens: the home island, the sea chart, an adventure
/// map and a playable scene. Every switch but the return to the island shows the loading overlay and takes the old
/// screen down only when the new one raises `GameEvent::DATA_LOADED`. The island is detached, never destroyed.
class GameManager : public Object {
public:
    static GameManager& instance() { return service<GameManager>(); }

    /// Each may be null.
    static Player* player();
    static HUD* hud();
    static QuestsManager* questManager();

    // Switching screens.

    /// `Constants::GAME_SCENE_ON` or one of its kin.
    int currentScene() const { return _currentScene; }
    /// True between asking for a screen and its being ready.
    bool isSwitching() const { return _awaitedScreen != nullptr; }

    void addGameScene();
    void addGameMap();
    /// A map id of 0 or more names the island's map in place of `map`.
    void addAdventureScene(AdventureScene* map, int mapId = -1);
    void addHOScene(BaseScene* scene);
    /// Leaves the scene for its map.
    void removeHOScene(BaseScene* scene);
    /// Builds the scene again for a replay. The caller shows and removes the overlay.
    void resetHOScene(BaseScene* scene);

    static BaseSceneHOFD* currentHOFDScene();
    static void setCurrentHOFDScene(BaseSceneHOFD* scene);

    // The loading overlay.

    /// Replaces an overlay that is still shown.
    void addLoader(Sprite* parent);
    void removeLoader();
    void setLoaderProgressValue(int percent);
    GameLoader* gameLoader() const { return _gameLoader; }

    // The HUD and the left quest panel.

    static void addHud();
    static void removeHud();
    static void addLeftPanel(double height = -1);
    static void removeLeftPanel();

    // Windows. The market and the inventory register themselves, and read as null once destroyed.

    MarketWindow* market() const { return _market; }
    void setMarket(MarketWindow* window);
    InventoryWindow* inventory() const { return _inventory; }
    void setInventory(InventoryWindow* window);

    /// Turns an open market to that page, or queues a new one; -1 stands for the place last used.
    void openMarket(int bookmark = -1, int subBookmark = -1, int page = -1);
    /// Queues a market in which only that item can be bought.
    static void openBlockedMarket(const std::string& itemName);

    /// These only attach. To open a window, queue it with the `PopupManager`.
    static void addPopup(PopupWindow* popup);
    static void addTutorialWindow(DisplayObject* window);
    static void addTutorialArrow(DisplayObject* arrow);

    // Profiles.

    static std::string getNewPlayerName();
    static void createPlayer();
    static void loadPlayer(const std::string& name);

    // The island.

    /// Starts placing a bought object.
    static void addToGameScene(const std::string& name, const std::vector<Item>& price);
    /// Counts as a tap on the object.
    static void clickAction(GameObjectSprite* view);
    /// Breaks the avatar's queue for lack of energy.
    static void breakActionsQueue(GameObjectSprite* view);
    static int elementsInQueue(GameObjectSprite* view);

    // Display chores.

    /// Empties a container and those inside it, destroying nothing. Null is ignored.
    static void destroySprite(Sprite* container);

    /// Destroys every element of the lists of handles, and empties them.
    template <class... Lists>
    static void destroyVectors(Lists&... lists) {
        (destroyEach(lists), ...);
    }

    /// Shrinks an object that is too large for the box (to the box less the offsets), and centres it in the box.
    static DisplayObject* scaleDisplayObject(DisplayObject* object, double boxWidth, double boxHeight,
                                             double offsetX = 0, double offsetY = 0);

private:
    template <class List>
    static void destroyEach(List& list) {
        for (const auto& element : std::exchange(list, {}))
            if (element)
                element->destroy();
    }

    void awaitScreen(Sprite* screen, void (GameManager::*whenLoaded)());
    /// Ends the wait and removes the overlay.
    void finishSwitch();
    void onGameMapLoaded();
    void onAdventureSceneLoaded();
    void onHOSceneLoaded();

    Weak<MarketWindow> _market;
    Weak<InventoryWindow> _inventory;
    Ref<GameLoader> _gameLoader;
    Ref<Sprite> _dimmer;
    Weak<Sprite> _awaitedScreen;
    int _currentScene = 0;
};

} // namespace game
