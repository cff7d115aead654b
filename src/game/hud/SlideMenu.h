#pragma once

#include "game/Prelude.h"
#include "game/hud/Drawer.h"

namespace game {

class HintBanner;
class HUD;

/// The HUD's command panel at the lower right. It shows one of three sets of buttons: the main one, the settings, or
/// the editor, whose modes make a tap on the island move, rotate or sell an object.
class SlideMenu : public Drawer {
public:
    enum Panel { MAIN, SETTINGS, EDITOR };

    /// The editor hides `topPanel` to make room for `banner`.
    SlideMenu(HUD* hud, DisplayObject* topPanel, HintBanner* banner);

    Panel panel() const { return _menuState; }
    /// Leaving the editor ends its mode.
    void showMenuPanel(Panel panel);

    /// A locked menu opens nothing but the inventory and the settings. Locking closes it, unless an edit mode is on.
    void setLocked(bool locked);

protected:
    void setUp() override;

private:
    void closedByHand() override;
    void addMainPanel();
    void addSettingsPanel();
    void addEditorPanel();
    void togglePanel(Panel panel);

    void openSeaChart();
    void openMarket();
    void openInventory();
    void openHelp();
    void toggleVoice();
    void toggleMusic();
    void cancel();

    void toggleEditMode(int mode);
    void setEditMode(int mode);
    /// Gives a button the released picture with that ending: "_off", or one that makes it look held down.
    void setLook(std::string_view name, std::string_view ending);

    Weak<HUD> _hud;
    Weak<DisplayObject> _topPanel;
    Weak<HintBanner> _banner;
    std::array<Ref<Sprite>, 3> _menuPanels;
    Ref<Button> _cancel;
    Panel _menuState = MAIN;
    int _editObject = 0;
    bool _locked = false;
    bool _voiceOn = true;
    bool _musicOn = true;
};

} // namespace game
