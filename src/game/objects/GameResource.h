#pragma once

#include "game/objects/GameObject.h"

namespace game {

/// A tree, stone or plant. It holds a number of units, loses as many to each action as the tool does damage, and
/// leaves the grid with the last. A stone larger than one square becomes a fixed obstacle instead.
class GameResource : public GameObject {
public:
    GameResource(std::string name, int x, int y, std::string type, std::string groundType);

    /// "MapResources.xml"; the first document given stays.
    static Xml prepareXML(const Xml& document);
    static Xml typeXML();

    /// How many of each kind stand on the island. The references may be assigned to.
    static int& treesNumber();
    static int& stonesNumber();
    static int& plantsNumber();
    /// Does nothing for other type codes, and never counts below 0.
    static void updateResourcesCount(std::string_view type, int change = 1);

    int resourcesLeft() const { return _resourcesLeft; }
    int maxResources() const { return _maxResources; }
    /// Takes up to that many units, records the rest in the map row and answers with the number taken.
    int updateResources(int units);

    void initState(IsometricSquare* square) override;
    bool selectedBehaviour() override;
    int countSelectionLimit() const override;
    Ref<ToolTip> generateToolTip() override;
    Ref<ProgressBar> generateProgressBar(const Image& skin, const Image& background) override;
    Ref<Sprite> generateResourcesLeftValueAsSprite(const Rect& fitIn) override;
    void actionComplete() override;

protected:
    void setUnits(int units) { _resourcesLeft = _maxResources = units; }
    /// Pays for one action and answers with the units that it took.
    int harvest();
    void leaveGrid();
    void throwYield(const std::string& action, int units);

private:
    int _resourcesLeft = 0;
    int _maxResources = 0;
};

} // namespace game
