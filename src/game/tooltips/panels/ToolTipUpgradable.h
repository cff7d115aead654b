#pragma once

#include "game/island/Item.h"
#include "game/tooltips/ToolTip.h"

namespace game {

class Button;
class GameConstructionObject;
class GameTextSprite;
class PricePanel;

/// The base of the large tooltips, and the upgrade flow that they share. UPGRADE swaps the normal view for one with
/// the next level's picture and price; a level above the player's must be unlocked there first.
class ToolTipUpgradable : public ToolTip {
public:
    using ToolTip::ToolTip;

    /// An empty title changes nothing.
    void setInfoText(const std::string& info);

    /// What an upgrade costs: the next level's price less what the present one has already cost, line by line.
    static Price createUpgradePrice(const Price& next, const Price& current);

    Rect extent() const override;

protected:
    enum class View { Normal, Upgrade, Locked };

    struct Layout {
        const char* background;
        const char* titleStyle;
        bool upperCaseTitle;
        /// Where the next level's picture goes.
        Rect picture;
        /// The height of the middle of the unlock price.
        double unlockY;
        /// The top of the row of OK and CANCEL.
        double buttonsY;
        double panelHiddenX;
        double panelShownX;
    };

    /// Adds the background, the title and the empty `_normalView`.
    void buildFrame(const Layout& layout);
    /// Adds a button to the normal view. Its faces are `stem` with "_on", "_off" and "_inactive".
    Ref<Button> addLabelledButton(const std::string& stem, const std::string& label, const char* style, Point center);
    void addUpgradeButton(const std::string& stem, const std::string& label, const char* style, Point center);
    GameConstructionObject* building() const;

    /// Arranges whatever a subclass has outside the two views, and adds its own parts to `_upgradeView`.
    virtual void viewChanged(View) {}
    virtual std::string upgradeTitle() const;
    virtual void eventUpgrade();
    virtual void eventTouchUpgrade();
    virtual void eventTouchCancel();
    /// Hands the upgrade to the island, once the player is known to have its price.
    virtual void orderUpgrade(const Price& price);

    /// Hidden during an upgrade view.
    Ref<Sprite> _normalView;
    /// Made anew for each upgrade view.
    Ref<Sprite> _upgradeView;
    /// OK, or UNLOCK; null when a locked level cannot be bought.
    Weak<Button> _btnOk;

private:
    void showUpgradeView();
    void showOffer();
    void showLock();
    Button* addRowButton(const std::string& name, int align);
    void addConfirmButton(const std::string& name, void (ToolTipUpgradable::*handler)(Event&));
    void okReleased(Event& release);
    void eventTouchUnlock(Event& release);
    void cancelTapped(Event& tap);
    void showTitle(const std::string& title);

    Layout _layout{};
    std::string _objName;
    Ref<GameTextSprite> _tfName;
    Weak<PricePanel> _priceContent;
    Price _vecUpgradePrice;
    Price _vecUnlockPrice;
};

} // namespace game
