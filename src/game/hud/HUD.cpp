/*
 * Lays out the top panel, menu, resource strip and hint banner, and passes the player's values on
 * to them without keeping any. `create()` makes these parts, so it must run before the updates,
 * `activate()` or `lock()`. Two switches work side by side: `activate()` and `deactivate()` set
 * whether the parts respond, while `lock()` and `unlock()` enable or disable their buttons. The
 * top panel may hang from another screen, but the reference held here still reaches it.
 */
#include "game/hud/HUD.h"

#include "game/core/Core.h"
#include "game/hud/HintBanner.h"
#include "game/hud/Icon.h"
#include "game/hud/IconsPanel.h"
#include "game/hud/ResourceStrip.h"
#include "game/hud/SlideMenu.h"
#include "game/hud/TopPanel.h"
#include "game/island/ClickAction.h"
#include "game/player/Player.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {
namespace {

/// Of the closed menu only its handle shows, and its lower edge lies just below the stage.
constexpr double MENU_CLOSED_WIDTH = 44;
constexpr double MENU_BELOW_STAGE = 5;
/// The strip stands on the menu, and its closed handle is partly tucked away.
constexpr double STRIP_OVER_MENU = 55;
constexpr double STRIP_HANDLE_TUCK = 28;
/// With its slides closed.
constexpr double PANEL_HEIGHT = 66;

} // namespace

HUD::HUD(int stageWidth, int stageHeight) : _stageWidth(stageWidth), _stageHeight(stageHeight) {
    setTakesInput(false);
}

void HUD::addToParent(Sprite* parent) {
    (parent ? parent : displayLayers().hudLayer())->addChild(this);
}

void HUD::create() {
    const double byWidth = double(_stageWidth) / Constants::DEFAULT_WIDTH;
    const double byHeight = double(_stageHeight) / Constants::DEFAULT_HEIGHT;

    // Panel and banner are made first because the menu takes them, but they are added as children
    // last, after the menu and the strip.
    _panel = make<TopPanel>();
    _panel->setScale(byWidth);
    _woodBeam = make<HintBanner>(_stageWidth);

    _menu = add<SlideMenu>(this, _panel, _woodBeam);
    _menu->setScale(byHeight);
    // The open position shows the whole menu, the closed one only the handle. On a stage 1000 wide
    // with `byHeight` 1.5, the closed x is 1000 - 44 * 1.5 = 934.
    _menu->place(_stageWidth - _menu->width(), _stageWidth - MENU_CLOSED_WIDTH * byHeight,
                 _stageHeight - _menu->height() + MENU_BELOW_STAGE * byWidth);

    _smallInventor = add<ResourceStrip>();
    _smallInventor->setScale(byHeight);
    // Needs the menu already placed, since the strip's y is worked out from the menu's. With a
    // handle 60 wide, `byHeight` 1 and a stage of 1000, the closed x is 1000 - (60 - 28) = 968.
    _smallInventor->place(_stageWidth - _smallInventor->width() + ResourceStrip::HANDLE_OVERHANG * byHeight,
                          _stageWidth - (_smallInventor->handle()->width() - STRIP_HANDLE_TUCK) * byHeight,
                          _menu->y() - _smallInventor->height() + STRIP_OVER_MENU * byHeight);

    addChild(_panel);
    addChild(_woodBeam);
}

void HUD::activate() {
    _menu->setActive(true);
    _smallInventor->setActive(true);
    activatePanel();
    refreshHud();
}

void HUD::deactivate() {
    // Every way off the island passes here, and no edit mode may be left on behind.
    leaveEditor();
    _menu->setActive(false);
    _smallInventor->setActive(false);
    _panel->setActive(false);
}

void HUD::remove() {
    removeFromParent();
}

void HUD::onDestroy() {
    _menu.destroyAndReset();
    _smallInventor.destroyAndReset();
    // Destroyed by hand because a lent panel is not a child of the HUD at this point.
    _panel.destroyAndReset();
    _woodBeam.destroyAndReset();
    Sprite::onDestroy();
}

void HUD::updateEnergyBar(int changeValue) {
    _panel->setSupply(TopPanel::ENERGY, changeValue);
}

void HUD::updateFoodBar(int changeValue) {
    _panel->setSupply(TopPanel::FOOD, changeValue);
}

void HUD::updateExperienceBar(int changeValue, int newMaxValue, std::int64_t totalExp) {
    _panel->setExperience(changeValue, newMaxValue, totalExp);
}

void HUD::updateReputationStatus(std::int64_t changeValue) {
    _panel->setCounter(TopPanel::REPUTATION, changeValue);
}

void HUD::updateCoinsStatus(std::int64_t changeValue) {
    _panel->setCounter(TopPanel::GOLD, changeValue);
}

void HUD::updateMoneyStatus(std::int64_t changeValue) {
    _panel->setCounter(TopPanel::MONEY, changeValue);
}

void HUD::updateEnergyLimit(int newValue) {
    _panel->setLimit(TopPanel::ENERGY, newValue);
    // The countdowns depend on the limit, so they are rewritten with it.
    infoTextShow();
}

void HUD::updateFoodLimit(int newValue) {
    _panel->setLimit(TopPanel::FOOD, newValue);
    infoTextShow();
}

void HUD::updateResourcesStatus(std::string_view id, std::int64_t value) {
    _smallInventor->setCount(id, value);
}

void HUD::changeIco(int i) {
    _panel->setCrewState(i);
}

void HUD::updateTopBars() {
    const Player* player = currentPlayer();
    if (!player)
        return;
    _panel->setLimit(TopPanel::ENERGY, player->maxEnergyPerLvl());
    _panel->setLimit(TopPanel::FOOD, player->maxFoodLvl());
    _panel->setLimit(TopPanel::EXPERIENCE, player->maxExperiencePerLvl());
    updateEnergyBar(player->energy() + player->extraEnergy());
    updateFoodBar(player->food() + player->extraFood());
    // The 0 says that this is no level-up; the maximum was already set above.
    updateExperienceBar(player->experience(), 0, player->totalExperience());
}

void HUD::refreshHud() {
    const Player* player = currentPlayer();
    if (!player)
        return;
    updateTopBars();
    updateReputationStatus(player->reputation());
    updateCoinsStatus(player->gold());
    updateMoneyStatus(Player::money());
}

void HUD::infoTextShow() {
    _panel->refreshCountdowns();
}

void HUD::addPanelToParent(Sprite* parent) {
    Sprite* borrower = parent ? parent : displayLayers().hudLayer();
    // A panel already in place is not added again, but its values are refreshed either way.
    if (_panel->parent() != borrower)
        borrower->addChild(_panel);
    refreshHud();
}

void HUD::removePanel() {
    // Added back in the same order as in `create()`, the banner last.
    addChild(_panel);
    addChild(_woodBeam);
}

void HUD::activatePanel() {
    _panel->setActive(true);
}

void HUD::showPlus() {
    _panel->showSlides();
}

void HUD::hideAndMoveEnergyTextInfo() {
    _panel->hideEnergySlide();
}

// Icons push the left edge in, the menu and strip the right one, and only where they overlap the
// band. With scale 1 and the panel visible, a box at y 40 with height 50 gives a band from 66 to
// 116. On a stage 1000 wide, an icon ending at 80 and a menu starting at 934 leave x 80 and width
// 854.
Rect HUD::clearBandFor(const Rect& box) const {
    const double top = _panel->visible() ? PANEL_HEIGHT * _panel->scaleY() : _woodBeam->height();
    const Rect band{0, std::max(box.y, top), double(_stageWidth), box.height};
    double left = band.x;
    double right = band.right();
    for (const Icon* icon : IconsPanel::leftPanel().iconsArray())
        if (const Rect taken = icon->globalBounds(); taken.intersects(band))
            left = std::max(left, taken.right());
    for (const Rect& taken : {_menu->globalBounds(), _smallInventor->globalBounds()})
        if (taken.intersects(band))
            right = std::min(right, taken.x);
    return {left, band.y, right - left, band.height};
}

void HUD::slideShowMenu() {
    _menu->open();
}

void HUD::slideHideMenu() {
    _menu->close();
}

void HUD::leaveEditor() {
    if (_menu->panel() == SlideMenu::EDITOR && !ClickAction::isMoving())
        _menu->showMenuPanel(SlideMenu::MAIN);
}

void HUD::lock() {
    _menu->setLocked(true);
    changeButtonsState(false);
}

void HUD::unlock() {
    _menu->setLocked(false);
    // During this tutorial step the menu is unlocked but the buttons stay as they are, so that the
    // tutorial can enable single ones by name.
    if (!TutorialManager::atStep("hammer", "build_building"))
        changeButtonsState(true);
}

void HUD::changeButtonsState(bool state) {
    // Includes the top panel's buttons even while it is lent to another screen.
    for (const auto* group : {&_panel->buttons(), &_menu->buttons(), &_smallInventor->buttons()})
        for (const auto& each : *group)
            each->setEnabled(state);
}

// Searches the panel, then the menu, then the strip; the first match wins if a name occurs twice.
Button* HUD::button(std::string_view name) const {
    for (const auto* group : {&_panel->buttons(), &_menu->buttons(), &_smallInventor->buttons()})
        for (const auto& each : *group)
            if (each->name() == name)
                return each;
    log::fault("the HUD has no button {}", name);
    return nullptr;
}

void HUD::activateButton(const std::vector<std::string>& buttons) {
    for (const std::string& name : buttons)
        if (Button* found = button(name))
            found->setEnabled(true);
}

void HUD::setArrowToButton(std::string_view name) {
    const Button* target = button(name);
    TutorialManager* tutorial = TutorialManager::tm();
    if (!target || !tutorial)
        return;
    Point centre = target->globalBounds().center();
    if (_menu->contains(target))
        centre.x += _menu->openX() - _menu->x();
    tutorial->setArrowPosition(centre, 1, 1);
}

} // namespace game
