// A find-the-differences scene. It is painted twice, plain and with every difference made; each difference's picture
// is a patch of the second painting, so that it can take away as well as add.

#include "scenes/stage/Filters.h"
#include "scenes/stage/Production.h"

namespace art::scenes {
namespace {

// MARKER_SIZE is both the size of the marker picture and the least width and height of a patch.
constexpr int MARKER_SIZE = 48, BLEED = 40;

/// The whole pixels that either look of the layer touches, and at least room for the marker.
Box patchOf(const Scene& scene, const Layer& layer) {
    // Both looks count, because a difference that removes something shows only in the plain one.
    // paintedBox() puts the random state back afterwards.
    const Box box = paintedBox([&] {
        drawLayer(scene, layer, false);
        drawLayer(scene, layer, true);
    });
    // A box 50.3 wide becomes 51 + 2 = 53; the spare pixels absorb the half pixel by which
    // rounding can shift the corner.
    const double w = max<double>(MARKER_SIZE, std::ceil(box.w) + 2), h = max<double>(MARKER_SIZE, std::ceil(box.h) + 2);
    return {std::round(box.centre().x - w / 2), std::round(box.centre().y - h / 2), w, h};
}

Targets patchesOf(const Scene& scene) {
    Targets patches;
    // The number is taken from the patches found so far, so layers without a difference leave no
    // gap in diff_1, diff_2 and so on.
    for (const Layer& layer : scene.layers)
        if (layer.differs || (layer.thing && layer.thing->differs()))
            patches.push_back({"diff_" + to_string(patches.size() + 1), patchOf(scene, layer)});
    return patches;
}

Faults faultsOf(const Scene& scene, const Targets& patches, int wanted) {
    Faults faults = misplaced(patches, HALF);
    faults.insert(faults.end(), scene.faults.begin(), scene.faults.end());
    if (std::ssize(patches) != wanted)
        faults.push_back(path("it has {} differences, but needs {}", patches.size(), wanted));
    if (std::ranges::any_of(scene.layers, &Layer::findable))
        faults.push_back("it hides props, which only a hidden-object scene can");
    return faults;
}

void marker() {
    WITH(at(MARKER_SIZE / 2, MARKER_SIZE / 2)) {
        line(ell(0, 0, 19), SUN, 9, .35);
        hoop(0, 0, 19, GOLD, 4.5);
        for (const double angle : {45, 135, 225, 315})
            ball(polar(19, angle), 3.4, RED, .8);
    }
}

std::string dataFile(const Targets& patches) {
    std::string xml = "<data>\n  <active>\n";
    // x2 is the same place on the second copy of the picture, HALF further right.
    for (const auto& [name, box] : patches)
        xml += path("    <asset x1=\"{}\" x2=\"{}\" y=\"{}\" fd1=\"", box.x, box.x + HALF, box.y) + name + "\"/>\n";
    return xml + "  </active>\n  <inactive>\n    <asset name=\"deco\" x=\"0\" y=\"0\"/>\n  </inactive>\n"
                 "  <selection name=\"obj_selection\"/>\n</data>\n";
}

} // namespace

void listDifferences(Library& lib, const SharedScene& scene, int wanted) {
    // Patches and faults are worked out once here, and the callbacks below keep copies, as they
    // may run after this function has returned. Faults do not stop the listing: refuse() gets them
    // only when the data file is made, and the proof is given them too.
    const Targets patches = patchesOf(*scene);
    const Faults faults = faultsOf(*scene, patches, wanted);
    std::vector<Picture::Cutout> cutouts;
    for (const auto& [name, box] : patches)
        cutouts.push_back({.name = {lib.name(), name}, .window = box, .bleed = BLEED});

    listBackdrop(lib, scene, 2);
    if (!cutouts.empty())
        lib.cutouts(cutouts, [scene] { drawPicture(*scene, true); });
    lib.picture("obj_selection", MARKER_SIZE, MARKER_SIZE, marker);
    lib.dataFile("xml/ScenesManager/fd/" + dataName(*scene) + ".xml", [=](const Baked&) {
        refuse(faults);
        return dataFile(patches);
    });
    lib.proof([=](const Baked&) { return proofOf(patches, faults); });
}

} // namespace art::scenes
