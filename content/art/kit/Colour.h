#pragma once

// Colours and the palette. Pictures name base colours only and derive light, shade and outline with tone() and ink(),
// which keeps one sun over the whole game.

namespace art {

/// An opaque colour, written "#rrggbb". A default-made one is no colour at all, as in "no edge".
struct Colour {
    int rgb = -1;

    constexpr Colour() = default;
    constexpr Colour(const char* hex) : rgb(0) {
        for (++hex; *hex; ++hex)
            rgb = rgb * 16 + (*hex <= '9' ? *hex - '0' : (*hex | ' ') - 'a' + 10);
    }
    constexpr explicit operator bool() const { return rgb >= 0; }
    constexpr bool operator==(const Colour&) const = default;
};

Colour mix(Colour a, Colour b, double t);
/// Light (k > 0) turns towards yellow, shade (k < 0) towards violet; k runs from -1 to 1.
Colour tone(Colour c, double k);
/// The outline colour for a fill.
Colour ink(Colour c);
/// The same brightness without the hue.
Colour grey(Colour c);

inline constexpr Colour NONE, WHITE = "#ffffff";
inline constexpr Colour WOOD = "#b8743a", OAK = "#7d4524", PINE = "#e6b266";
inline constexpr Colour STRAW = "#f0b93f", PLASTER = "#fbe8bf", STONE = "#b9b0a4", ROCK = "#b5a698";
inline constexpr Colour GOLD = "#ffc42e", BRASS = "#e0a02e", STEEL = "#c3d3dd", IRON = "#4d5468", GUINEA = "#22cf9a";
inline constexpr Colour RED = "#dc4230", TEAL = "#1fa5a0", BLUE = "#3a7fd0", PLUM = "#8a48b0", GREEN = "#62c424";
inline constexpr Colour ORANGE = "#f58a1f", SEA = "#10a6d2";
inline constexpr Colour GRASS = "#8cc93c", LEAF = "#4fae2e", JUNGLE = "#15705c", SAND = "#f9e0a0", HEMP = "#dfb470";
inline constexpr Colour PAPER = "#f8e3b0", BONE = "#fff4dc", SKIN = "#f4b183", TEXT = "#5c3014";
inline constexpr Colour INK = "#3a1a10", SHADE = "#2a1440", SUN = "#fff6c8", GROUND_SHADOW = "#124a58";

} // namespace art
