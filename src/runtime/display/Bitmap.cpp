/*
 * Uses the image's own width and height as the box for both bounds and drawing; without an image
 * there are no bounds at all, rather than an empty box.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/Painter.h"

namespace rt {

namespace {

Rect boxOf(const Image& image) {
    return {0, 0, 1.0 * image.width(), 1.0 * image.height()};
}

} // namespace

Bitmap::Bitmap(Image image, Point position) : _image(std::move(image)) {
    setXY(position);
}

std::optional<Rect> Bitmap::contentBounds(const Matrix& transform) const {
    if (!_image)
        return std::nullopt;
    return transform.map(boxOf(_image));
}

void Bitmap::paint(Painter& painter) const {
    painter.draw(_image, boxOf(_image));
}

} // namespace rt
