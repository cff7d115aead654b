/*
 * Draws heaps of goods for a given material and number of pieces. pile() looks up a Stacking,
 * whose function draws a single piece standing on the origin, and stack() works out the places and
 * calls that function at each of them with a running index. Pieces differ by that index, by random
 * jitter, or by both. Cannons leave this path: pile() puts a prop for the gun and uses the table
 * only for the shot beside it. The functions at the end are piles of a fixed size.
 */
#include "kit/Icons.h"
#include "kit/Props.h"

namespace art::icons {
namespace {

// Each piece stands on the origin; long ones run back to the upper right.

/// The side of a roll whose near end is a circle of radius 19.
constexpr const char* ROLL = "M-9 -36L43 -62A17 17 0 0 1 59 -32L9 -2Z";

void timber(int) {
    constexpr Colour BARK = "#96582c";
    WITH(formed(ROLL, BARK, 5, 1.5)) {
        // The roll runs at -28 degrees, so 62 is straight across it. The streaks at -14 and -9 lie
        // on the upper side and take the .5 tone; those from -4 to 16 take -.7.
        for (const double across : range(-14, 18, 5)) {
            const Point from = Point{0, -19} + polar(across, 62) + polar(rnd(14, 30), -28);
            fill(lens(from, from + polar(rnd(26, 42), -28), 2.4, jit(2)), tone(BARK, across < -6 ? .5 : -.7), .7);
        }
    }
    form(ell(0, -19, 19), BARK, 0, 1.5);
    fill(ell(0, -19, 15.5), radial({"#ffe6a8", "#eab86a"}));
    line(ell(.5, -19, 10) + ell(1, -19, 4.5), "#c08840", 1.4);
    line("M1 -19L10 -8", "#96582c", 1.3);
}

void boulder(int index) {
    const Colour c = tone("#aaa4a4", jit(.08));
    const Points hull{
        {-34, -6}, {-30 + jit(4), -34}, {-12, -52 + jit(3)}, {16, -50 + jit(4)}, {32 + jit(3), -30}, {35, -6}, {12, 4},
        {-16, 3}};
    // The faces below share these two points and pick their other corners from hull by number, so
    // reordering hull would pull them apart. The knee moves with the index: its x is 8, 5, 2 and
    // then 8 again, which keeps neighbours from looking alike.
    const Point knee{8 - index % 3 * 3, -28}, shoulder{-16, -26};
    WITH(formed(rounded(hull, .14), c, 3, 1.5)) {
        fill(poly({knee, hull[4], {60, 0}, {30, 20}, hull[6]}), linear({tone(c, -.38), tone(c, -.62)}));
        fill(poly({shoulder, knee, hull[6], hull[7]}), linear({tone(c, .05), tone(c, -.3)}));
        fill(rounded({hull[1], hull[2], hull[3], hull[4], knee, shoulder}, .12), tone(c, .45));
        line(poly({hull[1], shoulder, knee, lerp(knee, hull[6], .5)}, false), tone(c, .85), 1.6, .8);
        line("M-26 -16l9 5l10 -3M18 -22l6 7", tone(c, -.8), 1.3, .6);
    }
}

void ashlar(int) {
    const Colour c = tone("#dcc8a4", jit(.08));
    // The dark stroke goes round the whole block first. The faces then cover its inner half, so
    // that it shows only round the outside.
    line("M-25 0V-34L-3 -48H47V-14L25 0Z", ink(c), 3);
    form("M25 0L47 -14V-48L25 -34Z", tone(c, -.5), 0, 0);
    form("M-25 -34L-3 -48H47L25 -34Z", tone(c, .45), 0, 0);
    WITH(formed("M-25 0V-34H25V0Z", c, 2.5, 0)) {
        line(rect(-19, -28, 38, 22, 2), tone(c, -.35), 1.2, .7);
        for (int i = 0; i < 6; ++i)
            line(path("M{} {}l3 -3", jit(14), rnd(-22, -9)), tone(c, -.5), 1.2, .6);
    }
    line("M-24 -34H25L46 -47", tone(c, .9), 1.5, .9);
}

void plank(int index) {
    const Colour c = tone("#eab468", jit(.1));
    // Even pieces sit at -3 and odd ones at 5, so planks in a single stack lie unevenly.
    WITH(at(index % 2 ? 5 : -3, 0)) {
        line("M-50 0V-11L18 -46H52V-35L-14 0Z", ink(c), 3);
        form("M-14 0V-11L52 -46V-35Z", tone(c, -.45), 0, 0);
        WITH(formed("M-50 0V-11H-14V0Z", tone(c, -.12), 0, 0)) {
            line(ell(-32, 2, 7) + ell(-32, 2, 13), tone(c, -.5), 1, .7);
        }
        WITH(formed("M-50 -11L18 -46H52L-14 -11Z", tone(c, .2), 0, 0)) {
            for (const double x : {-40, -31, -22})
                fill(lens({x + 4, -13}, Point{x, -11} + polar(rnd(44, 72), -27.5), 1.6, jit(3)), tone(c, -.45), .65);
        }
        line("M-49 -11H-14L51 -45.5", tone(c, .9), 1.2, .9);
    }
}

void sheaf(int) {
    constexpr Colour STALK = "#bcd050";
    // The outermost stalks come first and the middle one last, on top. For k = 4 the points go
    // from x 16 at the foot in to 6.8 at the tie and out to 28 at the head.
    for (const double k : {-4, 4, -3, 3, -2, 2, -1, 1, 0})
        tube(curve({{k * 4, -abs(k) * .8}, {k * 1.7, -28}, {k * 7, -66 + abs(k) * 3}}), tone(STALK, jit(.2) - k * .05),
             4.5, .8);
    art::rope({{-10, -29}, {0, -26}, {10, -29}}, 7, WOOD);
    for (const Point head : Points{{-24, -60}, {24, -60}, {-10, -74}, {12, -73}, {0, -57}}) {
        for (const Point petal : ring(head.x, head.y, 6, 6, 5))
            fill(ell(petal, 5), linear({"#b4d4ff", "#5a8cf0"}), 1, "#2c4a9c", .8);
        fill(ell(head, 3), GOLD);
    }
}

void hank(int) {
    // Lays rope along an ellipse 33 by 16 around height y, from the angle `from` to 180. The limit
    // of 181 lets the steps of 20 reach 180 itself.
    const auto turn = [](double y, double from) {
        Points arc;
        for (const double angle : range(from, 181, 20))
            arc.push_back({polar(33, angle).x, y + polar(16, angle).y});
        art::rope(arc, 11, "#ecc078");
    };
    fill(ell(0, -27, 31, 15), "#6a3c1c");
    // Only the near half of the lower turn is drawn, as the full ring above it comes next and lies
    // over the rest.
    turn(-18, 0);
    turn(-28, -180);
    art::rope({{24, -18}, {36, -8}, {34, 3}, {22, 8}}, 9, "#ecc078");
}

void bolt(int index) {
    // The index must not be negative; the colours repeat after three pieces.
    const Colour c = std::array<Colour, 3>{"#e04a3a", "#3d8ae0", "#3fae8e"}[index % 3];
    WITH(formed(ROLL, BONE, 5, 1.5)) {
        for (const double along : {12, 30, 48})
            WITH(at(Point{0, -19} + polar(along, -28), 1, -28)) {
                line("M0 -20A17 20 0 0 1 0 20", c, 9);
            }
    }
    form(ell(0, -19, 19), BONE, 0, 1.5, "#f0dcb8");
    Points spiral;
    // Two and a half turns. The radius grows from 1 to less than 18, so the spiral stays inside
    // the end of the roll, which has a radius of 19.
    for (const double angle : range(0, 900, 30))
        spiral.push_back(Point{0, -19} + polar(1 + angle / 54, angle));
    line(curve(spiral), tone(c, -.2), 2.4);
}

void roundShot(int) {
    ball(0, -11, 11, "#5c6880", 1.4);
}

void crystals(int) {
    constexpr Colour AMETHYST = "#c088f8";
    // The order is the depth: the two leaning crystals at the back, then the tall one, then the
    // small ones in front.
    for (const auto& [x, scale, turn] :
         Rows<double, double, double>{{-8, .7, -34}, {9, .78, 30}, {0, 1, -4}, {-10, .4, -60}, {10, .42, 52}}) {
        WITH(at(x, -4, scale, turn)) {
            // Dividing by the scale cancels the scaling of the outline: at .4 it is 3.75, which
            // comes out at 1.5 again.
            form("M-9 2L-15 -52L0 -74L15 -52L9 2Z", AMETHYST, 0, 1.5 / scale);
            fill("M-9 2L-15 -52L-5 -48L-3 2Z", tone(AMETHYST, .55));
            fill("M9 2L15 -52L6 -48L4 2Z", tone(AMETHYST, -.45));
            fill("M-15 -52L0 -74L-5 -48Z", WHITE, .85);
            fill("M-5 -48L0 -74L6 -48Z", tone(AMETHYST, .7));
        }
    }
    sparkle(-9, -54, 11);
}

void ingot(int) {
    constexpr Colour C = "#a4b8d0";
    line("M-25 0L-18 -22L20 -44H54L61 -23L25 0Z", ink(C), 3);
    fill("M25 0L18 -22L54 -44L61 -23Z", linear({tone(C, -.3), tone(C, -.65)}));
    fill("M-25 0L-18 -22H18L25 0Z", linear({tone(C, .2), tone(C, -.25)}));
    fill("M-18 -22L20 -44H54L18 -22Z", linear({WHITE, tone(C, .5), "#f0f8ff", tone(C, .2)}, {1, 0}));
    line("M2 -28L22 -39H35L16 -28Z", tone(C, -.3), 1.2, .7);
    gleam("M-17 -22H18L53 -43", 1.6, .9);
}

// How one material is heaped: the function that draws a piece, and the steps between pieces.
struct Stacking {
    void (*piece)(int index);
    /// From one piece to the next in a row, and from one row to the next. No spacing makes a single stack.
    double spacing, rise;
    /// Later rows stand behind the first and do not lie on it.
    bool behind = false;
};

// The spacings follow the size of the pieces. Logs and rolls have a radius of 19 and so stand 38
// apart; shot has a radius of 11 and stands 22 apart, but rises only 18, so that upper balls sink
// into the gaps. A new material needs its own case, because the fallback has no function to draw
// with.
Stacking stackingOf(Material material) {
    switch (material) {
    case Material::STONE: return {boulder, 50, 26, true};
    case Material::WOOD: return {timber, 38, 32};
    case Material::STONE_BLOCK: return {ashlar, 52, 35};
    case Material::WOOD_PLANK: return {plank, 0, 12};
    case Material::LINEN: return {sheaf, 42, 18, true};
    case Material::ROPE: return {hank, 60, 26};
    case Material::CLOTH: return {bolt, 38, 32};
    case Material::CANNON: return {roundShot, 22, 18};
    case Material::CRYSTAL: return {crystals, 48, 22, true};
    case Material::METAL: return {ingot, 51, 23};
    }
    return {};
}

// Places the rows from the bottom up, each one shorter than the last, and then draws a piece at
// each place. With no pieces it draws nothing.
void stack(const Stacking& stacking, int pieces) {
    Points places;
    // Three pieces make rows of 2 and 1, six make 3, 2 and 1.
    int inRow = stacking.spacing == 0 ? 1 : pieces > 3 ? 3 : min(pieces, 2);
    // A row never drops below one piece, or the loop could not end. Each row is centred on 0: two
    // logs stand at -19 and 19, which needs the division by 2. to keep its fraction.
    for (int row = 0; std::ssize(places) < pieces; ++row, inRow = max(1, inRow - 1))
        for (int i = 0; i < inRow; ++i)
            places.push_back({(i - (inRow - 1) / 2.) * stacking.spacing, -row * stacking.rise});
    // Rows that stand behind must be painted first. The index passed to a piece therefore counts
    // from the back here.
    if (stacking.behind)
        std::ranges::reverse(places);
    for (int i = 0; i < std::ssize(places); ++i) {
        WITH(at(places[i])) {
            stacking.piece(i);
        }
    }
}

} // namespace

void pile(Material material, int pieces) {
    if (material != Material::CANNON)
        return stack(stackingOf(material), pieces);
    // Cannons in a heap cannot be made out, so it is their shot that piles up.
    if (pieces > 3)
        put(props::cannon, 16, -38, .9);
    // One piece is the gun alone, two add a heap of three balls, and three add six. From four on
    // there is also a second gun, put first because it stands behind.
    put(props::cannon, 0, -4);
    if (pieces > 1)
        put([=] { stack(stackingOf(material), pieces == 2 ? 3 : 6); }, pieces == 2 ? -38 : -34, 10, .9);
}

void stone() {
    pile(Material::STONE, 3);
}

void wood() {
    pile(Material::WOOD, 3);
}

void stoneBlock() {
    pile(Material::STONE_BLOCK, 1);
}

void woodPlank() {
    pile(Material::WOOD_PLANK, 3);
}

void linen() {
    pile(Material::LINEN, 1);
}

void rope() {
    pile(Material::ROPE, 1);
}

void cloth() {
    pile(Material::CLOTH, 1);
}

void cannon() {
    pile(Material::CANNON, 1);
}

void crystal() {
    pile(Material::CRYSTAL, 1);
}

void metal() {
    pile(Material::METAL, 1);
}

} // namespace art::icons
