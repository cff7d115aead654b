#pragma once

#include "game/core/clock/Inertial.h"
#include "game/objects/buildings/GameConstructionObject.h"

namespace game {

class GameShipyardObject;

/// The island's one ship. Finished, it sails to the sea chart; under construction it shows the stages of the
/// shipyard's order and sends taps on to the shipyard, which replaces it when the order is accepted.
class GameShipObject : public GameConstructionObject, public Inertial {
public:
    GameShipObject(std::string name, int x, int y, std::string type, std::string groundType);

    /// Takes "shipyardActions.xml" from the data registry, once.
    static Xml prepareXML();
    static Xml typeXML();

    bool isUnderConstruction() const { return _type != Constants::SHIPYARD_SHIP; }
    /// 0 for the wreck. A ship keeps its level, and its name, while it is rebuilt.
    int shipLevel() const { return _shipLevel; }
    GameShipyardObject* relatedShipyard() const { return _relatedShipyard; }
    void setRelatedShipyard(GameShipyardObject* shipyard);

    /// Starts the stages of a `rebuild` element, `timePassed` seconds in. Unless restored, the ship moves to the slip.
    void startUpgrade(const Xml& rebuild, int timePassed = 0, bool bySave = false);
    /// Jumps to the last stage.
    void finishUpdate();
    /// A stage has run out.
    void onTimerEvent(int id = -1) override;

    bool objectSelected(bool isBuilding) override;
    bool selectedBehaviour() override;
    void deselected() override;
    Ref<ToolTip> generateToolTip() override;
    Ref<ProgressBar> generateProgressBar(const Image& skin, const Image& background) override;
    void actionComplete() override;

protected:
    void onDestroy() override;

private:
    int orderStatus() const;
    void showStage(int stage);
    void refreshSelection(int limitIfUnselected);
    void leaveClock();
    void sail() const;

    int _shipLevel;
    std::vector<Xml> _stages;
    Weak<GameShipyardObject> _relatedShipyard;
    /// The shipyard's view, while a tap on the ship has it selected.
    Weak<GameObjectSprite> _standIn;
};

} // namespace game
