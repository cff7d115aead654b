#pragma once

// The plants, creatures and old stones that the scenes of the Emerald Tangle share. A drawing that takes no place is
// about 100 in size and stands on the origin; creatures face left.

#include "scenes/stage/Stage.h"

namespace art::scenes::tangle {

inline constexpr Colour LIME = "#a8d030", EMERALD = "#20a860", VIRIDIAN = "#189088", OLIVE = "#809830",
                        WINE = "#a83868", MOSS = "#78b030", GLOOM = "#0a2c38";
inline constexpr Colour PINK = "#ff70a8", SCARLET = "#f04030", VIOLET = "#a868e8", AZURE = "#38a8f0";
inline constexpr Colour BARK = "#8a6040", BAMBOO = "#d0b058", FUR = "#a86434";
inline constexpr Box PICTURE{0, 0, HALF, HEIGHT};

/// A drawing in a chosen colour, to be put in a scene or swapped for another.
inline Draw dyed(void (*draw)(Colour), Colour c) {
    return [=] { draw(c); };
}

/// The air between the viewer and something far away.
struct Haze {
    Colour over(Colour c) const { return mix(c, colour, amount); }

    Colour colour = WHITE;
    double amount = 0;
};

// Plants

/// Leafy crowns `size` across, heaped over the area.
void canopy(Box area, double size, std::initializer_list<Colour> greens, Haze haze = {});
/// Trees and creepers in one flat colour, from the top of the area to its bottom.
void farTrees(Box area, int count, double girth, Colour c);
/// A trunk, bough or root.
void limb(const Points& through, double startWidth, double endWidth, Colour c = BARK);
/// A twisted creeper with leaves along it.
void liana(const Points& through, double width = 4, Colour leaves = LIME);
/// Leafy strings that hang from an edge.
void trailers(const Points& edge, double length, Colour c = EMERALD, double leafSize = 9);
void moss(const Points& edge, double depth = 8, Colour c = MOSS);

enum Leaf { MONSTERA, TARO, BANANA, FERN, SWORD };
/// A plant whose leaves fan out of (x, y) towards `heading`, where 0 is straight up.
void plant(Leaf kind, double x, double y, double size, Colour c, double heading = 0);
/// Plants of every kind, rooted within the area.
void undergrowth(Box area, int count, double size, Haze haze = {});
void grass(Box area, int count, Colour c = LEAF);
/// Small flowers dotted over the area.
void blossom(Box area, int count, Colour c, double size = 4);

void bromeliad(Colour c);
void heliconia(Colour c);
void hibiscus(Colour c);
void orchid(Colour c);
void lotus(Colour c);
void pitcher(Colour c);
void toadstools(Colour c);
void cocoaPods(Colour c);

// Creatures

void monkey(Colour c);
/// Hangs from the origin by one arm.
void swingingMonkey(Colour c);
/// Hangs under a level branch through the origin.
void sloth(bool awake);
/// Lies along a ledge or bough through the origin, without its tail.
void jaguar(bool awake);
/// Hangs from the origin.
void jaguarTail(bool curled);
void capybara();
void tortoise(Colour shell);
/// Afloat, with the water line through the origin.
void crocodile(bool gaping);
void chameleon(Colour c);
void treeFrog(Colour c);
void snake(Colour c);
/// Wound round a level branch through the origin.
void treeSnake(Colour c);
void toucan(Colour bill);
void macaw(Colour c);
void hummingbird(Colour c);
void flamingo(bool feeding);
void owl(bool winking);
void bat(bool flying);
void morpho(Colour c);
void dragonfly(Colour c);
void beetle(Colour c);

// Land, water and what was built there

/// A wall of upright slabs and mossy ledges within the outline.
void cliff(const Points& outline, Colour c, double size, Haze haze = {});
/// Falls from a lip `width` wide to a foot `footWidth` wide.
void waterfall(Point lip, Point foot, double width, double footWidth, Colour c = "#80dce8");
void mist(Box area, int count, Colour c = WHITE, double opacity = .4);
void ripples(double x, double y, double width);
void fire(double x, double y, double height, Colour c = ORANGE);
/// One worn block.
void ashlar(Box box, Colour c);
/// Courses of worn blocks `size` high.
void masonry(Box area, Colour c, double size);
/// Cuts the lines into stone of that colour.
void carve(const Path& lines, Colour c, double width = 2.5);
/// A band carved with a key pattern.
void frieze(Box box, Colour c);
enum Sign { SUN_SIGN, MOON_SIGN, SPIRAL_SIGN, EYE_SIGN, WAVE_SIGN, BIRD_SIGN };
/// A square block centred on (x, y), with a sign cut in it and perhaps painted.
void glyph(Sign sign, double x, double y, double size, Colour c, Colour paint = NONE);
void stoneHead(Colour c, bool grinning);
void urn(Colour c);
void mask(Colour c);
void torch(bool lit);
void paperLantern(Colour c);

} // namespace art::scenes::tangle
