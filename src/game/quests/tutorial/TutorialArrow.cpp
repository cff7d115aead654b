/*
 * Keeps an arrow pointed at a target given in island or screen coordinates. newArrow takes a
 * step's settings and forgets the old target, setPostion stores a new one, and place turns it into
 * a position and an angle on the stage. A scene arrow has to be placed again whenever the camera
 * moves, since only its island point is stored.
 */
#include "game/quests/tutorial/TutorialArrow.h"

#include "game/core/Core.h"
#include "game/core/popups/PopupScale.h"

namespace game {
namespace {

constexpr int FRAMES = 15;
constexpr int FRAMES_IN_LINE = 11;
constexpr double GAP_TO_TARGET = 50;
constexpr double EDGE_MARGIN = 50;

} // namespace

TutorialArrow::TutorialArrow(int stageWidth, int stageHeight) : TutorialObject(stageWidth, stageHeight) {
    _holder = add<Sprite>();
    _holder->setScale(popupScale(stageWidth, stageHeight));
    _animation = _holder->add<AnimatedObject>(FRAMES_PER_SECOND, false, "tutorial");
    _animation->createFromBitmapData("tutorial_arrow", FRAMES, FRAMES_IN_LINE);
    // The gap and the half height put the picture beside the holder's origin and centred on its x
    // axis, so turning the holder swings the arrow around the target.
    _animation->setXY(GAP_TO_TARGET, -_animation->height() / 2);
}

void TutorialArrow::onDestroy() {
    _animation->destroy();
    TutorialObject::onDestroy();
}

void TutorialArrow::newArrow(const Xml& step) {
    // Only the exact text "false" switches these two off.
    _onScene = step.attr("onScene") != "false";
    _allowedRotation = step.attr("allowedRotation") != "false";
    _startRot = step.realAttr("rotation");
    // Without this the arrow could appear at the former step's target, since show() only asks
    // whether there is one.
    _target.reset();
    if (step.hasAttr("arrowX") || step.hasAttr("arrowY"))
        setPostion({step.realAttr("arrowX"), step.realAttr("arrowY")});
}

void TutorialArrow::setPostion(Point point, double scaleX, double scaleY) {
    if (!_onScene)
        point = {point.x * (scaleX == -1 ? factors().x : scaleX), point.y * (scaleY == -1 ? factors().y : scaleY)};
    _target = Point{std::trunc(point.x), std::trunc(point.y)};
}

void TutorialArrow::place(Point camera) {
    if (!_target)
        return;
    const Point centre{_stageWidth / 2.0, _stageHeight / 2.0};
    Point offset = *_target - (_onScene ? camera : centre);

    // A value above 1 means outside the margin. On a 1000 by 600 stage the limits are 450 and 250,
    // so an offset of (900, 100) gives 2 and is shortened to (450, 50), which keeps its direction.
    const double beyondEdge =
        std::max(std::abs(offset.x) / (centre.x - EDGE_MARGIN), std::abs(offset.y) / (centre.y - EDGE_MARGIN));
    const bool pulledIn = _onScene && beyondEdge > 1;
    if (pulledIn)
        offset = offset * (1 / beyondEdge);
    setXY(centre + offset);

    // A target to the right of the centre gives -180, which lays the picture on its left, towards
    // the centre.
    const double towardsCentre = std::atan2(offset.y, offset.x) * 180 / std::numbers::pi - 180;
    // A pulled-in arrow ignores the fixed rotation, because it has to show the way to a target out
    // of view.
    _holder->setRotation(_allowedRotation || pulledIn ? towardsCentre : _startRot);
}

void TutorialArrow::show() {
    if (!_target || visible())
        return;
    _animation->start();
    TutorialObject::show();
}

void TutorialArrow::hide() {
    _animation->stop();
    TutorialObject::hide();
}

} // namespace game
