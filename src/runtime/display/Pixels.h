#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// One pixel, its colour premultiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// From 0xRRGGBB and an alpha, which is clamped to [0, 1].
    static Pixel of(std::uint32_t color, double alpha);

    Pixel over(Pixel below) const;
    /// All four channels times `share` / 255.
    Pixel faded(int share) const;
    bool operator==(const Pixel&) const = default;
};

/// A block of pixels in memory, row by row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Pixel> data;

    Pixels() = default;
    Pixels(int width, int height, Pixel fill = {});

    static std::optional<Pixels> fromPng(std::string_view bytes);
    std::string toPng() const;

    Pixel& at(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }

    /// Half the size each way, rounded up.
    Pixels halved() const;
    /// White with the same alpha, which a colour can be multiplied onto.
    Pixels silhouette() const;
    bool operator==(const Pixels&) const = default;
};

} // namespace rt
