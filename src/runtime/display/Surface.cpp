/*
 * Holds an image as an encoded picture, one plain colour or decoded pixels, and gives out its
 * pixels and alpha. Only encoded pictures go through `decode`, afresh on each call to `pixels`.
 */
#include "runtime/display/Surface.h"

#include "runtime/base/Log.h"

#include <algorithm>

namespace rt {

Surface::Surface(int width, int height, std::string png, std::string name)
    : _width(width), _height(height), _png(std::move(png)), _name(std::move(name)) {}

Surface::Surface(int width, int height, Pixel fill)
    : _width(width), _height(height), _fill(fill), _pixels(std::make_shared<Pixels>(1, 1, fill)) {}

Surface::Surface(Pixels pixels)
    : _width(pixels.width), _height(pixels.height), _pixels(std::make_shared<Pixels>(std::move(pixels))) {}

std::shared_ptr<const Pixels> Surface::pixels(int reductions) const {
    std::shared_ptr<const Pixels> result = _pixels ? _pixels : decode();
    for (int done = 0; done < reductions; ++done)
        result = std::make_shared<Pixels>(result->halved());
    return result;
}

std::shared_ptr<const Pixels> Surface::decode() const {
    std::optional<Pixels> decoded = Pixels::fromPng(_png);
    // A size other than the declared one counts as damage, because `alphaAt` indexes by the
    // declared width.
    if (decoded && decoded->width == _width && decoded->height == _height)
        return std::make_shared<Pixels>(std::move(*decoded));
    log::fault("the picture \"{}\" is damaged", _name);
    return std::make_shared<Pixels>(_width, _height);
}

std::uint8_t Surface::alphaAt(int x, int y) const {
    // The fill is asked first because `_pixels` then holds a single pixel, whatever the surface's
    // size.
    if (_fill)
        return _fill->a;
    if (_pixels)
        return _pixels->at(x, y).a;
    if (_alpha.empty()) {
        const auto decoded = decode();
        _alpha.resize(decoded->data.size());
        std::ranges::transform(decoded->data, _alpha.begin(), &Pixel::a);
    }
    // Rows follow one another: at width 10, x 3 and y 2 give index 23.
    return _alpha[static_cast<std::size_t>(y) * _width + x];
}

} // namespace rt
