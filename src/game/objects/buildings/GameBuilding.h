#pragma once

#include "game/objects/buildings/GameConstructionObject.h"

namespace game {

class Award;
class FeedingAction;
class GamePirate;
class ToolTipHouse;
class WorkAction;

/// A house or a production building. It is raised in three hammer steps, must be fed now and then, and can be upgraded
/// in place; a production building also works on orders.
class GameBuilding : public GameConstructionObject, public Movable {
public:
    GameBuilding(std::string name, int x, int y, std::string type, std::string groundType, int inhabitants,
                 int feedTime);

    /// "Buildings.xml"; the first document given stays.
    static Xml prepareXML(const Xml& document);
    static Xml typeXML();

    int inhabitants() const { return _inhabitants; }
    int getUpgradeInhabitants() const;
    int feedingCost() const { return Constants::FEEDING_COST; }
    /// How long one meal lasts, in seconds.
    int feedTime() const { return _feedTime; }
    WorkAction* workAction() const { return _workAction; }
    FeedingAction* feedAction() const { return _feedAction; }
    /// Null until the building is built.
    GamePirate* pirate() const { return _pirate; }

    void startWorkAction(int seconds, int type);
    void startFeedAction(int seconds);
    /// The award group of the finished order, else "".
    std::string workActionReward() const;
    /// One hammer step; true when the building stands finished.
    bool upgradeConstructionSite(GameObjectSprite* view);
    void createPirate();

    void initState(IsometricSquare* square) override;
    bool selectedBehaviour() override;
    void eventPlayerAction() override;
    Ref<ToolTip> generateToolTip() override;
    Ref<ProgressBar> generateProgressBar(const Image& skin, const Image& background) override;
    void actionComplete() override;
    void upgrade(GameObjectSprite* view) override;

protected:
    void onDestroy() override;

    /// The tooltip of a fed building without an order.
    virtual Ref<ToolTipHouse> idleToolTip();
    virtual void completeUpgrade();
    virtual std::vector<Award> finishedProduct() const;

private:
    /// What the avatar would do here now.
    enum class Job { None, Upgrade, Collect, Feed, Build };

    Job job() const;
    void collect();
    void completeStage();
    void recordInInventory() const;

    int _inhabitants;
    int _feedTime;
    Ref<WorkAction> _workAction;
    Ref<FeedingAction> _feedAction;
    Ref<GamePirate> _pirate;
    std::optional<Job> _barJob;
};

} // namespace game
