#pragma once

#include "game/objects/buildings/GameConstructionObject.h"

namespace game {

class RewardAction;
class ToolTipUniqueContent;

/// The base of the buildings of which the island holds one each: the player's house, the town hall and the mini-game
/// building. They give no crew and take no orders, but run one periodic countdown.
class GameUniqueBuilding : public GameConstructionObject, public Movable {
public:
    GameUniqueBuilding(std::string name, int x, int y, std::string type, std::string groundType, int rewardTime,
                       std::string awardGroup, int css, int inhabitants);

    /// Null for the mini-game building, which has a feeding countdown instead.
    RewardAction* rewardAction() const { return _rewardAction; }
    /// The countdown's period, in seconds.
    int rewardTime() const { return _rewardTime; }
    const std::string& awardGroup() const { return _awardGroup; }
    int inhabitants() const { return _inhabitants; }

    virtual void startRewardAction(int seconds);
    /// The building's own panel in its tooltip, or null.
    virtual Ref<ToolTipUniqueContent> generateToolTipContent(double ttWidth, double ttHeight);
    /// One hammer step; true when the building stands finished.
    bool upgradeConstructionSite(GameObjectSprite* view);

    void initState(IsometricSquare* square) override;
    Ref<ToolTip> generateToolTip() override;
    Ref<ProgressBar> generateProgressBar(const Image& skin, const Image& background) override;
    void actionComplete() override;
    void upgrade(GameObjectSprite* view) override;

protected:
    void setUp() override { generateReward(); }
    void onDestroy() override;

    /// Makes the countdown.
    virtual void generateReward();
    /// Starts the countdown of a building just finished or upgraded.
    virtual void startRewardActionOnNewBuilding() { startRewardAction(0); }
    /// The stem of the site pictures' names.
    virtual std::string generatePatern() const = 0;
    /// The picture in the tooltip of a ready reward.
    virtual std::string rewardIcon() const { return "tt_reward"; }
    virtual void throwReward() {}
    /// The last hammer step has been made.
    virtual void constructionFinished() {}

    bool needsHammer() const { return _isConstructionSite || upgrading(); }
    bool isRewardReady() const;
    /// Pays the energy of a collection and restarts the countdown.
    void startNextPeriod();

    Ref<RewardAction> _rewardAction;
    /// Player houses with a higher number stand on the larger kind of site.
    int _constructionSite;

private:
    std::string sitePictureName() const override { return generatePatern() + stageSuffix(); }
    void completeStage();
    void completeUpgrade();
    void celebrate() const;
    void recordInInventory() const;

    int _rewardTime;
    std::string _awardGroup;
    int _inhabitants;
};

} // namespace game
