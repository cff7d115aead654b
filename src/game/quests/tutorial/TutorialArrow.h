#pragma once

#include "game/Prelude.h"
#include "game/quests/tutorial/TutorialObject.h"

namespace game {

class AnimatedObject;

/// The tutorial's pointing arrow, whose origin is the point that it points at. It follows a point of the screen or of
/// the island; when that is out of view it waits at the edge of the screen and shows the way.
class TutorialArrow : public TutorialObject {
public:
    TutorialArrow(int stageWidth, int stageHeight);

    /// Takes the settings of a step's row. Unless the row gives a point, the arrow stays unseen until it is aimed.
    void newArrow(const Xml& step);
    /// A screen point is multiplied by the factors; -1 stands for the factor from the design space.
    void setPostion(Point point, double scaleX = -1, double scaleY = -1);
    /// Places and turns the arrow; `camera` is the island point in the middle of the stage.
    void place(Point camera);

    void show() override;
    void hide() override;

protected:
    void onDestroy() override;

private:
    Ref<Sprite> _holder;
    Ref<AnimatedObject> _animation;
    std::optional<Point> _target;
    double _startRot = 0;
    bool _onScene = true;
    bool _allowedRotation = true;
};

} // namespace game
