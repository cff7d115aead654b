/*
 * Collects a scene as a row of layers and passes the finished scene on to be listed. paint(),
 * put(), hide() and differ() append to that row, and its order is the painting order. stageScene()
 * runs the description first, then freezes the scene behind a shared const pointer that the later
 * drawings and the data file hold.
 */
#include "scenes/stage/Scene.h"

#include "scenes/stage/Production.h"

namespace art::scenes {
namespace {

constexpr int JUNGLE_MAP = 2, TALES_MAP = 4;

} // namespace

void Scene::paint(Draw draw) {
    layers.push_back({.paint = [draw = std::move(draw)](bool) { draw(); }});
}

Thing& Scene::hide(const std::string& id, double x, double y, double size) {
    Thing& thing = put(id, x, y, size);
    // put() has just appended the layer, so back() is the right one. For an unknown id the pointer
    // stays null, and the layer counts as scenery.
    layers.back().prop = findProp(id, file);
    return thing;
}

Thing& Scene::put(const std::string& id, double x, double y, double size) {
    if (const Prop* prop = findProp(id, file))
        return put(prop->draw, x, y, size);
    // An unknown prop is noted as a fault and shown as a red ball, so the rest of the scene can
    // still be drawn.
    faults.push_back("there is no prop " + id);
    return put([] { ball(0, 0, 10, RED); }, x, y, size);
}

Thing& Scene::put(Draw draw, double x, double y, double size) {
    // The returned reference outlives later additions, because a deque does not move its elements
    // when it grows at an end.
    return *layers.emplace_back(Layer{.thing = Thing(std::move(draw), {x, y}, size)}).thing;
}

void Scene::differ(std::function<void(bool)> draw) {
    layers.push_back({.paint = std::move(draw), .differs = true});
}

void stageScene(Library& lib, Scene scene, void (*describe)(Scene&)) {
    describe(scene);
    const auto shared = std::make_shared<const Scene>(std::move(scene));
    if (shared->map == JUNGLE_MAP)
        listDifferences(lib, shared, 16);
    else if (shared->map == TALES_MAP)
        listDifferences(lib, shared, shared->number == 5 ? 27 : 28);
    else
        listHiddenObjects(lib, shared);
    lib.dataFile("xml/lyrics.xml.d/" + dataName(*shared) + ".xml", [shared](const Baked&) {
        return textsFile({{"scene_" + to_string(shared->map) + "_" + to_string(shared->number), shared->title}});
    });
}

} // namespace art::scenes
