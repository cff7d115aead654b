// A hidden-object scene: the backdrop, and each findable thing cut out with its shadow and the scene's light on it.

#include "scenes/stage/Filters.h"
#include "scenes/stage/Production.h"

#include <mutex>

namespace art::scenes {
namespace {

// Both object limits are inclusive. With 35 objects in 34 groups, one group holds a pair.
constexpr int FEWEST_GROUPS = 34, FEWEST_OBJECTS = 35, MOST_OBJECTS = 40;
constexpr int CAVES_MAP = 3, FIRST_MAGNIFIER_SCENE = 4, LENS_SIZE = 500;
/// How far a pinned picture may be from where it was drawn and lit.
constexpr double PIN_TOLERANCE = 1.5;

/// The findable things of a scene, and which later layers lie over each.
class Hiding {
public:
    struct Object {
        // The group's id, with a number added when the group has several members, as in
        // "shell_item#1" and "shell_item#2". The baked box is looked up by this name.
        std::string name;
        std::size_t layer;
    };

    // The groups are counted in full before anything is named, because the first of a pair already
    // needs its "#1".
    Hiding(SharedScene scene, std::string library) : _scene(std::move(scene)), _library(std::move(library)) {
        for (const Layer& layer : _scene->layers)
            if (layer.findable())
                ++_groupSizes[layer.prop->group];
        std::map<std::string, int> seen;
        for (std::size_t i = 0; i < _scene->layers.size(); ++i)
            if (const Prop* prop = _scene->layers[i].prop)
                _objects.push_back(
                    {prop->group + (_groupSizes[prop->group] > 1 ? "#" + to_string(++seen[prop->group]) : ""), i});
    }

    const std::vector<Object>& objects() const { return _objects; }

    // Measures shadow and body together, then works within that box and under a mask of what later
    // layers leave open. The shadow goes down first, outside the body's own mask, so it takes no
    // lighting.
    void draw(const Object& object) {
        const Thing& thing = thingOf(object);
        const Draw shadow = [&] { thing.drawShadow(_scene->shadowFall); }, body = [&] { thing.drawBody(); };
        const Box area = paintedBox([&] { shadow(), body(); });
        const Draw covers = coversOf(object, area);
        const Draw uncovered = [&] {
            fill(rect(area), WHITE);
            WITH(stencilled())
                covers();
        };
        // The body's silhouette serves as a mask, so the covers and the lighting drawn over the
        // body can't spill past its outline.
        const Draw shape = [&] {
            WITH(silhouette(0, 1, WHITE))
                body();
        };
        WITH(clipped(rect(area)), masked(uncovered)) {
            shadow();
            WITH(masked(shape)) {
                WITH(solidified())
                    body();
                // The covers come before the lighting, so that the light falls on them as it does
                // on the body.
                covers();
                drawLighting(*_scene);
            }
        }
    }

    // The size always comes from the baked box, but a pin overrides its corner. A 40 by 30 box
    // baked at (201, 150) with a pin at (200, 150) becomes (200, 150, 40, 30).
    Targets targets(const Baked& baked) const {
        Targets all;
        for (const Object& object : _objects) {
            const Box box = baked.box(_library, object.name);
            const Point corner = thingOf(object).pin().value_or(Point{box.x, box.y});
            all.push_back({object.name, {corner.x, corner.y, box.w, box.h}});
        }
        return all;
    }

    // Gathers every fault instead of stopping at the first, so that the data file can refuse them
    // and the proof can show them.
    Faults faults(const Baked& baked) const {
        Faults all = misplaced(targets(baked), WIDTH);
        all.insert(all.end(), _scene->faults.begin(), _scene->faults.end());
        for (const Object& object : _objects) {
            const Box box = baked.box(_library, object.name);
            // A box 1 right of and 1 below its pin is 1.41 away and passes. One 2 to the right
            // fails, and is told to move by -2, 0.
            if (const auto pin = thingOf(object).pin(); pin && dist(*pin, {box.x, box.y}) > PIN_TOLERANCE)
                all.push_back(object.name + path(" must move by {}, {} to its pin", pin->x - box.x, pin->y - box.y));
        }
        const auto groups = std::ssize(_groupSizes), count = std::ssize(_objects);
        if (groups < FEWEST_GROUPS || count < FEWEST_OBJECTS || count > MOST_OBJECTS)
            all.push_back(path("it has {} objects in {} groups, but needs {} to {} in at least {}", count, groups,
                               FEWEST_OBJECTS, MOST_OBJECTS, FEWEST_GROUPS));
        return all;
    }

private:
    const Thing& thingOf(const Object& object) const { return *_scene->layers[object.layer].thing; }

    /// Draws the scenery that comes after the object and reaches into its area.
    Draw coversOf(const Object& object, Box area) {
        const auto& layers = _scene->layers;
        // The first call measures the scenery from the lowest object upwards, and later calls
        // reuse the boxes. There is at least one object by then, since draw() needs one to get
        // here.
        std::call_once(_measured, [&] {
            _reach.resize(layers.size());
            for (std::size_t i = _objects.front().layer; i < layers.size(); ++i)
                if (!layers[i].findable())
                    _reach[i] = paintedBox([&] { drawLayer(*_scene, layers[i]); });
        });
        // Runs in layer order to keep the stacking. It holds `this` and a reference to the layers,
        // so it must not outlive this Hiding.
        return [this, &layers, area, first = object.layer + 1] {
            for (std::size_t i = first; i < layers.size(); ++i)
                if (_reach[i].meets(area))
                    drawLayer(*_scene, layers[i]);
        };
    }

    SharedScene _scene;
    std::string _library;
    std::vector<Object> _objects;
    std::map<std::string, int> _groupSizes;
    // Makes the class impossible to copy or move, so it is shared through a pointer.
    std::once_flag _measured;
    std::vector<Box> _reach;
};

bool hasMagnifier(const Scene& scene) {
    return scene.map == CAVES_MAP && scene.number >= FIRST_MAGNIFIER_SCENE;
}

// The origin moves to the middle of the picture, (250, 250). The ring's radius of 232 matches the
// white disc of lens_shape, so change both together.
void lensRim() {
    WITH(at(LENS_SIZE / 2, LENS_SIZE / 2)) {
        fill(ell(0, 0, 226), radial({{.72, "#ffe8b0", 0}, {.94, "#ffe8b0", .14}, {1, SHADE, .5}}));
        gleam("M-186 -70A198 198 0 0 1 -70 -186", 12, .3);
        tube(ell(0, 0, 232), BRASS, 24, 3);
        line(ell(0, 0, 232), tone(BRASS, -.5), 2, .6);
        for (const double angle : range(15, 375, 30))
            ball(polar(232, angle), 5.5, GOLD);
    }
}

// Multiplying tints the whole scene: white turns into #6468a0, and black stays black.
void listMagnifier(Library& lib, const SharedScene& scene) {
    lib.picture("deco_dark", WIDTH, HEIGHT, [scene] {
        drawPicture(*scene);
        WITH(blended("multiply"))
            fill(rect(0, 0, WIDTH, HEIGHT), "#6468a0");
    });
    lib.picture("lens_shape", LENS_SIZE, LENS_SIZE, [] { fill(ell(LENS_SIZE / 2, LENS_SIZE / 2, 232), WHITE); });
    lib.picture("lens_rim", LENS_SIZE, LENS_SIZE, lensRim);
}

std::string asset(const std::string& name, Point corner = {}) {
    return "    <asset name=\"" + name + path("\" x=\"{}\" y=\"{}\"/>\n", corner.x, corner.y);
}

// Targets keep the order of their layers. The full-size pictures use the default corner (0, 0).
std::string dataFile(const Targets& targets, bool magnifier) {
    std::string xml = "<data>\n  <active>\n";
    for (const auto& [name, box] : targets)
        xml += asset(name, {box.x, box.y});
    xml += "  </active>\n  <inactive>\n" + asset("deco") + "  </inactive>\n";
    if (magnifier)
        xml += "  <mask>\n" + asset("deco_dark") + asset("lens_shape") + asset("lens_rim") + "  </mask>\n";
    return xml + "</data>\n";
}

} // namespace

// The closures share one Hiding, which keeps it and its measured boxes alive for as long as any of
// them exists. The data file and the proof take Baked because positions depend on the finished
// boxes.
void listHiddenObjects(Library& lib, const SharedScene& scene) {
    const auto hiding = std::make_shared<Hiding>(scene, lib.name());
    listBackdrop(lib, scene, 1);
    // `object` is a reference into the list, and [=] copies what it refers to, so each sprite
    // keeps its own.
    for (const Hiding::Object& object : hiding->objects())
        lib.sprite(object.name, [=] { hiding->draw(object); });
    if (hasMagnifier(*scene))
        listMagnifier(lib, scene);
    lib.dataFile("xml/ScenesManager/ho/" + dataName(*scene) + ".xml", [=](const Baked& baked) {
        refuse(hiding->faults(baked));
        return dataFile(hiding->targets(baked), hasMagnifier(*scene));
    });
    lib.proof([=](const Baked& baked) { return proofOf(hiding->targets(baked), hiding->faults(baked)); });
}

} // namespace art::scenes
