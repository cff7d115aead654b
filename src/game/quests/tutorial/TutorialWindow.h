#pragma once

#include "game/Prelude.h"
#include "game/core/graphics/LibraryLease.h"
#include "game/quests/tutorial/TutorialObject.h"

namespace game {

/// A portrait joined to a speech box, which tells the player what a step asks for. Once it is built it pulls
/// itself wholly onto the stage.
class TutorialWindow : public TutorialObject {
public:
    /// `step` is the step's row of "tutorial.xml".
    TutorialWindow(int stageWidth, int stageHeight, Xml step);

protected:
    void setUp() override;

private:
    void build();
    Ref<Sprite> addSpeechBox();
    void keepOnStage();

    Xml _step;
    LibraryLease _library;
};

} // namespace game
