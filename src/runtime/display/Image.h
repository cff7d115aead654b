#pragma once

#include "runtime/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {

class Surface;
struct Pixels;

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;

/// A handle to immutable pixels. Copies, cells and mirrored copies share them, so all three cost nothing, and dropping
/// one handle harms no other. The empty image stands for a missing picture: it measures 0 x 0 and draws nothing.
class Image {
public:
    Image() = default;
    explicit Image(std::shared_ptr<Surface> surface, std::string name = {});

    /// Decoded at first use. Empty when the bytes are no PNG.
    static Image fromPng(std::string bytes, std::string name = {});

    /// One colour all over (transparent with alpha 0), at no cost whatever the size.
    static Image filled(int width, int height, Color color, double alpha = 1);

    explicit operator bool() const { return _surface != nullptr; }
    int width() const { return _width; }
    int height() const { return _height; }

    /// The picture's name in its library. Derived images keep it; it is how the driver finds things on screen.
    const std::string& name() const { return _name; }
    Image named(std::string name) const;

    /// A rectangle of this image, such as one cell of a sheet.
    Image cell(int x, int y, int width, int height) const;
    /// Flipped left to right.
    Image mirrored() const;

    /// This picture over a glow round its outline, `blur` pixels larger on each side.
    Image withGlow(Color color, int blur, double strength, double alpha = 1) const;

    /// From 0 to 255; 0 outside the image. Fractions are cut toward zero.
    int alphaAt(double x, double y) const;

    Pixels pixels() const;
    std::string toPng() const;

    /// Where the image lies in its surface, for whoever draws it. A mirrored image has a negative width.
    Rect source() const;
    const std::shared_ptr<Surface>& surface() const { return _surface; }

    bool operator==(const Image&) const = default;

private:
    std::shared_ptr<Surface> _surface;
    std::string _name;
    int _x = 0;
    int _y = 0;
    int _width = 0;
    int _height = 0;
    bool _flipX = false;
};

} // namespace rt
