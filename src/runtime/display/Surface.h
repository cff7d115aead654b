#pragma once

#include "runtime/display/Pixels.h"

#include <memory>

namespace rt {

/// The immutable pixels behind images. A picture from a library stays in its encoded form and is decoded whenever its
/// pixels are wanted, which is once for the renderer; only its alpha is kept, and only if a hit test asks for it.
class Surface {
public:
    /// `name` stands in the fault that a broken picture raises.
    Surface(int width, int height, std::string png, std::string name);
    Surface(int width, int height, Pixel fill);
    explicit Surface(Pixels pixels);

    int width() const { return _width; }
    int height() const { return _height; }

    /// The colour of a surface that is all one colour.
    const std::optional<Pixel>& fill() const { return _fill; }

    /// Halved `reductions` times. A filled surface gives a single pixel, and a broken picture transparent ones.
    std::shared_ptr<const Pixels> pixels(int reductions = 0) const;

    std::uint8_t alphaAt(int x, int y) const;

private:
    std::shared_ptr<const Pixels> decode() const;

    int _width;
    int _height;
    std::string _png;
    std::string _name;
    std::optional<Pixel> _fill;
    std::shared_ptr<const Pixels> _pixels;
    mutable std::vector<std::uint8_t> _alpha;
};

} // namespace rt
