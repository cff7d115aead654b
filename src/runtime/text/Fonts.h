#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

/// One character's shape, drawn once at a large size and reduced from there to whatever size is wanted. All lengths are
/// in master pixels, `EM` to the font's size, with the origin on the baseline and y growing downward.
struct Glyph {
    static constexpr int EM = 128;

    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// Running sums of the ink above and left of each grid point, so that a box of any size is summed in four looks.
    std::vector<std::uint32_t> sums;

    /// The inked share of a box, from 0 to 1.
    double coverage(double x, double y, double boxWidth, double boxHeight) const;
};

/// A font file and the way the application sets it.
class Face {
public:
    struct Design {
        /// Narrows or widens every glyph.
        double widthFactor = 1;
        /// A line's extent above and below its baseline, as shares of the size.
        double ascent = 0.95;
        double descent = 0.25;
    };

    /// A file that cannot be read is a fault and gives a face without glyphs.
    Face(const std::string& path, Design design);
    ~Face();

    const Design& design() const { return _design; }
    bool provides(char32_t character) const;
    const Glyph& glyph(char32_t character);
    /// What the pair adds to the first one's advance.
    int kerning(char32_t first, char32_t second);

private:
    struct Font;

    Glyph render(char32_t character) const;
    int measure(const std::u32string& text) const;

    std::unique_ptr<Font> _font;
    Design _design;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, int> _kernings;
};

/// The application's faces by name.
class Fonts {
public:
    void add(std::string name, const std::string& path, Face::Design design);
    bool has(std::string_view name) const { return _byName.contains(name); }

    /// An unknown name gives the first face, or null when there is none.
    Face* find(std::string_view name) const;
    /// `preferred`, unless only another face has the character.
    Face& faceFor(char32_t character, Face& preferred) const;

private:
    std::vector<std::unique_ptr<Face>> _faces;
    std::map<std::string, Face*, std::less<>> _byName;
};

} // namespace rt
