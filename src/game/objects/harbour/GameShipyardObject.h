#pragma once

#include "game/objects/buildings/GameConstructionObject.h"

namespace game {

class GameControlObject;
class GameShipObject;
class WorkAction;

/// The island's one shipyard. At each level it builds one ship on a countdown, and once that ship has been accepted
/// it can be upgraded to the next. The avatar reaches it through a control object on the land side.
class GameShipyardObject : public GameConstructionObject {
public:
    /// `shipyardXML` is "shipyardActions.xml".
    GameShipyardObject(std::string name, int x, int y, std::string type, std::string groundType, Xml shipyardXML);

    /// "SpecialBuildings.xml"; the first document given stays.
    static Xml prepareXML(const Xml& document);
    static Xml typeXML();

    int currentLevel() const { return _currentLevel; }
    /// The fed crew that the ship now on the island needs.
    int requiredCrew() const { return _requiredCrew; }
    /// Works the crew out after a load, once the ship is linked.
    void adjustRequiredCrew();
    WorkAction* workAction() const { return _workAction; }
    GameShipObject* relatedShip() const { return _relatedShip; }
    void setRelatedShip(GameShipObject* ship);

    /// This level's row of "shipyardActions.xml".
    const Xml& shipyardXML() const { return _shipyardXML; }
    std::string getNextShipName() const { return _shipyardXML.attr("nextShip"); }
    std::string getShipAward() const { return _shipyardXML.child("ship").attr("award"); }
    std::string getNextShipyardName() const { return getUpgradeIcoName(); }

    /// Whether a ship can be ordered now.
    bool isActionAvailable() const;
    /// Starts an order with `time` seconds left; 0 is ready at once. An order restored `bySave` shows the stage that
    /// its seconds left imply, whatever `timePassed` says, and neither moves the ship nor tells the trigger rules.
    void startShipRebuildAction(int time, int type, int timePassed = 0, bool bySave = false);
    /// Pays for the ready ship, throws its awards out of `source` and puts it in the old one's place.
    void acceptShip(const GameObjectSprite* source);
    /// Replaces the ship with this level's.
    void updateShip();
    /// The tooltip of a running or ready order.
    Ref<ToolTip> orderToolTip(const std::string& title, const std::string& readyIcon) const;

    void activateActionObject() override;
    bool selectedBehaviour() override;
    int countSelectionLimit() const override;
    Ref<ToolTip> generateToolTip() override;
    Ref<ProgressBar> generateProgressBar(const Image& skin, const Image& background) override;
    void actionComplete() override;
    void upgrade(GameObjectSprite* view) override;
    bool isUpgradeAvailable() const override;
    Price getPrice(int kind = 0, double valueMultiple = 1) const override;

protected:
    void onDestroy() override;

private:
    Xml marketTable() const override { return typeXML(); }
    std::string controlName() const;
    GameControlObject* control() const;
    bool hasOwnShip() const;
    void completeUpgrade();
    /// Brings the ship back from the slip, destroys it and gives the square where it lay.
    IsometricSquare& removeShip();
    void launchShip(const Xml& row, IsometricSquare& berth);
    void sortInFront(GameObjectSprite& view) const;

    Xml _baseShipyardXML;
    Xml _shipyardXML;
    int _currentLevel;
    int _requiredCrew;
    Ref<WorkAction> _workAction;
    Weak<GameShipObject> _relatedShip;
    Ref<GameObjectSprite> _controlView;
};

} // namespace game
