#pragma once

#include "game/adventure/hidden/HOIsland.h"

namespace game {

/// The guided hidden-object play. It always asks for the same groups, the first of which must be found before any
/// other; misses cost nothing, there is no way out before the end, and no resume file is read or written.
class TutorialHOScene : public HOIsland {
public:
    TutorialHOScene(int mapId, int sceneId, std::vector<std::string> groupNames);

    void saveGame() override {}

protected:
    Ref<SceneMenu> createMenu() override;
    void choosePlay() override;
    bool clickedItem(DisplayObject* target) override;
    void missed(double) override {}
    bool holdsStill() const override { return _tutorialItem || HOIsland::holdsStill(); }
    Point getHintDestPoint() const override;
    void eventMenu() override {}
    void eventGainFocus() override;
    void awaitResults() override { SearchScene::awaitResults(); }
    void openResults(SceneResult result) override;

private:
    std::vector<std::string> _groupNames;
    /// The object under the arrow, until it is found.
    Weak<HOItem> _tutorialItem;
};

} // namespace game
