#pragma once

#include "game/adventure/maps/MapArt.h"
#include "game/core/SpecialKeysManager.h"

namespace game {

class Button;
class hoIcon;
class hoPanel;

/// The map of one island: an icon on the picture and a panel at the side for each of its scenes. It lives as long as
/// the game does. `create` builds the screen from the progress record and raises `GameEvent::DATA_LOADED`, inside the
/// call if the map's library is loaded; `dismantle` empties it again.
class AdventureScene : public Sprite, public ISpecialKeys {
public:
    /// The map of an adventure island.
    AdventureScene(int stageWidth, int stageHeight, int mapId);

    int mapId() const { return _mapId; }
    /// `Constants::HOFD_GAME_TYPE` or `MG_GAME_TYPE`.
    const std::string& gameType() const { return _source.gameType; }

    void create();
    /// These two also join and leave the back-key stack.
    void addToParent(Sprite* parent);
    void remove();
    void activate();
    void deactivate() { _active = false; }
    /// Harmless when the screen is not built.
    void dismantle();

    /// Shows the quest column, down to the buttons.
    void prepareIconsPanel() const;
    void keyboardBack() override;

protected:
    /// Where a family of maps finds its data.
    struct Source {
        std::string gameType;
        std::string detailsFile;
        std::string artFile;
        /// How the ids of the scenes' names begin.
        std::string sceneName;
    };

    AdventureScene(int stageWidth, int stageHeight, int mapId, Source source);

    void onDestroy() override;

    /// Gives the y at which the buttons begin.
    virtual double setButtons(const MapArt& art);
    virtual void createPanelsAndIcons(const MapArt& art);
    /// Whether the scene's icon answers taps just now. Panels ask about no scene, -1.
    virtual bool mayEnter(int scene) const { return !guided() || scene == 0; }
    /// Starts a scene that has been paid for.
    virtual void openScene(int id);

    /// True during the tutorial's step that leads into the first scene.
    static bool guided();
    /// Places a button by its centre, in the grid of the map's bottom-left corner.
    Ref<Button> addMapButton(const MapArt& art, const std::string& face, int column, int row,
                             void (AdventureScene::*action)());
    /// Puts a new panel below the others.
    Ref<hoPanel> addPanel(const MapArt& art, int scene, bool special);
    void onHomeButtonClicked();
    void onInventorButtonClicked();

private:
    void createContent();
    void addScene(const MapArt& art, int scene, const Xml& point);
    void showProgress(const MapArt& art, int scene);
    /// Runs `action` at each tap on the target while the map is active.
    void onTap(Sprite* target, std::function<void()> action);

    void onSmallIcoClicked(int scene);
    void onBigIcoClicked(int scene);
    void onCoveredIconClicked(int scene);
    void buySpecialScene();
    void unlockIcon(int id);
    void askToEnter(int scene);
    void addHOscene(int id);
    bool checkEnergyCount(int scene) const;
    void onExitButtonClicked();

    int _stageWidth;
    int _stageHeight;
    int _mapId;
    Source _source;
    /// The map's row of its details file.
    Xml _details;
    LibraryLease _library;
    Ref<Sprite> _content;
    std::vector<Ref<hoPanel>> _buttonsPanel;
    std::vector<Ref<hoIcon>> _buttonsIco;
    double _nextPanelY = 0;
    double _leftPanelHeight = 0;
    bool _active = false;
};

} // namespace game
