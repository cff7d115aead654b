#pragma once

#include "kit/Kit.h"

#include <optional>

namespace art::scenes {

/// A drawing placed in a scene, with its shadow. Its point is the middle of its lower edge (once it has been turned),
/// and its size is that of its longer side. All operations can be chained.
class Thing {
public:
    Thing(Draw draw, Point point, double size) : _draw(std::move(draw)), _point(point), _size(size) {}

    Thing& turn(double degrees);
    Thing& flip();
    Thing& hue(double degrees);
    /// Mixed towards a colour: dust, rust, haze, carved in stone.
    Thing& tint(Colour colour, double amount);

    // A thing stands, with a contact shadow, unless it is given another pose.

    /// Flat on a level surface, foreshortened.
    Thing& lying(double squash = .7);
    /// Against a wall, with a drop shadow. Its point is the middle of its upper edge.
    Thing& hanging();
    /// From a line or a beam in the open: like hanging(), but with nothing behind it to take a shadow.
    Thing& dangling();
    /// Flying, swimming or far away: no shadow.
    Thing& afloat();

    /// Its picture's top left corner is written to the data file as exactly this.
    Thing& pinned(Point corner);

    // Each of these makes the thing a difference. They say what the left half shows when it is in play.

    Thing& added();
    Thing& removed();
    Thing& recoloured(double hueDegrees);
    Thing& tilted(double degrees);
    Thing& reversed();
    Thing& resized(double factor);
    Thing& swapped(Draw other);
    Thing& becomes(std::function<void(Thing&)> change);

    bool differs() const { return _added || _change; }
    /// As it is on the left half, or else as it is in the plain picture.
    Thing variant(bool altered) const;
    const std::optional<Point>& pin() const { return _pin; }
    void drawBody() const;
    /// `fall` is where the light throws a drop shadow. Without one, only a contact shadow is drawn, which is cheap.
    void drawShadow(std::optional<Point> fall) const;
    bool stands() const { return _pose == Pose::STANDING; }

private:
    enum class Pose { STANDING, LYING, HANGING, DANGLING, AFLOAT };

    void drawPosed() const;
    void drawPlaced() const;

    Draw _draw;
    Point _point;
    double _size, _turn = 0, _side = 1, _squash = 1, _hue = 0, _tintAmount = 0;
    Colour _tint;
    Pose _pose = Pose::STANDING;
    std::optional<Point> _pin;
    bool _added = false, _absent = false;
    std::function<void(Thing&)> _change;
};

} // namespace art::scenes
