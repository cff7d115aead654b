/*
 * Builds the starting island in a grid of cells and writes it out as XML. The constructor does all
 * the work in a fixed order: the ground comes first because placing an object tests it, landmarks
 * and clearings come next because wild growth must avoid both, and the checks come last because
 * they judge the finished map. The steps share nothing but the cells, and a rule that fails
 * throws, so a map that exists has passed every check. Chance is looked up by square and key.
 */
#include "StartingMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {
namespace {

using namespace terrain;
using Square = StartingMap::Square;

// The map starts at the caps of regrowth, so that nothing grows onto the tutorial's squares.
constexpr int TREES = 115;
constexpr int STONES = 180;
constexpr int PLANTS = 232;
constexpr int LEAST_TURF = 1300;
constexpr int LEAST_TREES_AT_HAND = 10;

constexpr Square AVATAR{44, 10};
constexpr Square TUTORIAL_TREE{41, 8};
constexpr Square FIRST_HOUSE{37, 14};
constexpr Square FAR_FIND{9, 43};
constexpr Square TUTORIAL_SQUARES[] = {AVATAR, {44, 11}, {43, 7}, {39, 16}, {28, 20}};

constexpr Square SHIPYARD{45, 33};
// The square just outside the 7 by 8 shipyard, which covers i 39 to 45 and j 26 to 33: this gives
// {38, 29}.
constexpr Square SHIPYARD_GATE{SHIPYARD.i - 7, SHIPYARD.j - 4};
// The ship lies behind the pier. An order takes it 2 or 3 squares further out into the bay, and cannot take it to the
// slip instead: the slip runs inside the shipyard's squares just behind the pier, so a berth from which both moves
// end against it would lie on the shipyard, or on land, or off the grid.
constexpr Square BERTH{43, 25};
// Subtracted from the berth, so {0, 3} puts the ship's front at {43, 22}.
constexpr Square SHIP_SHIFTS[] = {{0, 0}, {1, 2}, {0, 3}};

struct Landmark {
    const char* name;
    Square front;
};

// clang-format off
constexpr Landmark LANDMARKS[] = {
    {"tut_t_1", TUTORIAL_TREE}, {"sp_1_7x8", SHIPYARD}, {"shcsw11_1_1_1x1", BERTH},
    // Crags and giant trees to steer by.
    {"s_3_5x5", {9, 39}}, {"s_15_5x4", {14, 19}}, {"s_5_4x4", {10, 10}}, {"s_4_3x3", {26, 12}}, {"s_4_3x3", {17, 36}},
    {"s_6_2x2", {34, 6}}, {"s_6_2x2", {6, 30}}, {"s_7_2x2", {44, 41}}, {"s_7_2x2", {15, 43}}, {"s_8_3x2", {13, 30}},
    {"s_8_3x2", {21, 6}}, {"t_5_2x2", {18, 12}}, {"t_5_2x2", {7, 17}}, {"t_6_2x2", {20, 38}}, {"t_7_2x2", {23, 32}},
    {"t_7_2x2", {36, 42}}, {"p_15", {20, 19}}, {"p_15", {12, 13}}, {"p_16", {13, 25}}, {"p_16", {23, 16}},
    // The grove that frames the landing beach and gives the first timber.
    {"t_2", {38, 5}}, {"t_1", {40, 4}}, {"t_9", {42, 4}}, {"t_4", {36, 7}}, {"t_1", {35, 9}}, {"t_8", {33, 10}},
    {"t_3", {38, 8}}, {"t_2", {44, 15}}, {"t_1", {32, 13}}, {"t_3", {32, 16}}, {"t_9", {42, 16}}, {"t_1", {37, 4}},
    {"p_3", {39, 5}}, {"p_1", {41, 4}}, {"p_2", {39, 7}}, {"p_6", {43, 5}}, {"p_4", {37, 9}}, {"p_5", {36, 5}},
    {"p_3", {45, 14}}, {"p_9", {43, 16}}, {"p_7", {34, 10}}, {"p_1", {37, 7}}, {"p_12", {44, 13}}, {"p_8", {33, 15}},
    {"s_1", {44, 6}}, {"s_9", {39, 4}}, {"s_2", {41, 16}}, {"s_10", {37, 6}}, {"s_12", {33, 12}}};
// clang-format on

void require(bool holds, const std::string& what) {
    if (!holds)
        throw std::runtime_error("starting map: " + what);
}

// A j outside 0 to GRID - 1 lands in a neighbouring row without an error, so callers must keep
// squares on the grid.
int indexOf(Square square) {
    return square.j + GRID * square.i;
}

Place centreOf(Square square) {
    return {static_cast<double>(square.i), static_cast<double>(square.j)};
}

// The front is the corner with the highest i and j, and the block runs back from it: {45, 33} with
// 7 and 8 starts at {39, 26}.
std::vector<Square> block(Square front, int alongI, int alongJ) {
    std::vector<Square> squares;
    for (int i = front.i - alongI + 1; i <= front.i; ++i)
        for (int j = front.j - alongJ + 1; j <= front.j; ++j)
            squares.push_back({i, j});
    return squares;
}

std::vector<Square> everySquare() {
    // The order is that of indexOf; it sets the order of squares in the XML and of ties in grow.
    return block({GRID - 1, GRID - 1}, GRID, GRID);
}

std::vector<Square> around(Square square) {
    return block({square.i + 1, square.j + 1}, 3, 3);
}

std::vector<Square> footprint(const std::string& name, Square front) {
    // The size is read from the last three characters: sp_1_7x8 gives 7 along i and 8 along j,
    // while s_1 has no x there and takes one square. Names need at least two characters, and sizes
    // must be single digits.
    const size_t by = name.size() - 2;
    return name[by] == 'x' ? block(front, name[by - 1] - '0', name[by + 1] - '0') : block(front, 1, 1);
}

// Turns tut_t_1 into t and shcsw11_1_1_1x1 into shcs. An empty name gives an empty type, which
// matches no kind, so bare squares need no test of their own.
std::string typeOf(const std::string& name) {
    if (name.starts_with("tut_"))
        return typeOf(name.substr(4));
    return name.starts_with("shcs") ? "shcs" : name.substr(0, name.find('_'));
}

/// How much a kind of resource likes a square. Noise makes thickets and glades out of what would be an even sprinkle.
double appeal(char kind, Square square) {
    const Place place = centreOf(square);
    // The kind is part of the key, so each kind has its own whims. Trees and plants share the
    // noise numbered 11 below, which draws them to the same thickets.
    const double whim = luck(square.i, square.j, kind);
    const double settled = std::max(0.0, 1 - apart(place, {34, 22}) / 14);
    const double seaside = std::max(0.0, 1 - onTurf(place) / 2);
    if (kind == 't')
        return 0.5 * jungle(place) + 0.25 * seaside - 0.4 * heath(place) + 0.2 * noise(place, 3, 11) + whim -
               0.2 * settled;
    if (kind == 's')
        return 0.3 * heath(place) - 0.1 * jungle(place) + 0.35 * noise(place, 2.5, 12) + whim - 0.2 * settled;
    return 0.38 * jungle(place) + 0.3 * noise(place, 3, 11) + whim - 0.2 * settled;
}

std::string species(char kind, Square square) {
    const Place place = centreOf(square);
    auto oneOf = [&](std::initializer_list<int> numbers) {
        // Repeats in a list act as weights: in {1, 1, 2, 2, 9} the 9 holds one slot in five, and a
        // luck of 0.5 picks index 2. Luck must stay below 1. The key 20 keeps this choice apart
        // from the whim that ranked the square.
        const auto pick = static_cast<size_t>(luck(square.i, square.j, 20) * static_cast<double>(numbers.size()));
        return fmt::format("{}_{}", kind, numbers.begin()[pick]);
    };
    const bool seaside = onTurf(place)<2, wild = jungle(place)> 0.5, stony = heath(place) > 0.4;
    if (kind == 't')
        return seaside ? oneOf({1, 1, 2, 2, 9}) : wild ? oneOf({1, 2, 3, 3, 4, 4, 4, 8, 9}) : oneOf({1, 2, 4, 8, 9});
    if (kind == 's')
        return stony  ? oneOf({1, 1, 2, 2, 10, 10, 11, 12, 13, 13, 14})
               : wild ? oneOf({9, 9, 9, 1, 14})
                      : oneOf({1, 1, 2, 2, 2, 9, 9, 10, 12});
    return stony  ? oneOf({5, 5, 8, 11, 11, 14})
           : wild ? oneOf({1, 1, 2, 2, 3, 4, 4, 6, 10, 13, 13})
                  : oneOf({1, 3, 4, 6, 7, 8, 9, 12, 14});
}

} // namespace

StartingMap::StartingMap() : _cells(GRID * GRID) {
    layGround();
    for (const Landmark& landmark : LANDMARKS)
        put(landmark.name, landmark.front);
    reserveClearings();
    grow('t', TREES);
    grow('s', STONES);
    grow('p', PLANTS);
    verifyTutorial();
    verifyHarbour();
}

std::string StartingMap::xml() const {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
    for (Square square : everySquare()) {
        const Cell& here = cell(square);
        const char* piece = here.ground == Ground::Turf ? "g_1" : here.ground == Ground::Water ? "g_2" : "g_4";
        text += fmt::format(
            R"(  <square i="{}" j="{}" bkg="{}" bkgType="g" fg="{}" fgType="{}" energy="0" state="0" resources="0"/>)",
            square.i, square.j, piece, here.object, typeOf(here.object));
        text += '\n';
    }
    return text + "</data>\n";
}

StartingMap::Cell& StartingMap::cell(Square square) {
    return _cells.at(indexOf(square));
}

const StartingMap::Cell& StartingMap::cell(Square square) const {
    return _cells.at(indexOf(square));
}

void StartingMap::layGround() {
    for (Square square : everySquare()) {
        const Place place = centreOf(square);
        const Ground ground = inland(place) < 0.15   ? Ground::Water
                              : onTurf(place) < 0.15 ? Ground::Shore
                                                     : Ground::Turf;
        // Two squares of water all round keep the searches on the grid: they ask for the
        // neighbours of land squares only, and so never reach past the edge.
        const bool rim = std::min(square.i, square.j) < 2 || std::max(square.i, square.j) >= GRID - 2;
        require(!rim || ground == Ground::Water, "land touches the rim of the grid");
        cell(square).ground = ground;
    }
    require(std::ranges::count(_cells, Ground::Turf, &Cell::ground) >= LEAST_TURF, "too little ground to build on");
}

void StartingMap::reserveClearings() {
    for (Square square : everySquare()) {
        const Place place = centreOf(square);
        // These circles are set by hand: {10, 44} with 1.8 takes in the far find at {9, 43}, 1.41
        // away. If a tutorial square moves, its circle must move too. Only grow heeds the mark;
        // put does not.
        cell(square).reserved = fromTrail(place) < 1.1 || apart(place, {40, 11}) < 8 ||
                                apart(place, {28.5, 20.5}) < 2.6 || apart(place, {37, 30}) < 4.6 ||
                                apart(place, {10, 44}) < 1.8 || apart(place, {20, 25}) < 3 ||
                                apart(place, {15.5, 20.5}) < 3.2;
    }
}

void StartingMap::put(const std::string& name, Square front) {
    // Shipyard and ship skip the ground test altogether; the water at the berth is checked in
    // verifyHarbour.
    const bool afloat = typeOf(name) == "sp" || typeOf(name) == "shcs";
    for (Square square : footprint(name, front)) {
        Cell& here = cell(square);
        require(!here.covered && (afloat || here.ground == Ground::Turf),
                fmt::format("no room for {} at {}, {}", name, front.i, front.j));
        here.covered = true;
    }
    cell(front).object = name;
}

void StartingMap::grow(char kind, int total) {
    std::vector<std::pair<double, Square>> ranked;
    for (Square square : everySquare())
        if (const Cell& here = cell(square); here.ground == Ground::Turf && !here.covered && !here.reserved)
            ranked.emplace_back(-appeal(kind, square), square);
    // Ranks are negated appeals, so the best square comes first. A stable sort leaves ties in grid
    // order, so the result does not hang on how the library sorts.
    std::ranges::stable_sort(ranked, {}, &std::pair<double, Square>::first);

    // Landmarks count towards the total: 18 of the 115 trees stand already, so 97 are left to
    // grow.
    int missing = total - count(kind);
    auto isTree = [&](Square square) { return typeOf(cell(square).object) == "t"; };
    for (const auto& [rank, square] : ranked) {
        // Crowns need room, or the jungle is a green smear.
        if (missing == 0 || (kind == 't' && std::ranges::any_of(around(square), isTree)))
            continue;
        put(species(kind, square), square);
        --missing;
    }
    require(count(kind) == total, fmt::format("not exactly {} resources of kind {}", total, kind));
}

int StartingMap::count(char kind) const {
    return static_cast<int>(std::ranges::count_if(_cells, [&](const Cell& here) {
        // Crags, whose names carry a size as in s_3_5x5, stay out of the total; giant trees are
        // counted.
        const bool bigStone = kind == 's' && here.object.find('x') != std::string::npos;
        return typeOf(here.object) == std::string(1, kind) && !bigStone;
    }));
}

/// The squares that the avatar can walk to without a tool, once the first house stands.
std::vector<bool> StartingMap::reachable() const {
    std::vector<bool> barred(_cells.size()), reached(_cells.size());
    for (Square square : everySquare())
        barred[indexOf(square)] = cell(square).covered || cell(square).ground == Ground::Water;
    // The house is not on the map yet, but the ways must stay open once it is built.
    for (Square square : block(FIRST_HOUSE, 3, 3))
        barred[indexOf(square)] = true;

    // A flood fill in which a step to any of the eight neighbours counts, even between two barred
    // corners.
    for (std::vector<Square> open{AVATAR}; !open.empty();) {
        const Square from = open.back();
        open.pop_back();
        for (Square square : around(from))
            if (!barred[indexOf(square)] && !reached[indexOf(square)]) {
                // Marked on pushing, so that the next neighbour does not push the square again.
                reached[indexOf(square)] = true;
                open.push_back(square);
            }
    }
    return reached;
}

void StartingMap::verifyTutorial() const {
    const std::vector<bool> reached = reachable();
    auto isReached = [&](Square square) { return reached[indexOf(square)]; };
    auto isFreeTurf = [&](Square square) { return cell(square).ground == Ground::Turf && !cell(square).covered; };
    for (Square square : TUTORIAL_SQUARES)
        require(isFreeTurf(square) && isReached(square), fmt::format("{}, {} is not open ground", square.i, square.j));
    require(isFreeTurf(FAR_FIND), "the far find has no ground to lie on");
    // Five by five with its front at {38, 15} leaves a free square all round the house.
    require(std::ranges::all_of(block({FIRST_HOUSE.i + 1, FIRST_HOUSE.j + 1}, 5, 5), isFreeTurf),
            "the first house has no room");
    // The tree covers its own square, which is therefore never reached; a neighbour has to be.
    require(std::ranges::any_of(around(TUTORIAL_TREE), isReached), "the first tree is out of reach");
    require(isReached(SHIPYARD_GATE), "the shipyard is out of reach");

    // The name tut_t_1 does not start with t_, so the tutorial's tree is not counted.
    const auto treesAtHand = std::ranges::count_if(everySquare(), [&](Square square) {
        return cell(square).object.starts_with("t_") && apart(centreOf(square), centreOf(AVATAR)) < 14 &&
               std::ranges::any_of(around(square), isReached);
    });
    require(treesAtHand >= LEAST_TREES_AT_HAND, "too few trees near the start");
}

void StartingMap::verifyHarbour() const {
    // The space checked is 4 by 2 squares. At the berth that is i 40 to 43 and j 24 to 25, right
    // beside the shipyard's first j, 26.
    for (Square shift : SHIP_SHIFTS)
        for (Square square : block({BERTH.i - shift.i, BERTH.j - shift.j}, 4, 2)) {
            // The berth's own square is covered by the ship placed there as a landmark, which must
            // not count as an obstacle.
            const bool taken = cell(square).covered && indexOf(square) != indexOf(BERTH);
            require(cell(square).ground == Ground::Water && !taken, "the biggest ship has no open water");
        }
}

} // namespace art
