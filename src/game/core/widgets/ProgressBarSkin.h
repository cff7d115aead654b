#pragma once

#include "game/Prelude.h"

namespace game {

/// The fill of a progress bar: a stretched picture, or a plain colour, revealed from the left by a mask.
class ProgressBarSkin : public Sprite {
public:
    ProgressBarSkin(double width, double height, bool isCircle = false, Image bgBitmap = {}, Color bgColor = 0xffffff);

    /// Shows another fill. False when it is the one shown, or the skin is a plain colour.
    bool switchSkinBitmap(const Image& newBitmapData);

    /// The width of a full bar, and how much of it shows.
    double fullWidth() const { return _width; }
    double fillWidth() const;
    void setFillWidth(double width);

    Shape* masker() const { return _masker; }
    bool circleMode() const { return _masker->kind() == Shape::Kind::Ellipse; }
    /// Null for a plain colour.
    Bitmap* bgBitmap() const { return _bgBitmap; }

private:
    double _width;
    double _height;
    Ref<Shape> _masker;
    Ref<Bitmap> _bgBitmap;
};

} // namespace game
