#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

/// Shows an image with its top-left corner at the origin.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Image image = {}, Point position = {});

    const Image& image() const { return _image; }
    /// The scale stays as it is.
    void setImage(Image image) { _image = std::move(image); }

protected:
    std::optional<Rect> contentBounds(const Matrix& transform) const override;
    void paint(Painter& painter) const override;

private:
    Image _image;
};

} // namespace rt
