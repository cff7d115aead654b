#pragma once

#include "game/Prelude.h"

namespace game {

class Button;
class HintBanner;
class ResourceStrip;
class SlideMenu;
class TopPanel;

/// The overlay of the home island: the top panel, the slide menu with its edit modes, and the resource strip. It owns
/// no game value; the player's state pushes every change into it. The top panel can be lent to other screens.
class HUD : public Sprite {
public:
    HUD(int stageWidth, int stageHeight);

    /// Attaches it to `parent`, by default the HUD layer.
    void addToParent(Sprite* parent = nullptr);
    void create();
    /// Starts listening to taps and reads every value afresh.
    void activate();
    void deactivate();
    void remove();

    /// Both take the value including the extra pool.
    void updateEnergyBar(int changeValue);
    void updateFoodBar(int changeValue);
    /// `newMaxValue` is the next level's requirement at a level-up, and 0 otherwise.
    void updateExperienceBar(int changeValue, int newMaxValue, std::int64_t totalExp);
    void updateReputationStatus(std::int64_t changeValue);
    void updateCoinsStatus(std::int64_t changeValue);
    void updateMoneyStatus(std::int64_t changeValue);
    void updateEnergyLimit(int newValue);
    void updateFoodLimit(int newValue);
    /// Sets one row of the resource strip: "inhabitants", "wood", "woodPlank" and so on.
    void updateResourcesStatus(std::string_view id, std::int64_t value);
    /// Shows the crew's state, 0 to 3, in the corner of the top panel.
    void changeIco(int i);
    /// Re-reads energy, food and experience.
    void updateTopBars();
    /// Re-reads everything that the top panel shows.
    void refreshHud();
    /// Rewrites the countdowns to the next unit of energy and food, and keeps them running.
    void infoTextShow();

    /// Lends the top panel to `parent`, by default the HUD layer. The HUD stays its owner.
    void addPanelToParent(Sprite* parent = nullptr);
    /// Takes the top panel back.
    void removePanel();
    /// Lets the top panel's own controls answer while the rest of the HUD is inactive.
    void activatePanel();
    void showPlus();
    void hideAndMoveEnergyTextInfo();

    /// The widest band of the stage that the HUD leaves clear at the height of a box, or just below the top panel if
    /// the box reaches under that.
    Rect clearBandFor(const Rect& box) const;

    void slideShowMenu();
    void slideHideMenu();
    /// Closes the editor panel and so ends its mode, unless an object is being moved.
    void leaveEditor();

    void lockMap() { _mapLocked = true; }
    void unlockMap() { _mapLocked = false; }
    /// Whether the sea chart is out of reach. This has nothing to do with `lock()`.
    bool isLocked() const { return _mapLocked; }

    /// Switches the HUD off while an object is placed or moved.
    void lock();
    void unlock();

    void changeButtonsState(bool state = false);
    /// Enables buttons by name: "map", "mar", "inv" and so on.
    void activateButton(const std::vector<std::string>& buttons);
    /// Puts the tutorial's arrow where the named button stands once the menu is open.
    void setArrowToButton(std::string_view button);
    /// Null for an unknown name.
    Button* button(std::string_view name) const;

protected:
    void onDestroy() override;

private:
    int _stageWidth;
    int _stageHeight;
    bool _mapLocked = false;
    Ref<SlideMenu> _menu;
    Ref<ResourceStrip> _smallInventor;
    Ref<TopPanel> _panel;
    Ref<HintBanner> _woodBeam;
};

} // namespace game
