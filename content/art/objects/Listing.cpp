/*
 * Turns a name and a drawing into a picture and a row of XML that places it. The name alone
 * decides type, ground and footprint, so its prefix and suffix have to be right. A built object is
 * a plain one whose drawing first lays the yard and then goes through standing(), which paints
 * shadows, outlined solids and, last, whatever was put off in the shared list. Plain rows wait for
 * the finished picture to learn their offset, while animated ones know it beforehand from their
 * fixed frame.
 */
#include "objects/Listing.h"

#include <fmt/format.h>

namespace art::town {
namespace {

constexpr int ANIMATION_FRAMES = 5;
/// How far an animated picture reaches below its anchor.
constexpr int ANIMATION_FOOT = 42;

// Filled by afterwards() and emptied by standing(). Each thread has its own list, so drawings made
// on different threads do not mix.
thread_local std::vector<std::pair<Point, Draw>> postponed;

std::string typeOf(const std::string& name) {
    if (name.starts_with("bsp"))
        return "gco";
    if (name.starts_with("shcs"))
        return "shcs";
    if (name.starts_with("cs"))
        return "cs";
    return name.substr(0, name.find_first_of("_0123456789"));
}

std::string groundOf(const std::string& name) {
    const std::string type = typeOf(name);
    return type.starts_with("sh") ? "w" : type == "sp" || type == "gco" ? "ws" : "g";
}

/// In squares along x and y.
Point footprintOf(const std::string& name) {
    // Looks for an x in the last place but one: "b2_1_2x2" gives 2 by 2, while "t_1" has none and
    // gives one square. Each side is a single digit, and the name needs at least two characters.
    const size_t by = name.size() - 2;
    return name[by] == 'x' ? Point{name[by - 1] - 48.0, name[by + 1] - 48.0} : Point{1, 1};
}

Scope onFootprint(const std::string& name) {
    const Point size = footprintOf(name);
    // Moves the origin from the anchor to the middle of the footprint. One square needs no shift;
    // 2x2 shifts by half a square along both axes, which leaves the anchor in the middle of the
    // nearest square.
    return at(iso({1 - size.x, 1 - size.y, 0}) * (SQUARE / 2 * PIXELS_PER_UNIT), PIXELS_PER_UNIT);
}

Points raggedSquare(double half, double roughness) {
    Points edge;
    for (double heading : range(0, 360, 900 / half / 2)) {
        const Vec ray = towards(heading, 1);
        // The eighth powers give a square with rounded corners: the edge is at half along the axes
        // and about 1.3 times as far on the diagonals, where a true square would have 1.41.
        edge.push_back(iso(ray * (half / std::pow(std::pow(ray.x, 8) + std::pow(ray.y, 8), .125) + jit(roughness))));
    }
    return edge;
}

void layYard(Yard yard, double half) {
    if (yard == BARE)
        return;
    if (yard == PAVED) {
        slab(about(0, 0, half - 2), -2, 0, painted("#b8a890"),
             [](const Patch& p) { stones("#e2d6bc", 13)(p.litAs(.05)); });
        return;
    }
    const Colour earth = yard == DIRT ? "#d4a562" : yard == SANDY ? "#f2d592" : "#c4ac84";
    const Points edge = raggedSquare(half - 1, 1.6);
    fill(rounded(raggedSquare(half + 2, 1.6)), mix(earth, GRASS, .5), .55);
    fill(rounded(edge), earth, 1, tone(earth, -.2), .8);
    const double gap = yard == COBBLED ? 7.5 : 9;
    for (double x : range(-half + 6, half - 4, gap))
        for (double y : range(-half + 6, half - 4, gap)) {
            const Point p = iso({x + jit(1.4), y + jit(1.4), 0});
            // The grid is square but the yard's corners are rounded, so its outermost points can
            // fall outside.
            if (!inside(p, edge))
                continue;
            if (yard == COBBLED)
                fill(rounded(ring(p.x, p.y, 5.4, 2.8, 6, .15), .4),
                     tone(pick<Colour>({"#d8ccb8", "#c8c0b8", "#e0cca8"}), jit(.1)), 1, "#9a8468", .5);
            else
                fill(ell(p.x + jit(4), p.y + jit(2), rnd(.8, 3), rnd(.6, 1.3)), tone(earth, pick({-.25, .3})), .7);
        }
    for (Point p : edge)
        if (chance(.4))
            tuft(p.x, p.y + 1.5, tone(GRASS, jit(.2) - .12), rnd(3.5, 6.5));
}

} // namespace

void listRow(Library& lib, const std::string& name, const std::string& groundType,
             std::function<Point(const Baked&)> offset) {
    lib.dataFile("xml/GameScene/objectsList.xml.d/" + name + ".xml", [=](const Baked& baked) {
        const Point corner = offset(baked);
        return fmt::format(R"(<data><asset name="{}" x="{}" y="{}" type="{}" gType="{}"/></data>)", name, corner.x,
                           corner.y, typeOf(name), groundType);
    });
}

void listPlain(Library& lib, const std::string& name, Draw draw) {
    Picture& picture = lib.sprite(name, [=] {
        WITH(onFootprint(name))
            draw();
    });
    // A mirrored object keeps its offset, so it stays on its squares only if the anchor is in the picture's middle.
    if (groundOf(name) == "g" && footprintOf(name).x == footprintOf(name).y)
        picture.centred();
    listRow(lib, name, groundOf(name), [=](const Baked& baked) {
        const Box box = baked.box("objects", name);
        return Point{box.x, box.y};
    });
}

void listBuilt(Library& lib, const std::string& name, Yard yard, Draw draw) {
    listPlain(lib, name, [=] {
        layYard(yard, footprintOf(name).x * SQUARE / 2);
        standing(draw);
    });
}

void listAnimated(Library& lib, const std::string& name, Yard yard, int half, int height,
                  std::function<void(double)> draw) {
    const DrawFrame frame = [=](int n) {
        WITH(at(half, height), onFootprint(name)) {
            layYard(yard, SQUARE / 2);
            // The phase runs 0, .2, .4, .6, .8 and stops short of 1, so a motion that repeats
            // after 1 loops without showing a frame twice.
            standing([=] { draw(static_cast<double>(n) / ANIMATION_FRAMES); });
        }
    };
    lib.picture(name, 2 * half, height + ANIMATION_FOOT, [=] { frame(0); });
    lib.other("animatedObjects")
        .sheet(name, 2 * half, height + ANIMATION_FOOT, ANIMATION_FRAMES, ANIMATION_FRAMES, frame);
    listRow(lib, name, "g", [=](const Baked&) { return Point{-1.0 * half, -1.0 * height}; });
}

void standing(const Draw& draw) {
    castShadow(draw);
    // Casting the shadow may run the drawing too and put things off. Those are dropped here, or
    // they would be painted twice.
    postponed.clear();
    WITH(outlined(.6, "#4a2410"))
        draw();
    // The list is moved out before the loop, so it is already empty for the next object.
    for (const auto& [where, later] : std::exchange(postponed, {}))
        WITH(at(where))
            later();
}

void afterwards(Vec where, Draw draw) {
    postponed.emplace_back(project(where), std::move(draw));
}

} // namespace art::town
