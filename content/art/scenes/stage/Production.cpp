/*
 * Turns a described scene into what a library takes: a data name, a backdrop, a thumbnail window,
 * checks on the tappable boxes and a proof. The backdrop is painted layer by layer without the
 * findable things, and the lighting goes over it last. The random numbers are reseeded from the
 * data name before each layer and each lighting pass, so a layer looks the same drawn alone or
 * with the rest. The wording of the faults from misplaced() is searched again in proofOf(), so the
 * two must change together.
 */
#include "scenes/stage/Production.h"

namespace art::scenes {
namespace {

constexpr double THUMBNAIL_WIDTH = 105, THUMBNAIL_HEIGHT = 100, GRID = 100;

// A thumbnail width of zero means that the scene chose no window. Then 630 units are taken from
// the middle, 20 down: the scale is 105 / 630, a sixth, the window is 600 high, and in a picture
// 1280 wide it starts at x 325.
Picture::Cutout thumbnailOf(const Scene& scene, double pictureWidth) {
    const bool chosen = scene.thumbnail.width > 0;
    const double width = chosen ? scene.thumbnail.width : 630, scale = THUMBNAIL_WIDTH / width;
    const Point corner = chosen ? Point{scene.thumbnail.x, scene.thumbnail.y} : Point{(pictureWidth - width) / 2, 20};
    return {.name = {"HOmapa1", "hoIco" + to_string(scene.number) + "_" + to_string(scene.map)},
            .window = {corner.x, corner.y, width, THUMBNAIL_HEIGHT / scale},
            .scale = scale};
}

std::string described(const Target& target) {
    const Box box = target.box;
    return target.name + path(" [x {}..{}, y {}..{}]", box.x, box.right(), box.y, box.bottom());
}

void label(Point baseline, const std::string& words, Colour c) {
    const Path text = letters(baseline.x, baseline.y, words, 12, Font::BODY);
    // The ink goes first, so that the fill covers its inner half and leaves an outline round the
    // letters.
    line(text, INK, 3);
    fill(text, c);
}

void drawGrid() {
    for (const double x : range(GRID, WIDTH, GRID)) {
        line(path("M{} 0V{}", x, HEIGHT), WHITE, 1, .3);
        label({x, 11}, path("{}", x), WHITE);
    }
    for (const double y : range(GRID, HEIGHT, GRID)) {
        line(path("M0 {}H{}", y, WIDTH), WHITE, 1, .3);
        label({13, y + 4}, path("{}", y), WHITE);
    }
    fill(rect(0, MENU_TOP, WIDTH, HEIGHT - MENU_TOP), SHADE, .4);
}

} // namespace

std::string dataName(const Scene& scene) {
    return "Island_" + to_string(scene.map) + "_" + to_string(scene.number);
}

void drawLayer(const Scene& scene, const Layer& layer, bool altered) {
    // The seed depends on the scene alone, so adding a layer does not change the chance in the
    // others.
    reseed(dataName(scene));
    if (!layer.thing)
        return layer.paint(altered);
    const Thing thing = layer.thing->variant(altered);
    thing.drawShadow(thing.stands() ? std::nullopt : std::optional(scene.shadowFall));
    thing.drawBody();
}

void drawLighting(const Scene& scene) {
    // The multiplied light must come before the screened glow, or it would darken the halos as
    // well. An unset drawing is skipped.
    for (const auto& [mode, draw] : {std::pair{"multiply", &scene.light}, {"screen", &scene.glow}}) {
        reseed(dataName(scene));
        if (*draw)
            WITH(blended(mode))
                (*draw)();
    }
}

void drawPicture(const Scene& scene, bool altered) {
    for (const Layer& layer : scene.layers)
        if (!layer.findable())
            drawLayer(scene, layer, altered);
    drawLighting(scene);
}

void listBackdrop(Library& lib, const SharedScene& scene, int copies) {
    // Two copies give a window of 640, the width of one half.
    const double width = WIDTH / copies;
    // The drawing holds the shared pointer, which keeps the scene alive until it is painted.
    lib.cutouts(
        {{.name = {lib.name(), "deco"}, .window = {0, 0, width, HEIGHT}, .copies = copies}, thumbnailOf(*scene, width)},
        [scene] { drawPicture(*scene); });
}

Faults misplaced(const Targets& targets, double width) {
    Faults faults;
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        const Box a = target->box;
        if (a.x < 0 || a.y < 0 || a.right() > width)
            faults.push_back(described(*target) + " leaves the picture");
        if (a.bottom() > MENU_TOP)
            faults.push_back(described(*target) + path(" lies under the menu by {}", a.bottom() - MENU_TOP));
        // Looking back at earlier targets alone reports a pair once and never sets a target
        // against itself.
        for (auto other = targets.begin(); other != target; ++other) {
            const Box b = other->box;
            if (a.meets(b))
                faults.push_back(described(*target) + " overlaps " + described(*other) +
                                 path(" by {} across or {} down", min(a.right() - b.x, b.right() - a.x),
                                      min(a.bottom() - b.y, b.bottom() - a.y)));
        }
    }
    return faults;
}

Proof proofOf(const Targets& targets, Faults faults) {
    Proof proof{.width = WIDTH, .height = HEIGHT, .pictures = {{"deco", {}}}, .faults = std::move(faults)};
    for (const auto& [name, box] : targets)
        proof.pictures.push_back({name, {box.x, box.y}});
    // The notes keep copies of the targets and faults. The faults come from the proof, because the
    // parameter has already been moved from.
    proof.notes = [targets, faults = proof.faults] {
        drawGrid();
        for (const auto& [name, box] : targets) {
            // The " [" that described() puts after a name keeps "cup" from matching "cupboard".
            // The second target of an overlap is found by the space before it.
            const auto blames = [start = name + " ["](const std::string& fault) {
                return fault.starts_with(start) || fault.find(" " + start) != std::string::npos;
            };
            const Colour c = std::ranges::any_of(faults, blames) ? "#ff4040" : "#70ff90";
            line(rect(box), c, 1.2);
            // A name without "_item" is shown whole, since find() then returns npos.
            label({box.centre().x, box.y + 10}, name.substr(0, name.find("_item")), c);
        }
    };
    return proof;
}

} // namespace art::scenes
