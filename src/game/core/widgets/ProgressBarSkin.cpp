/*
 * Shows a partial fill by scaling a mask horizontally, while the picture or colour under it keeps
 * its full size. The mask's scale is the sole record of the fill, so `fillWidth()` reads it back.
 */
#include "game/core/widgets/ProgressBarSkin.h"

namespace game {

ProgressBarSkin::ProgressBarSkin(double width, double height, bool isCircle, Image bgBitmap, Color bgColor)
    : _width(width), _height(height) {
    const Rect box{0, 0, width, height};
    const auto kind = isCircle ? Shape::Kind::Ellipse : Shape::Kind::Rectangle;
    _masker = add<Shape>(box, 0x000000, 1, kind);
    if (bgBitmap) {
        _bgBitmap = add<Bitmap>(std::move(bgBitmap));
        _bgBitmap->setSize(width, height);
        _bgBitmap->setMask(_masker);
    } else {
        add<Shape>(box, bgColor, 1, kind)->setMask(_masker);
    }
}

bool ProgressBarSkin::switchSkinBitmap(const Image& newBitmapData) {
    if (!_bgBitmap || _bgBitmap->image() == newBitmapData)
        return false;
    _bgBitmap->setImage(newBitmapData);
    _bgBitmap->setSize(_width, _height);
    return true;
}

double ProgressBarSkin::fillWidth() const {
    return _masker->scaleX() * _width;
}

// For a width of 200, a fill of 50 sets the scale to 0.25. A skin without width gets 0 instead of
// a division by zero.
void ProgressBarSkin::setFillWidth(double width) {
    _masker->setScaleX(_width > 0 ? width / _width : 0);
}

} // namespace game
