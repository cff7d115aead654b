#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

/// A filled rectangle or ellipse: a backdrop, a tap area (at alpha 0) or a mask.
class Shape : public DisplayObject {
public:
    enum class Kind { Rectangle, Ellipse };

    explicit Shape(Rect area, Color color = 0x000000, double alpha = 1, Kind kind = Kind::Rectangle);

    Kind kind() const { return _kind; }

protected:
    std::optional<Rect> contentBounds(const Matrix& transform) const override;
    void paint(Painter& painter) const override;
    bool covers(Point local) const override;

private:
    Rect _area;
    Kind _kind;
    Image _fill;
};

} // namespace rt
