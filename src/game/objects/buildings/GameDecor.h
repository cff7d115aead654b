#pragma once

#include "game/objects/buildings/GameConstructionObject.h"

namespace game {

/// A road, fence, statue or other ornament. Roads and fences are finished as they are placed and the rest after one
/// hammer step; from then on only the edit modes can touch them.
class GameDecor : public GameConstructionObject, public Movable {
public:
    GameDecor(std::string name, int x, int y, std::string type, std::string groundType);

    /// "Decors.xml"; the first document given stays.
    static Xml prepareXML(const Xml& document);
    static Xml typeXML();

    /// "r" for a road, "ms" for an animated piece, else the id's marker, such as "_fc_".
    const std::string& decorType() const { return _decorType; }

    /// The hammer step; true when the decoration is finished.
    bool upgradeConstructionSite(GameObjectSprite* view);
    void startAnimation();

    void initState(IsometricSquare* square) override;
    bool objectSelected(bool isBuilding) override;
    bool selectedBehaviour() override { return _isConstructionSite; }
    int countSelectionLimit() const override;
    Ref<ToolTip> generateToolTip() override;
    Ref<ProgressBar> generateProgressBar(const Image& skin, const Image& background) override;
    void actionComplete() override;

private:
    Xml marketTable() const override { return typeXML(); }
    std::string sitePictureName() const override { return "csd"; }
    void finish();

    std::string _decorType;
};

} // namespace game
