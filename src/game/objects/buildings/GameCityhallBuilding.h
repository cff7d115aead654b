#pragma once

#include "game/objects/buildings/GameUniqueBuilding.h"

namespace game {

/// The town hall. Each period it yields gold for every inhabitant of the island, and a small share of that can be had
/// early, on the spot.
class GameCityhallBuilding : public GameUniqueBuilding {
public:
    using GameUniqueBuilding::GameUniqueBuilding;

    /// The gold of a whole period.
    static int finalReward(int inhabitants, int level);
    /// The gold to be had after `progress` percent of the period; nothing when it is too little.
    static std::optional<int> earlyReward(int finalReward, int progress);

    int citihallLevel() const;

    Ref<ToolTipUniqueContent> generateToolTipContent(double ttWidth, double ttHeight) override;
    int countSelectionLimit() const override;

private:
    void generateReward() override;
    void startRewardActionOnNewBuilding() override { startRewardAction(rewardTime()); }
    std::string generatePatern() const override { return "csg3"; }
    std::string rewardIcon() const override { return "tt_rt_gold"; }
    void throwReward() override { throwGold(countFinalGoldReward()); }

    int countFinalGoldReward() const;
    std::optional<int> countCurrentGoldReward() const;
    int rewardProgress() const;
    Ref<Sprite> makeCollectButton();
    void collectNowClicked();
    void throwGold(int amount) const;
};

} // namespace game
