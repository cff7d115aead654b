/*
 * Stacks three button panels in one place, shows one at a time, and turns taps on them into
 * windows, sound switches and edit modes. showMenuPanel() changes the panel and setEditMode() the
 * mode; the buttons reach them through toggles, so that a second tap undoes the first. Leaving the
 * editor ends its mode, but ending a mode leaves the editor open. The lock is tested in the
 * separate handlers and not in showMenuPanel(), so a direct call to that method works on a locked
 * menu too.
 */
#include "game/hud/SlideMenu.h"

#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/hud/HintBanner.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/menu/Menu.h"
#include "game/menu/information/InformationWindow.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/ToolTipManager.h"
#include "game/windows/inventory/InventoryWindow.h"
#include "game/windows/shortage/CannotEnterMapWindow.h"

namespace game {
namespace {

constexpr Point HANDLE{0, 98};
constexpr Point PANELS{44, 57};
constexpr Point SETTINGS_TAB{276, 56};
constexpr Point EDITOR_TAB{276, 156};

// The four places of a panel.
constexpr Point TOP_LEFT{0, 0};
constexpr Point TOP_RIGHT{116, 0};
constexpr Point BOTTOM_LEFT{0, 100};
constexpr Point BOTTOM_RIGHT{116, 100};

constexpr char PICTURES[] = "hud_menu_";

// One editor button: its mode, its name, its place and the ClickAction switch it drives. The name
// is also the ending of its picture and of the banner's text id.
struct EditMode {
    int code;
    const char* button;
    Point place;
    void (*setFlag)(bool);
};

// The top right place is left free for the cancel button, which showMenuPanel() brings in.
constexpr EditMode EDIT_MODES[] = {{Constants::HUD_MOVE_OBJECT, "move", TOP_LEFT, &ClickAction::setMovingMode},
                                   {Constants::HUD_ROTATE_OBJECT, "rot", BOTTOM_LEFT, &ClickAction::setRotatingMode},
                                   {Constants::HUD_SELL_OBJECT, "sell", BOTTOM_RIGHT, &ClickAction::setSellingMode}};

std::string picturesOf(std::string_view button) {
    return PICTURES + std::string(button);
}

/// Tooltips and bubbles would take the taps that an edit mode is waiting for.
void showToolTips(bool shown) {
    // Without an island, or without its tooltip manager, there is nothing to show or hide.
    ToolTipManager* toolTips = currentIsland() ? currentIsland()->toolTipManager() : nullptr;
    if (!toolTips)
        return;
    if (shown) {
        toolTips->addVisibleToolTips();
        return;
    }
    toolTips->removeCurrentToolTip();
    toolTips->removeVisibleToolTips();
}

} // namespace

SlideMenu::SlideMenu(HUD* hud, DisplayObject* topPanel, HintBanner* banner)
    : _hud(hud), _topPanel(topPanel), _banner(banner), _voiceOn(SoundManager::instance().soundOn()),
      _musicOn(SoundManager::instance().musicOn()) {}

void SlideMenu::setUp() {
    addBitmap(this, "hud_menu_bg", "gui");
    addHandle("menuShow", "hud_menu", HANDLE);
    addControl(this, "set", picturesOf("set"), SETTINGS_TAB, [this] { togglePanel(SETTINGS); });
    addControl(this, "obj", picturesOf("obj"), EDITOR_TAB, [this] {
        if (!_locked)
            togglePanel(EDITOR);
    });
    // The panels must exist before the add methods fill them. The values of the Panel enum are the
    // indexes of this array.
    for (auto& panel : _menuPanels) {
        panel = add<Sprite>();
        panel->setXY(PANELS);
    }
    addMainPanel();
    addSettingsPanel();
    addEditorPanel();
    // Comes last, because it sets the visibility of all three panels and the pictures of both
    // tabs.
    showMenuPanel(MAIN);
}

void SlideMenu::addMainPanel() {
    Sprite* panel = _menuPanels[MAIN];
    addControl(panel, "map", picturesOf("map"), TOP_LEFT, [this] { openSeaChart(); });
    addControl(panel, "mar", picturesOf("mar"), BOTTOM_LEFT, [this] { openMarket(); });
    addControl(panel, "inv", picturesOf("inv"), BOTTOM_RIGHT, [this] { openInventory(); });
}

void SlideMenu::addSettingsPanel() {
    Sprite* panel = _menuPanels[SETTINGS];
    addControl(panel, "help", picturesOf("help"), TOP_LEFT, [this] { openHelp(); });
    _cancel = addControl(panel, "cnc", picturesOf("cnc"), TOP_RIGHT, [this] { cancel(); });
    addControl(panel, "voice", picturesOf("voice"), BOTTOM_LEFT, [this] { toggleVoice(); });
    addControl(panel, "music", picturesOf("music"), BOTTOM_RIGHT, [this] { toggleMusic(); });
    // The looks are the reverse of what their endings suggest: sound that is on has the released
    // picture "_off", and muted sound looks held down.
    setLook("voice", _voiceOn ? "_off" : "_press");
    setLook("music", _musicOn ? "_off" : "_press");
}

void SlideMenu::addEditorPanel() {
    for (const EditMode& mode : EDIT_MODES)
        addControl(_menuPanels[EDITOR], mode.button, picturesOf(mode.button), mode.place,
                   [this, code = mode.code] { toggleEditMode(code); });
}

void SlideMenu::setLook(std::string_view name, std::string_view ending) {
    // The button is found by its name, and a name that no button has changes nothing.
    for (const auto& button : buttons())
        if (button->name() == name)
            button->setBtnOff(imageOf(picturesOf(name) + std::string(ending), "gui"));
}

void SlideMenu::showMenuPanel(Panel panel) {
    // Done first, so that the banner is on its way up before the top panel is shown again below.
    if (panel != EDITOR)
        setEditMode(Constants::HUD_NO_OBJECT_ACTION);
    _menuState = panel;
    for (const Panel each : {MAIN, SETTINGS, EDITOR})
        _menuPanels[each]->setVisible(each == panel);
    // The settings and the editor share one cancel button. It needs no new position, because the
    // panels lie on the same spot and both keep their top right place for it.
    if (panel != MAIN)
        _menuPanels[panel]->addChild(_cancel);
    setLook("set", panel == SETTINGS ? "_press" : "_off");
    setLook("obj", panel == EDITOR ? "_press" : "_off");
    _topPanel->setVisible(panel != EDITOR);
}

void SlideMenu::togglePanel(Panel panel) {
    // A tap on the tab of the open panel leads back to the main one; a tap on the other tab
    // switches straight over.
    showMenuPanel(panel == _menuState ? MAIN : panel);
}

void SlideMenu::setLocked(bool locked) {
    _locked = locked;
    // An edit mode that is on survives the locking with the menu still open, but cancel() and
    // toggleEditMode() then ignore taps until the menu is unlocked.
    if (locked && _editObject == Constants::HUD_NO_OBJECT_ACTION)
        close();
}

void SlideMenu::closedByHand() {
    // A locked menu keeps its panel, since going back to the main one would also end an edit mode.
    if (!_locked)
        showMenuPanel(MAIN);
}

void SlideMenu::openSeaChart() {
    // Two locks are asked in turn: the HUD's lock answers the tap with a window, the menu's own
    // lock ignores it silently.
    if (_hud->isLocked())
        queuePopup(make<CannotEnterMapWindow>(stage().stageWidth(), stage().stageHeight()));
    else if (!_locked)
        GameManager::instance().addGameMap();
}

void SlideMenu::openMarket() {
    // Tested ahead of the lock, so that this tutorial step can be done while the menu is locked.
    if (TutorialManager::atStep("hammer", "menu_market")) {
        TutorialManager::report("hammer", "menu_market");
        GameManager::openBlockedMarket("item_hammer_1");
    }
    if (_locked)
        return;
    currentIsland()->cancelAddingBuilding();
    GameManager::instance().openMarket();
}

void SlideMenu::openInventory() {
    // Asked before the report below, which may move the tutorial on; the answer decides which item
    // the window is given.
    const bool guided = TutorialManager::atStep("cutTree", "menu_inventor");
    TutorialManager::report("cutTree", "menu_inventor");
    queuePopup(make<InventoryWindow>(stage().stageWidth(), stage().stageHeight(), guided ? "item_axe_1" : ""));
}

void SlideMenu::openHelp() {
    Menu* menu = Main::instance().menu();
    menu->createInformationWindow(InformationWindow::BOOKMARK_WINDOW, currentIsland());
    menu->activate();
    menu->addToParent(displayLayers().menuLayer());
}

void SlideMenu::toggleVoice() {
    _voiceOn = !_voiceOn;
    SoundManager::instance().changeSoundVolume(_voiceOn);
    setLook("voice", _voiceOn ? "_off" : "_press");
}

void SlideMenu::toggleMusic() {
    _musicOn = !_musicOn;
    SoundManager::instance().changeMusicVolume(_musicOn);
    setLook("music", _musicOn ? "_off" : "_press");
}

void SlideMenu::cancel() {
    if (_locked)
        return;
    // Backs out one level at a time: the first tap ends the edit mode, the next one leaves the
    // editor for the main panel.
    if (_editObject == Constants::HUD_NO_OBJECT_ACTION)
        showMenuPanel(MAIN);
    else
        setEditMode(Constants::HUD_NO_OBJECT_ACTION);
}

void SlideMenu::toggleEditMode(int mode) {
    // A tap on the button of the running mode ends it, and a tap on another one changes over
    // without a stop between.
    if (!_locked)
        setEditMode(mode == _editObject ? Constants::HUD_NO_OBJECT_ACTION : mode);
}

void SlideMenu::setEditMode(int mode) {
    // An unchanged mode ends here, so that the banner is not moved and the tooltips are not added
    // a second time.
    if (mode == _editObject)
        return;
    _editObject = mode;
    // Goes through all the modes each time, so that a change from moving to selling clears the one
    // flag as well as setting the other. With no mode, all the flags end up false.
    for (const EditMode& each : EDIT_MODES) {
        const bool on = each.code == mode;
        each.setFlag(on);
        setLook(each.button, on ? "_on" : "_off");
        if (on)
            _banner->show(std::string("hud_wood_beam_") + each.button);
    }
    const bool ended = mode == Constants::HUD_NO_OBJECT_ACTION;
    if (ended)
        _banner->hide();
    // Tooltips return only when no mode is left; a change from one mode to another keeps them
    // away.
    showToolTips(ended);
}

} // namespace game
