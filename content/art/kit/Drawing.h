#pragma once

// The inside of the canvas, for the kit's core and the baker. Pictures have no need of it.

#include "kit/Extent.h"
#include "kit/Kit.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace art {

/// Collects what is drawn on this thread for as long as it lives, and writes any window onto it as SVG. It knows where
/// each shape lies, so that it can size sprites and filters and leave out what a window does not show.
class Drawing {
public:
    /// An open Scope. Extents are in the coordinates of the whole drawing.
    struct Group {
        std::size_t element = 0;
        Matrix matrix;
        std::string attributes, filter;
        double filterReach = 0;
        std::optional<Extent> clip;
        Extent painted, solid;
    };

    Drawing();
    Drawing(const Drawing&) = delete;
    ~Drawing();
    static Drawing& current();

    /// Keeps one copy of the element and returns a reference to it, "url(#...)".
    std::string define(const char* tag, const std::string& attributesAndContent);
    /// `reach` is how far paint goes beyond the path. Soft light and shadow are not `solid`.
    void addPath(const Path& d, const std::string& attributes, double reach, bool solid = true);
    /// Adds markup that only shades the inside of the enclosing clip.
    void addShading(const std::string& svg);
    void openGroup();
    Group& group() { return _groups.back(); }
    bool isFiltering() const;
    void clipGroup(const Path& d);
    void closeGroup();
    /// Turns what `draw` draws into a mask and returns a reference to it.
    std::string defineMask(const Draw& draw);

    Box painted() const { return _groups.front().painted.box(); }
    Box solid() const { return _groups.front().solid.box(); }
    std::string svg(Box window) const;

private:
    struct Element {
        std::string svg;
        Extent extent;
        /// For the start of a group, the index of its end; otherwise its own index.
        std::size_t last = 0;
    };

    std::string definitionsUsedBy(const std::string& svg) const;

    Drawing* _outer;
    std::vector<Element> _elements;
    std::vector<Group> _groups;
    std::vector<std::string> _definitions;
    std::unordered_map<std::string, std::string> _references;
};

/// Appends the pattern with a number in place of each {}, whatever the locale.
void append(std::string& out, const char* pattern, std::initializer_list<double> numbers, int decimals = 2);
std::uint64_t& randomState();

} // namespace art
