#pragma once

#include "game/objects/buildings/GameUniqueBuilding.h"

namespace game {

class FeedingAction;

/// The door to the mini-game island. Finishing it unlocks that island, and it lets the player through while it is fed.
class GameMiniGameBuilding : public GameUniqueBuilding {
public:
    GameMiniGameBuilding(std::string name, int x, int y, std::string type, std::string groundType, int rewardTime,
                         std::string awardGroup, int css, int inhabitants, std::string subType = "");

    FeedingAction* feedingAction() const { return _feedingAction; }
    /// The building's row of "miniGameAction.xml".
    const Xml& specialActionXML() const { return _specialActionXML; }

    /// Feeds the building for that long.
    void startRewardAction(int seconds) override;

    int countSelectionLimit() const override;
    void eventPlayerAction() override;
    Ref<ToolTip> generateToolTip() override;
    Ref<ProgressBar> generateProgressBar(const Image& skin, const Image& background) override;
    void actionComplete() override;

protected:
    void onDestroy() override;

private:
    void generateReward() override;
    std::string generatePatern() const override;
    void constructionFinished() override;
    bool wantsFood() const;

    Ref<FeedingAction> _feedingAction;
    Xml _specialActionXML;
};

} // namespace game
