#pragma once

// The description of one scene, from which come its library, its data file, its name and its thumbnail.

#include "scenes/stage/Pool.h"
#include "scenes/stage/Thing.h"

#include <memory>

namespace art::scenes {

/// The size of the picture, the width of one half of a differences picture, and where the menu begins.
inline constexpr int WIDTH = 1280, HEIGHT = 752, HALF = 640, MENU_TOP = 540;

/// One step of the painting. Later layers cover earlier ones, findable things included.
struct Layer {
    bool findable() const { return prop != nullptr; }

    std::function<void(bool altered)> paint;
    std::optional<Thing> thing;
    const Prop* prop = nullptr;
    bool differs = false;
};

struct Scene {
    /// Scenery, in the picture's coordinates. Every layer starts from the same chance.
    void paint(Draw draw);
    /// A findable prop. Hiding the same one twice makes a group of two.
    Thing& hide(const std::string& id, double x, double y, double size);
    /// A prop or any drawing that is not looked for by name: clutter, or a difference.
    Thing& put(const std::string& id, double x, double y, double size);
    Thing& put(Draw draw, double x, double y, double size);
    /// A difference of any kind, in the picture's coordinates. Draw only the part that changes.
    void differ(std::function<void(bool altered)> draw);

    /// Multiplied over everything: white leaves a colour as it is. No filters here.
    Draw light;
    /// Screened over everything after that: halos, beams, haze. No filters here.
    Draw glow;
    /// Where a drop shadow falls.
    Point shadowFall{4, 4};
    /// The part that the thumbnail shows; its height follows from its width.
    struct {
        double x = -1, y = 0, width = 0;
    } thumbnail;

    int map = 0, number = 0;
    std::string title, file;
    std::deque<Layer> layers;
    std::vector<std::string> faults;
};

/// Lists the pictures and files of the scene that `describe` fills in.
void stageScene(Library& lib, Scene scene, void (*describe)(Scene&));

/// SCENE(0, 3, "Tide Pools") { scene.paint(...); scene.hide(...); } describes scene 3 of map 0.
#define SCENE(mapId, sceneId, name)                                                                                    \
    static void describeScene(::art::scenes::Scene& scene);                                                            \
    LIBRARY("Island_" #mapId "_" #sceneId "_lib") {                                                                    \
        ::art::scenes::stageScene(lib, {.map = mapId, .number = sceneId, .title = name, .file = __FILE__},             \
                                  describeScene);                                                                      \
    }                                                                                                                  \
    static void describeScene(::art::scenes::Scene& scene)

} // namespace art::scenes
