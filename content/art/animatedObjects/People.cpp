// The avatar and the twelve pirates who wander round the houses. Sheets are numbered like a keypad, by the way the
// figure faces; "actionAnimations.xml" and "Animations.xml" give the same frame counts.

#include "kit/Figures.h"
#include "kit/Icons.h"
#include "kit/Props.h"

namespace art {
namespace {

using namespace figures;

constexpr int NARROW = 72, WIDE = 150, TALL = 108, TALLER = 128;
/// Room under the feet for a stride towards the viewer and for the shadow.
constexpr int FOOTROOM = 11;

constexpr double HEADINGS[] = {0, 135, 90, 45, 180, 62, 0, 225, 270, 315};
constexpr int DIAGONALS[] = {1, 3, 7, 9};
constexpr int STANDING = 5;
/// The way a figure faces that, mirrored, gives another.
constexpr int MIRRORED[] = {0, 3, 2, 1, 6, 5, 4, 9, 8, 7};

constexpr Colour NAVY = "#34366e", TAN = "#d9935f", BROWN = "#9a5d3a", GINGER = "#e0681e", SOOT = "#3a2c3c";

const Look CAPTAIN{.hair = "#6a3418",
                   .style = Hair::QUEUE,
                   .hat = Hat::TRICORN,
                   .hatColour = NAVY,
                   .feather = BONE,
                   .coat = RED,
                   .belt = SOOT,
                   .trousers = NAVY};

/// Things a pirate carries, hanging from the hand.
void lantern() {
    put(props::lantern, 0, 94);
}
void pail() {
    put(props::bucket, 0, 50);
}
void bottle() {
    put([] { props::bottle(); }, 0, 92);
}

const Look CREW[] = {
    {.beard = Beard::SHORT, .hat = Hat::BANDANA, .stripes = RED, .carried = bottle, .pegLeg = true},
    {.skin = BROWN,
     .hair = SOOT,
     .style = Hair::BALD,
     .beard = Beard::MOUSTACHE,
     .waistcoat = PLUM,
     .belt = GOLD,
     .trousers = TEAL,
     .boots = NONE,
     .girth = 1.3},
    {.hair = GINGER,
     .style = Hair::PLAITS,
     .hat = Hat::BANDANA,
     .hatColour = TEAL,
     .waistcoat = OAK,
     .belt = RED,
     .trousers = NAVY,
     .size = .95},
    {.hair = "#e8e4e0",
     .beard = Beard::LONG,
     .hat = Hat::KNITTED,
     .hatColour = BLUE,
     .shirt = GOLD,
     .trousers = IRON,
     .carried = lantern},
    {.skin = TAN,
     .hair = SOOT,
     .beard = Beard::MOUSTACHE,
     .hat = Hat::TOQUE,
     .hatColour = WHITE,
     .shirt = "#8fd0f0",
     .apron = WHITE,
     .trousers = OAK,
     .carried = props::fish,
     .girth = 1.35,
     .size = .96},
    {.hair = STRAW,
     .hat = Hat::STRAW,
     .hatColour = STRAW,
     .stripes = BLUE,
     .belt = HEMP,
     .trousers = WOOD,
     .boots = NONE,
     .carried = pail,
     .girth = .9,
     .size = .82},
    {.skin = BROWN,
     .hair = SOOT,
     .style = Hair::BUN,
     .shirt = GOLD,
     .skirt = RED,
     .belt = TEAL,
     .trousers = BROWN,
     .size = .96},
    {.hair = SOOT,
     .beard = Beard::LONG,
     .hat = Hat::BICORN,
     .hatColour = SOOT,
     .coat = JUNGLE,
     .trousers = IRON,
     .perched = props::parrot,
     .eyePatch = true,
     .girth = 1.12},
    {.skin = TAN,
     .hair = SOOT,
     .style = Hair::QUEUE,
     .hat = Hat::BANDANA,
     .hatColour = GOLD,
     .shirt = PLUM,
     .belt = ORANGE,
     .trousers = BONE,
     .girth = .88},
    {.hair = "#d8d0d8",
     .style = Hair::BUN,
     .waistcoat = PLUM,
     .apron = BONE,
     .skirt = BLUE,
     .trousers = BONE,
     .girth = 1.15,
     .size = .9},
    {.hair = GINGER,
     .style = Hair::BALD,
     .beard = Beard::SHORT,
     .shirt = ORANGE,
     .apron = OAK,
     .belt = SOOT,
     .trousers = IRON,
     .eyePatch = true,
     .girth = 1.25},
    {.skin = TAN,
     .hair = STRAW,
     .style = Hair::PLAITS,
     .hat = Hat::TRICORN,
     .hatColour = OAK,
     .feather = TEAL,
     .coat = BLUE,
     .belt = RED,
     .trousers = BONE,
     .girth = .92,
     .size = .96},
};

/// How each of the crew walks, in the same order.
const Gait GAITS[] = {
    {.limp = true},
    {.stride = 6, .waddle = 2.4},
    {.stride = 8, .spring = 1.6},
    {.stride = 5, .stoop = 24},
    {.stride = 6, .stoop = -4, .waddle = 1.8},
    {.stride = 8, .spring = 2.6},
    {.stoop = -5, .waddle = .8},
    {.stride = 8, .stoop = -8},
    {.stride = 8, .stoop = 4, .spring = 1},
    {.stride = 5, .stoop = 18, .waddle = .8},
    {.stride = 6, .waddle = 1.4},
    {.stride = 8, .stoop = -3, .spring = .8},
};
static_assert(std::size(GAITS) == std::size(CREW));

struct Sheet {
    std::string name;
    int frames, perRow;
    int width, height;
};

void addSheet(Library& lib, const Sheet& sheet, const Look& look, int key, std::function<Pose(double)> poseAt) {
    lib.sheet(sheet.name, sheet.width, sheet.height, sheet.frames, sheet.perRow, [=](int frame) {
        const Pose pose = poseAt(1.0 * frame / sheet.frames);
        // The tool hand must not be hidden by the body: seen from the front it shows best on the far side, facing left,
        // and seen from behind on the near side, facing right. The figure changes hands for the other two.
        const bool flipped = pose.tool && (key == 3 || key == 7);
        WITH(at(sheet.width / 2.0, sheet.height - FOOTROOM), mirrored(flipped ? -1 : 1)) {
            figure(look, pose, HEADINGS[flipped ? MIRRORED[key] : key]);
        }
    });
}

std::string numbered(const std::string& name, int number) {
    return name + "_" + std::to_string(number);
}

/// The icon leads with its claw.
void hammer() {
    WITH(scaled(-.8, .8))
        icons::hammer(2);
}

void addWork(Library& lib, int key) {
    const auto addSwing = [&](const char* name, int frames, Swing swing) {
        // Seen from behind, a tool drawn far back points at the viewer and shrinks to a stick, so it is held up high.
        if (key > STANDING) {
            swing.from *= .4;
            swing.slant *= .4;
        }
        addSheet(lib, {numbered(name, key), frames, std::min(frames, 15), WIDE, TALLER}, CAPTAIN, key,
                 [=](double t) { return swinging(t, swing); });
    };
    addSwing("building", 13, {hammer, 24, -45, 88, false});
    addSwing("mining", 14, {[] { icons::pickaxe(2); }, 24, -75, 100, true});
    addSwing("cutting", 17, {[] { put([] { icons::machete(2); }, 0, 0, .85); }, 44, -60, 118, false});
    addSwing("chopping", key < STANDING ? 13 : 14, {[] { icons::axe(1); }, 50, -40, 88, true});
    addSheet(lib, {numbered("collecting", key), 11, 11, WIDE, TALL}, CAPTAIN, key, gathering);
}

LIBRARY("animatedObjects") {
    // A step across the screen is nearly twice as long as a slanting one, in the same time, so he runs it.
    for (const int key : {1, 2, 3, 4, 6, 7, 8, 9})
        addSheet(lib, {numbered("walking", key), 8, 8, NARROW, TALL}, CAPTAIN, key,
                 [key](double t) { return walking(t, key == 4 || key == 6 ? 18 : 14); });
    addSheet(lib, {numbered("walking", STANDING), 9, 9, NARROW, TALL}, CAPTAIN, STANDING, standing);
    for (const int key : DIAGONALS)
        addWork(lib, key);
    addSheet(lib, {"idle_spyglass", 24, 12, WIDE, TALL}, CAPTAIN, 1, spying);
    addSheet(lib, {"idle_stretch", 24, 12, NARROW + 16, TALL}, CAPTAIN, STANDING, stretching);
    addSheet(lib, {"waking_up", 30, 15, NARROW + 24, TALLER}, CAPTAIN, STANDING, waking);

    for (int index = 0; index < std::ssize(CREW); ++index) {
        const std::string pirate = numbered("pirate", index + 1);
        for (const int key : DIAGONALS)
            addSheet(lib, {numbered(pirate, key), 15, 15, NARROW, TALL}, CREW[index], key,
                     [gait = GAITS[index]](double t) { return walking(t, gait); });
        addSheet(lib, {numbered(pirate, STANDING), 1, 1, NARROW, TALL}, CREW[index], STANDING, standing);
    }
}

} // namespace
} // namespace art
