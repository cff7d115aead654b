#pragma once

#include "game/adventure/scenes/SceneMenu.h"

namespace game {

/// The menu of a find-the-differences scene, with one marker for each difference still to be found.
class FDMenu : public SceneMenu {
public:
    /// Most story-book scenes borrow the look of the hidden-object menu.
    explicit FDMenu(bool useHoMenu);

    void setDifferences(int count, const Image& marker);

private:
    std::vector<Ref<Bitmap>> _vecDiff;
};

} // namespace game
