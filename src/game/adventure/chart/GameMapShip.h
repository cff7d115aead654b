#pragma once

#include "game/Prelude.h"

namespace game {

/// The player's ship on the sea chart. It sails one curve through the key points of a route at a steady speed, faces
/// the way it goes, and raises `GameEvent::FINISHED`, bubbling, when it arrives.
class GameMapShip : public Sprite {
public:
    /// The picture faces left.
    GameMapShip(const Image& picture, Point position);

    void swimTo(const std::vector<Point>& keyPoints);
    /// Stops where it is, without an arrival notice.
    void stopCuirse();
    /// The stride with which routes for this ship are planned.
    double countStep() const;

private:
    void cuirseAnimation();
    void face(Point target);

    Ref<Sprite> _content;
    std::deque<Point> _legs;
};

} // namespace game
