/*
 * Switches a large tooltip between its normal view and its upgrade view. UPGRADE works out both
 * prices, hides the normal view and builds an upgrade view that ends in either an offer or a lock.
 * Paying for an unlock builds that view again, so the level is checked anew; CANCEL drops it and
 * brings the normal view and the object's name back. buildFrame has to run before the rest, since
 * it sets the layout, the normal view and the title text that the other steps use.
 */
#include "game/tooltips/panels/ToolTipUpgradable.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/objects/buildings/GameConstructionObject.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/MarketBuffor.h"
#include "game/tooltips/panels/PricePanel.h"

namespace game {

namespace {

constexpr double TITLE_Y = 26;
/// What the ribbon's tails take off the background's width.
constexpr double TITLE_MARGINS = 86;
constexpr double LABEL_RISE = 2;
constexpr double LABEL_MARGINS = 24;
constexpr double UNLOCK_GAP = 3;
/// From the left edge of the next level's picture box to the centre of the level badge.
constexpr Point BADGE_OFFSET{4, 20};
/// OK and UNLOCK hear their release before anyone else.
constexpr ListenerOptions FIRST{.priority = 100};

} // namespace

// Lines are matched by type, and those that end at zero or less are dropped: 500 of one type and
// 20 of another, less 300 and 20 already paid, leaves a single line of 200. A type found only in
// `current` gives nothing back. Each line is a copy, so `next` stays as it was.
Price ToolTipUpgradable::createUpgradePrice(const Price& next, const Price& current) {
    Price difference;
    for (Item line : next) {
        if (const auto paid = std::ranges::find(current, line.type, &Item::type); paid != current.end())
            line.value -= paid->value;
        if (line.value > 0)
            difference.push_back(line);
    }
    return difference;
}

GameConstructionObject* ToolTipUpgradable::building() const {
    return as<GameConstructionObject>(assignedObject()->gameObject());
}

// Room for the price panel is counted whether or not it is out, so the width stays the same when
// the panel slides.
Rect ToolTipUpgradable::extent() const {
    return {0, 0, _layout.panelShownX + imageOf("tt_house_bg2", "gui").width(), foot().y};
}

// The normal view

void ToolTipUpgradable::buildFrame(const Layout& layout) {
    // The layout is copied because the title, the extent and the upgrade view read it long after
    // this call.
    _layout = layout;
    addBackground(layout.background);
    _normalView = add<Sprite>();
    _tfName = addText(this, "", layout.titleStyle, {centerX(), TITLE_Y});
}

void ToolTipUpgradable::setInfoText(const std::string& info) {
    if (info.empty())
        return;
    // Kept so that CANCEL can restore the name once the upgrade title has replaced it.
    _objName = info;
    showTitle(info);
}

void ToolTipUpgradable::showTitle(const std::string& title) {
    // Twice the centre stands for the background's width: a centre at 150 leaves the title 300 -
    // 86 = 214.
    setFittedText(*_tfName, _layout.upperCaseTitle ? toUpper(title) : title, 2 * centerX() - TITLE_MARGINS);
}

Ref<Button> ToolTipUpgradable::addLabelledButton(const std::string& stem, const std::string& label, const char* style,
                                                 Point center) {
    const auto button = addButton(_normalView, stem + "_on", stem + "_off", "gui", center,
                                  {.text = label, .style = style, .textOffsetY = -LABEL_RISE});
    button->setInactive(imageOf(stem + "_inactive", "gui"));
    button->gameTextSprite()->shrinkToFit(button->content()->width() - LABEL_MARGINS);
    return button;
}

void ToolTipUpgradable::addUpgradeButton(const std::string& stem, const std::string& label, const char* style,
                                         Point center) {
    const auto button = addLabelledButton(stem, label, style, center);
    // Read once, as the button is built; a later change in availability does not reach it from
    // here.
    button->setEnabled(building()->isUpgradeAvailable());
    button->onClick(this, [this] { eventUpgrade(); });
}

// The upgrade view

std::string ToolTipUpgradable::upgradeTitle() const {
    return textOf("tt_h_u");
}

void ToolTipUpgradable::eventUpgrade() {
    // Both prices are worked out here, once per visit to the upgrade view; the offer, the lock and
    // the two payment handlers share them.
    _vecUpgradePrice = createUpgradePrice(building()->getPrice(Constants::PRICE_UPGRADE),
                                          building()->getPrice(Constants::PRICE_CURRENT));
    _vecUnlockPrice = building()->getPrice(Constants::PRICE_UNLOCK);
    // With the worthless lines gone, an empty list means that no unlock is for sale, and showLock
    // can rely on that before it reads the first line.
    std::erase_if(_vecUnlockPrice, [](const Item& line) { return line.value <= 0; });

    _normalView->setVisible(false);
    showTitle(upgradeTitle());
    showUpgradeView();
}

void ToolTipUpgradable::showUpgradeView() {
    // This runs on entry and again after an unlock, so the former view goes first. The button is
    // cleared too, because a lock without a price adds none.
    _upgradeView.destroyAndReset();
    _btnOk = nullptr;
    _upgradeView = add<Sprite>();
    fitInto(*_upgradeView->add<Bitmap>(building()->getUpgradeIco()), _layout.picture);
    addRowButton("cancel", 7)->addListener(PointerEvent::CLICK, this, &ToolTipUpgradable::cancelTapped);

    // Either is enough: the player meets the building's level, or the market lists the next
    // level's picture name as unlocked.
    if (currentPlayer()->checkLevelRequirements(building()->getLevel()) ||
        SaveManager::market()->isUnlocked(building()->getUpgradeIcoName()))
        showOffer();
    else
        showLock();
}

void ToolTipUpgradable::showOffer() {
    addConfirmButton("ok", &ToolTipUpgradable::okReleased);
    if (_priceContent)
        _priceContent->destroy(); // Still sliding away after a CANCEL.
    if (!_vecUpgradePrice.empty()) {
        const auto panel = make<PricePanel>(_vecUpgradePrice, _layout.panelHiddenX);
        // Index 0 puts the panel beneath the tooltip's other children, so it slides out from
        // behind the background.
        addChildAt(panel, 0);
        panel->slideOut(_layout.panelShownX);
        _priceContent = panel;
    }
    viewChanged(View::Upgrade);
}

void ToolTipUpgradable::showLock() {
    const Point badgeCenter = _layout.picture.topLeft() + BADGE_OFFSET;
    const auto badge = addBitmap(_upgradeView, "tt_level", "gui");
    // The badge is placed by its corner, so half its size is taken off. A picture box at (63, 66)
    // gives a badge centre of (67, 86).
    badge->setXY(badgeCenter - Point{badge->width(), badge->height()} * 0.5);
    addText(_upgradeView, std::to_string(building()->getLevel()), "TT_H_LVL", badgeCenter);

    // A level without an unlock price can only be waited for.
    if (!_vecUnlockPrice.empty()) {
        addConfirmButton("unlock", &ToolTipUpgradable::eventTouchUnlock);
        const Item& first = _vecUnlockPrice.front();
        const auto icon = addBitmap(_upgradeView, "m_ico_" + first.type, "gui");
        // The icon ends 3 before the middle line and the number is placed 3 after it, so the gap
        // is the same for an icon of any width.
        icon->setXY(centerX() - UNLOCK_GAP - icon->width(), _layout.unlockY - icon->height() / 2);
        addText(_upgradeView, toText(first.value), "TT_H_CREW_COUNT", {centerX() + UNLOCK_GAP, _layout.unlockY}, 4);
    }
    viewChanged(View::Locked);
}

// Both buttons of the row get the same point, the middle of the tooltip; only `align`, 7 or 9,
// sets them apart.
Button* ToolTipUpgradable::addRowButton(const std::string& name, int align) {
    const std::string stem = "tt_house_" + name;
    return addButton(_upgradeView, stem + "_on", stem + "_off", "gui", {centerX(), _layout.buttonsY}, {.align = align});
}

void ToolTipUpgradable::addConfirmButton(const std::string& name, void (ToolTipUpgradable::*handler)(Event&)) {
    _btnOk = addRowButton(name, 9);
    // The high priority puts the handler ahead of lower ones, and it stops the event at once, so
    // one release cannot confirm and trigger something else too.
    _btnOk->addListener(PointerEvent::RELEASE, this, handler, FIRST);
}

void ToolTipUpgradable::okReleased(Event& release) {
    release.stopImmediatePropagation();
    eventTouchUpgrade();
}

void ToolTipUpgradable::eventTouchUpgrade() {
    // A player who lacks the price stays in the upgrade view, and nothing is ordered.
    if (currentPlayer()->checkAvailability(_vecUpgradePrice))
        orderUpgrade(_vecUpgradePrice);
}

void ToolTipUpgradable::orderUpgrade(const Price& price) {
    _gameScene->upgradeObject(assignedObject(), price);
}

void ToolTipUpgradable::eventTouchUnlock(Event& release) {
    release.stopImmediatePropagation();
    // Nothing changes unless the whole price is at hand. After that the price is booked, the level
    // is opened, and the view is rebuilt last, because showUpgradeView asks again whether the
    // level is open.
    if (!currentPlayer()->checkAvailability(_vecUnlockPrice))
        return;
    currentPlayer()->updatePlayerBuyStats(_vecUnlockPrice);
    building()->unlockUpgrade();
    showUpgradeView();
}

void ToolTipUpgradable::cancelTapped(Event& tap) {
    tap.stopImmediatePropagation();
    eventTouchCancel();
}

void ToolTipUpgradable::eventTouchCancel() {
    _upgradeView.destroyAndReset();
    // The price panel is a child of the tooltip, not of the upgrade view, so it has to be sent
    // away separately. The reference stays, which lets showOffer remove a panel that is still
    // moving.
    if (_priceContent)
        _priceContent->slideAway();
    _normalView->setVisible(true);
    showTitle(_objName);
    viewChanged(View::Normal);
}

} // namespace game
