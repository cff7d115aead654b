#pragma once

// What the two kinds of scene have in common on their way from description to library. Scenes have no need of it.

#include "scenes/stage/Scene.h"
#include "scenes/stage/Writing.h"

namespace art::scenes {

using SharedScene = std::shared_ptr<const Scene>;

/// A picture that takes taps.
struct Target {
    std::string name;
    Box box;
};
using Targets = std::vector<Target>;

void listHiddenObjects(Library& lib, const SharedScene& scene);
void listDifferences(Library& lib, const SharedScene& scene, int wanted);

std::string dataName(const Scene& scene);
void drawLayer(const Scene& scene, const Layer& layer, bool altered = false);
void drawLighting(const Scene& scene);
/// Everything but the findable things, lit.
void drawPicture(const Scene& scene, bool altered = false);
/// Lists "deco", which is `copies` pictures side by side, and the thumbnail.
void listBackdrop(Library& lib, const SharedScene& scene, int copies);

/// Names every target that overlaps another, leaves a picture of that width or lies under the menu.
Faults misplaced(const Targets& targets, double width);
/// The backdrop with the targets on it; the notes show their boxes, names and a grid.
Proof proofOf(const Targets& targets, Faults faults);

} // namespace art::scenes
