#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace baker {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in memory, as Cairo keeps them: premultiplied ARGB words, row after row.
class Image {
public:
    Image(int width, int height, std::uint32_t argb = 0);
    /// Rendered at double size and reduced, which hides the hairline seams between touching shapes.
    static Image fromSvg(const std::string& svg, int width, int height);
    static Image fromPng(const std::string& png);

    int width() const { return _width; }
    int height() const { return _height; }
    int alphaAt(int x, int y) const { return static_cast<int>(_pixels[index(x, y)] >> 24); }
    /// The least box round every pixel that can be seen; of no size if there is none.
    Rect visibleBounds() const;
    Image cropped(Rect area) const;
    void draw(const Image& other, int x, int y, double scale = 1);
    std::string png() const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }
    auto surface() const;
    Image halved() const;

    int _width, _height;
    std::vector<std::uint32_t> _pixels;
};

} // namespace baker
