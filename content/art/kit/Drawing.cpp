/*
 * Records shapes as SVG fragments with their bounding boxes and writes out the part that a window
 * shows. The fragments lie in one flat list, while a stack of open groups gathers matrix, clip,
 * filter and painted extent. Closing a group folds its extents into its parent and fills in the
 * start tag that was left blank at opening. Clips, filters and masks are stored once and referred
 * to by id.
 */
#include "kit/Drawing.h"

namespace art {
namespace {

thread_local Drawing* currentDrawing = nullptr;

constexpr Extent EVERYWHERE{-Extent::FAR, -Extent::FAR, Extent::FAR, Extent::FAR};

} // namespace

// The group made here is the root: painted() and solid() read it, and closeGroup() must not reach
// it, as it has no parent to fold into. Drawings on one thread must end in the reverse order of
// their start, or the destructor would bring back the wrong one.
Drawing::Drawing() : _outer(std::exchange(currentDrawing, this)), _groups(1) {}

Drawing::~Drawing() {
    currentDrawing = _outer;
}

Drawing& Drawing::current() {
    if (!currentDrawing)
        throw std::logic_error("drawing outside a picture");
    return *currentDrawing;
}

std::string Drawing::define(const char* tag, const std::string& attributesAndContent) {
    const auto [entry, isNew] = _references.try_emplace(attributesAndContent);
    if (isNew) {
        // The new entry is already counted, so the first definition is d1 and sits at index 0.
        // definitionsUsedBy() relies on that offset.
        const std::string id = "d" + to_string(_references.size());
        std::string& definition = _definitions.emplace_back("<");
        definition.append(tag).append(" id='").append(id).append("' ");
        definition.append(attributesAndContent).append("</").append(tag).append(">");
        entry->second = "url(#" + id + ")";
    }
    return entry->second;
}

void Drawing::addPath(const Path& d, const std::string& attributes, double reach, bool solid) {
    Group& open = group();
    // The reach is in the path's own units: 2 under a matrix that scales by 3 grows the extent by
    // 6.
    const Extent extent = extentOf(d, open.matrix).grown(reach * open.matrix.largestScale());
    if (extent.empty())
        return;
    open.painted.include(extent);
    if (solid)
        open.solid.include(extent);
    std::string svg;
    svg.reserve(d.size() + attributes.size() + 14);
    svg.append("<path d='").append(d).append("'").append(attributes).append("/>");
    _elements.push_back({std::move(svg), extent, _elements.size()});
}

void Drawing::addShading(const std::string& svg) {
    // The true extent is unknown, so the group counts as painted everywhere until closeGroup()
    // cuts it down to the clip.
    group().painted = EVERYWHERE;
    _elements.push_back({svg, EVERYWHERE, _elements.size()});
}

void Drawing::openGroup() {
    _groups.push_back({.element = _elements.size(), .matrix = group().matrix});
    // Holds the place of the start tag, whose attributes and extent are known only at closing.
    _elements.emplace_back();
}

bool Drawing::isFiltering() const {
    return std::ranges::any_of(_groups, [](const Group& open) { return !open.filter.empty(); });
}

void Drawing::clipGroup(const Path& d) {
    group().attributes = " clip-path='" + define("clipPath", "><path d='" + d + "'/>") + "'";
    group().clip = extentOf(d, group().matrix);
}

void Drawing::closeGroup() {
    Group closed = std::move(group());
    _groups.pop_back();
    if (closed.clip) {
        closed.painted.keepWithin(*closed.clip);
        closed.solid.keepWithin(*closed.clip);
    }
    if (!closed.filter.empty() && !closed.painted.empty()) {
        closed.painted = closed.painted.grown(closed.filterReach * closed.matrix.largestScale());
        // The filter region is given in the group's own coordinates, hence the way back through
        // the inverse. At scale 2, a painted span of 0 to 100 with a reach of 5 grows to -10 to
        // 110, becomes -5 to 55, and ends as -6 to 56.
        const Box region = closed.painted.through(closed.matrix.inverse()).box().grown(1);
        const std::string size = path("filterUnits='userSpaceOnUse' x='{}' y='{}' width='{}' height='{}'>", region.x,
                                      region.y, region.w, region.h);
        closed.attributes += " filter='" + define("filter", size + closed.filter) + "'";
    }
    group().painted.include(closed.painted);
    group().solid.include(closed.solid);
    // The size is the index that the end tag takes next, which lets svg() jump over the whole
    // group.
    _elements[closed.element] = {"<g" + closed.attributes + ">", closed.painted, _elements.size()};
    _elements.push_back({"</g>", EVERYWHERE, _elements.size()});
}

std::string Drawing::defineMask(const Draw& draw) {
    const std::size_t first = _elements.size();
    openGroup();
    draw();
    const Box region = group().painted.through(group().matrix.inverse()).box().grown(1);
    // Cleared so that the mask's shapes do not enlarge what the enclosing group has painted.
    group().painted = group().solid = {};
    closeGroup();
    std::string mask = path("maskUnits='userSpaceOnUse' x='{}' y='{}' width='{}' height='{}'>", region.x, region.y,
                            region.w, region.h);
    for (std::size_t i = first; i < _elements.size(); ++i)
        mask += _elements[i].svg;
    _elements.resize(first);
    return define("mask", mask);
}

std::string Drawing::definitionsUsedBy(const std::string& svg) const {
    constexpr std::string_view REFERENCE = "url(#d";
    std::vector<bool> used(_definitions.size());
    const auto mark = [&](const std::string& text) {
        for (auto found = text.find(REFERENCE); found != text.npos; found = text.find(REFERENCE, found + 1))
            used.at(std::strtoul(&text[found + REFERENCE.size()], nullptr, 10) - 1) = true;
    };
    mark(svg);
    // A definition can only refer to earlier ones.
    for (std::size_t i = used.size(); i-- > 0;)
        if (used[i])
            mark(_definitions[i]);
    std::string definitions;
    for (std::size_t i = 0; i < used.size(); ++i)
        if (used[i])
            definitions += _definitions[i];
    return definitions;
}

std::string Drawing::svg(Box window) const {
    std::string out = path("<svg xmlns='http://www.w3.org/2000/svg' viewBox='{} {} {} {}' stroke-linejoin='round' "
                           "stroke-linecap='round' color-interpolation-filters='sRGB'><defs>",
                           window.x, window.y, window.w, window.h);
    std::string body;
    // An element out of sight moves i to its `last`: itself for a shape, the end tag for a group,
    // whose content is skipped with it. Groups must be closed by now, since the placeholder of an
    // open one has a `last` of 0 and would send the loop back to the start.
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        const Element& element = _elements[i];
        if (!element.extent.empty() && element.extent.box().grown(2).meets(window))
            body += element.svg;
        else
            i = element.last;
    }
    return out.append(definitionsUsedBy(body)).append("</defs>").append(body).append("</svg>");
}

} // namespace art
