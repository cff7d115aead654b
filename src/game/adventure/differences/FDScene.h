#pragma once

#include "game/adventure/differences/FDItem.h"
#include "game/adventure/scenes/SearchScene.h"

namespace game {

/// The rules of a find-the-differences scene. A play lays eight pictures, drawn from the scene's data file, over the
/// left half of a double picture; each is found by a tap on it or on its place in the right half.
class FDScene : public SearchScene {
public:
    FDScene(int mapId, int sceneId);

    void saveGame() override;
    void dismantle() override;

    /// The left halves of the differences still to be found.
    const std::vector<Ref<FDItem>>& remainingItems() const { return _vecFDItems; }

protected:
    std::string_view dataFolder() const override { return "fd"; }
    bool createItems(const Xml& data) override;
    bool clickedItem(DisplayObject* target) override;
    bool isCompleted() const override { return _vecFDItems.empty(); }
    Point getHintDestPoint() const override;

    /// The marker of a found difference.
    Image _selection;

private:
    bool resume(const Xml& saved);
    void drawDifferences(std::vector<Xml> candidates);
    Ref<FDItem> addDifference(const Xml& entry);

    std::vector<Ref<FDItem>> _vecFDItems;
    /// In the order in which they were found.
    std::vector<Ref<FDItem>> _vecFoundItems;
};

} // namespace game
