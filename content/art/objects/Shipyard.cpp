// The shipyard through its seven levels, and the signpost at its gate where the avatar works on it. The beach runs
// under its upper left; the ship lies behind the pier, and is drawn over anything tall that stands there.

#include "objects/parts/Hull.h"

namespace art::town {
namespace {

// Sets both the loop that lists the levels and the size of the signpost's colour table, so raising
// it also calls for a new colour there.
constexpr int LEVELS = 7;
// Height of the walking surface above the water, shared by the pier, wharf, quay and mole, and the
// base for what stands on them.
constexpr double DECK = 14;
constexpr Plan WHARF{-128, -70, 24, 14};
// Fills the gap between the pier, which ends at y = -140, and the wharf, which begins at -70. Move
// one of these edges and the others must follow.
constexpr Plan GANGWAY{-116, -140, -76, -70};
constexpr Plan QUAY{-20, 14, 120, 166};
// Shares the edge x = 120 with QUAY, so the two join without a gap.
constexpr Plan MOLE{120, 14, 168, 76};
constexpr Plan WORKSHOP{-152, 112, -84, 176};

bool overWater(Vec p) {
    // The waterline slants across the ground: it is at x = -50 where y = 43, and at about -14
    // where y = 166. Height plays no part.
    return p.x > -50 + (p.y - 43) * .29;
}

// Everything follows from the level: 1 is the ruin, 2 to 4 are timber, and from 5 on stone takes
// over. The object holds nothing else, and drawing does not change it, though random details may
// differ between drawings.
class Shipyard {
public:
    explicit Shipyard(int level) : _level(level) {}

    void draw() const {
        // The ripples of all stagings come first, so that foam from one never lies over the timber
        // or stone of another.
        for (Plan plan : stagings())
            ripples(plan);
        standing([this] {
            pierAndSlip();
            wharf();
            workshop();
            if (_level >= 4)
                quay();
        });
    }

private:
    bool ruined() const { return _level == 1; }
    bool masonry() const { return _level >= 5; }
    // Only the seaward end grows, to 60, 108 and then 150, so the shore end keeps meeting the
    // gangway.
    Plan pier() const { return {-116, -176, _level < 3 ? 60. : _level < 5 ? 108. : 150., -140}; }

    // The workshop, its dormer and the warehouse share this, so their roofs change together:
    // thatch at level 2, green at 3 and 4, red at 5 and blue from 6.
    RoofStyle roof() const {
        if (_level <= 2)
            return {thatch(ruined() ? "#b8a468" : STRAW)};
        return _level <= 4   ? RoofStyle{shingles(ROOF_GREEN)}
               : _level == 5 ? RoofStyle{shingles(ROOF_RED)}
                             : RoofStyle{pantiles(ROOF_BLUE), _level == 7 ? GOLD : BONE};
    }

    // Must match what pierAndSlip, wharf and quay really build. A plan added here too early would
    // leave foam with nothing standing in it.
    std::vector<Plan> stagings() const {
        std::vector<Plan> all{pier(), GANGWAY, WHARF};
        if (_level >= 4)
            all.push_back(QUAY);
        if (_level >= 6)
            all.push_back(MOLE);
        return all;
    }

    static Vecs piles(Vec a, Vec b) {
        Vecs all;
        // About one pile for 36 units, but at least one interval, since a shorter span would
        // otherwise round down to 0 steps. The wharf's 152 gives 4.
        for (double t : steps(max(1, static_cast<int>(length(b - a) / 36))))
            all.push_back(between(a, b, t));
        return all;
    }

    // Covers the two sides that face the viewer, which meet at corner 2. The far row is separate
    // because staging draws it before the boards.
    static Vecs frontPiles(Plan plan) {
        const Vecs c = plan.corners();
        Vecs all = piles(c[1], c[2]);
        std::ranges::copy(piles(c[3], c[2]), std::back_inserter(all));
        return all;
    }

    // At level 5 the test on y0 picks the wharf and quay, at -70 and 14, and leaves the pier and
    // gangway in timber. From level 6 they turn to stone too.
    bool ofStone(Plan plan) const { return masonry() && (plan.y0 >= WHARF.y0 || _level >= 6); }

    void ripples(Plan plan) const {
        const Vecs c = plan.grown(2).corners();
        if (ofStone(plan))
            for (int from : {1, 3})
                for (double t : steps(static_cast<int>(length(c[2] - c[from]) / 5)))
                    if (const Vec p = between(c[from], c[2], t); overWater(p))
                        fill(ell(project(p), rnd(4, 8), 3), WHITE, .85);
        for (Vec pile : frontPiles(plan))
            if (overWater(pile))
                line(disc(pile, 6.5), WHITE, 1.6, .8);
    }

    // Stone needs just a slab and its two visible sides. Timber is built from back to front: far
    // posts, joists, boards, and last the near piles that stand before them.
    void staging(Plan plan) const {
        if (ofStone(plan)) {
            const Walls sides =
                slab(plan, 0, DECK, stones("#b0a89c", 7), stones(_level == 7 ? "#f0e4cc" : "#dcd0b8", 15));
            for (const Patch& side : {sides.left, sides.right}) {
                fill(side.cell(0, 0, 1, .3), "#2a6a58", .3);
                tube(side.row(1), "#e8e0d0", 2.6, .5);
            }
            return;
        }
        const Colour wood = ruined() ? "#b49c78" : "#b47c48";
        for (Vec pile : piles({plan.x0, plan.y0, 0}, {plan.x1, plan.y0, 0}))
            post(pile.x, pile.y, DECK + 7, 6.5, tone(wood, -.45));
        for (double y : {plan.y0 + 4, plan.centre().y, plan.y1 - 3})
            beam({plan.x0, y, DECK - 4}, {plan.x1, y, DECK - 4}, 4.5, tone(wood, -.5));
        // Boards are 7.6 wide and laid 8 apart, which leaves a narrow gap between them.
        for (double x : range(plan.x0, plan.x1, 8)) {
            // Decay in the ruin grows towards the sea: .04 at the shore end, .5 at x = 4, and .8
            // from x = 40.
            const double decay = ruined() ? clamp((x + 56) / 120, .04, .8) : 0;
            // At x = 4 a board is missing with a chance of .375 and broken with .65. From x = 40
            // the second value is 1.04, so any board still there is broken.
            const bool gone = chance(decay * .75), broken = chance(decay * 1.3), patched = _level == 2 && chance(.3);
            // A broken board keeps its far end and stops between .35 and .8 of the way across.
            const double end = broken ? lerp(plan.y0, plan.y1, rnd(.35, .8)) : plan.y1 + jit(1.5);
            // Level 2 mixes fresh pine with weathered boards, about three in ten being new.
            const Colour c = tone(_level == 2 && !patched ? "#b09470" : patched ? PINE : wood, jit(.08));
            if (!gone)
                slab({x, plan.y0 + jit(1.5), x + 7.6, end}, DECK - 2.5, DECK, painted(c), boards(c, 8));
        }
        for (Vec pile : frontPiles(plan)) {
            const Vec top = pile + Vec{ruined() ? jit(4) : 0, 0, DECK + (ruined() ? rnd(-4, 8) : 6)};
            beam(pile, top, 7, tone(wood, -.4));
            fill(ell(project(top + up(1.5)), 3.2, 1.9), tone(wood, .3));
        }
    }

    void pierAndSlip() const {
        staging(pier());
        // The cask and lamp are placed from this end, so they move out as the pier grows.
        const double end = pier().x1;
        if (!ruined()) {
            prop(props::coil, {-96, -156, DECK}, .2);
            cask({end - 30, -150, DECK}, .85);
        }
        if (_level >= 3)
            lampPost({end - 8, -146, DECK});
        staging(GANGWAY);

        // The slip runs down into the water between pier and wharf.
        const Patch slip = quad({-76, -86, DECK}, {70, -86, -1}, {70, -124, -1}, {-76, -124, DECK});
        // The slip falls from the deck to just below the water. The ruin keeps about six in ten of
        // its cross timbers and sets them askew.
        for (double u : range(.03, 1, .085))
            if (!ruined() || chance(.6))
                tube(slip.trace({u, -.1}, {u + (ruined() ? jit(.04) : 0), 1.1}), ruined() ? "#94805c" : "#6a4a38", 3.6,
                     .5);
        // Two rails at .2 and .8 of the width; in the ruin the second breaks off at .55 of the
        // length.
        tube(slip.row(.2) + slip.trace({0, .8}, {ruined() ? .55 : 1, .8}), ruined() ? "#b49c78" : "#8a6444", 3.6, .6);
        // The boat on the slip shows the yard's progress: bare frames at level 3, partly planked
        // at 4, and a finished rowboat from 5. Below 3 the slip is empty.
        WITH(placed({-18, -105, DECK + 3}))
            if (_level == 3 || _level == 4)
                boatFrame({84, 16, 17}, _level == 3 ? 0 : .8);
            else if (_level >= 5)
                rowboat({88, 17, 16}, _level == 5 ? RED : _level == 6 ? TEAL : "#2a58b0");
    }

    void wharf() const {
        staging(WHARF);
        // A ramp from the beach at height 0 up to the wharf's edge at x = -128.
        boards(ruined() ? "#b49c78" : PINE, 7)(quad({-152, 4, 0}, {-128, 4, DECK}, {-128, -52, DECK}, {-152, -52, 0}));
        if (ruined()) {
            beam({4, -56, DECK}, {8, -60, 62}, 5.5, "#94805c");
            beam({8, -60, 60}, {-30, -40, DECK + 2}, 4.4, "#b49c78");
            stay({8, -60, 60}, {14, -62, 30});
            prop(gull, {0, -70, 92}, .55);
            lyingCask({-84, -6, DECK + 6}, {8, 0, 0}, 6.5);
            prop([] { put(props::anchor, 0, 0, 1, 24); }, {-96, 52, 0}, .36);
            return;
        }
        // The stack grows with the level, from 3 at level 2 to 8 at level 7.
        plankStack({-104, -64, -62, -52}, _level + 1, DECK);
        if (_level >= 3)
            crane({10, -26, DECK}, 62 + _level * 3, {36, -8, 0}, [](Vec hook) {
                lyingCask(hook - up(6), {8, 0, 0}, 6);
            });
        else
            crate({6, -54, DECK});
        tub({-40, -54, DECK}, 7, 9, PITCH);
        cask({-66, 4, DECK});
        prop(props::coil, {-44, 4, DECK}, .2);
        if (_level >= 4) {
            crate({-22, -22, DECK});
            sack({-20, -4, DECK});
            lampPost({-122, 10, DECK});
        }
        logPile({-132, 58, 0}, {52, 0, 0}, 5.5);
    }

    void workshop() const {
        if (ruined())
            return ruinedShed();
        // The walls and the gable both use this height; they must agree, or the roof would float
        // or sink.
        const double eaves = _level >= 5 ? 58 : 46;
        const Walls walls = storey(WORKSHOP, 0, eaves,
                                   masonry()     ? stones(_level == 7 ? SANDSTONE : "#cdbba4")
                                   : _level == 2 ? boards(DRIFTWOOD)
                                                 : planks("#cf8c48"),
                                   1.5);
        masonry() ? quoins(walls, MARBLE) : cornerPosts(walls);
        archway(walls.right, .5, 1.15, masonry() ? MARBLE : PINE);
        windows(walls.left, 2, .45, _level >= 3 ? RED : NONE, .85);
        const Gable top = gable(WORKSHOP.grown(1.5), eaves, 44, ALONG_X, roof(), boards(PINE));
        mount(top.end, .5, .28, .24, props::helm);
        if (_level >= 3)
            chimney(top.slope, .25, .78, 20);
        if (_level >= 5)
            dormer(top.slope, .62, .3, roof());
        cask({-72, 180, 0});
        table({-72, 104, -58, 134});
        litter({-62, 144, 0}, 12, PINE, 18);
    }

    // Drawn from the back: two far walls, fallen beams and what lies inside, then the broken front
    // and the remaining thatch over them.
    static void ruinedShed() {
        const Vecs c = WORKSHOP.corners();
        const Colour grey = "#b49c78";
        boards(grey)(wall(c[0], c[1], 40));
        boards(grey)(wall(c[3], c[0], 44));
        beam(c[1], c[1] + up(46), 5, grey);
        beam(c[0] + up(44), {-150, 144, 74}, 4.5, grey);
        beam({-152, 144, 74}, {-92, 150, 22}, 5, grey);
        crate({-104, 128, 0}, 7, grey);
        shrub({-92, 148, 0}, NONE, 13);
        // The front wall stops at .6 of its width, near x = -111, so the inside stays open to
        // view.
        const Patch front = wall(c[3], between(c[3], c[2], .6), 36);
        boards(grey)(front);
        ivy(front, .3, 34);
        // The thatch hangs from the ridge beam, whose ends are near heights 74 and 48, so moving
        // that beam means moving these corners.
        thatch("#b8a468", 3)(quad({-158, 182, 40}, {-112, 184, 24}, {-116, 146, 48}, {-156, 144, 74}));
        beam(c[2], c[2] + Vec{5, 2, 30}, 5, grey);
        for (double y : {122, 136})
            beam({-74, y, 1}, {-50, y + jit(12), 1}, 4, grey);
        prop([] { fern(); }, {-122, 190, 0}, .7);
    }

    void quay() const {
        staging(QUAY);
        crate({52, 28, DECK}, 8);
        crate({70, 28, DECK}, 7, WOOD);
        crate({54, 28, DECK + 15}, 6);
        prop(props::anchor, {102, 34, DECK}, .32);
        plankStack({-12, 44, 2, 92}, 4, DECK);
        // The same level as in stagings, which lays the foam for the mole.
        if (_level >= 6) {
            staging(MOLE);
            lighthouse({144, 42, DECK});
        }
        // The warehouse uses its own coordinates; this shift puts its plan at 28 to 106 by 68 to
        // 138, inside the quay.
        WITH(placed({32, 38, 0}))
            warehouse();
        cask({-6, 138, DECK});
        cask({8, 152, DECK});
        sack({-8, 156, DECK});
        if (_level >= 6) {
            gun({98, 152, DECK}, 90, .9, _level == 7 ? BRONZE : IRON);
            shot({36, 154, DECK});
        }
        if (_level == 7)
            bunting({112, 68, 88}, {136, 50, 104});
    }

    void warehouse() const {
        const Plan plan{-4, 30, 74, 100};
        // In stone the height is a ground storey of 42 and an upper one of 36; in timber a single
        // storey of 48. The upper walls below must end here for the gable to fit.
        const double eaves = DECK + (masonry() ? 78 : 48);
        const Walls low = storey(plan, DECK, DECK + (masonry() ? 42 : 48),
                                 masonry() ? stones(_level == 7 ? SANDSTONE : "#cdbba4") : boards("#c8563a"));
        door(low.left, .5, masonry() ? RED : PINE, 1.05, masonry() ? MARBLE : BONE);
        windows(low.right, 2, .48);
        if (masonry()) {
            const Walls high =
                storey(plan.grown(2), DECK + 42, eaves, _level == 7 ? plaster(MARBLE) : halfTimbered(), 2);
            windows(high.left, 3, .45, NONE, .75);
            windows(high.right, 2, .45, BLUE, .75);
        } else {
            cornerPosts(low, BONE);
        }
        if (_level >= 6)
            for (double u : {.16, .84})
                banner(low.left, u, .85, _level == 7 ? PLUM : RED);
        const Gable top = gable(plan.grown(masonry() ? 4 : 0), eaves, 46, ALONG_Y, roof(),
                                _level == 7 ? plaster(MARBLE) : boards(PINE));
        _level >= 6 ? clockFace(top.end, .5, .3, .85) : mount(top.end, .5, .08, .26, props::anchor);
        if (_level == 7) {
            // x = 35 is the middle of the plan, so the turret rises through the ridge. It starts
            // at eaves + 34 and is 24 high, hence the dome at eaves + 58.
            windows(turret({35, 58, eaves + 34}, 24, 12, plaster(MARBLE)), 2, .55, NONE, .55);
            flag(dome({35, 58, eaves + 58}, 14, GOLD), 20, PLUM);
        } else if (masonry()) {
            flag({35, 40, eaves + 42}, 28);
        }
    }

    void lighthouse(Vec base) const {
        const double height = _level == 7 ? 108 : 88;
        const Patch side = drum(base, height, 19, 12);
        // Five equal bands counted from the bottom; the even ones are marble, so the tower starts
        // and ends in white with two coloured bands between.
        for (double band : range(0, 5))
            plaster(static_cast<int>(band) % 2 ? (_level == 7 ? ROOF_BLUE : RED)
                                               : MARBLE)(side.part(0, band / 5, 1, (band + 1) / 5));
        door(side, .3, TEAL, .62);
        window(side, .5, .7, NONE, .55);
        // The lamp room, its roof and the glow are all placed from this point, so a change of
        // height carries them along.
        const Vec gallery = base + up(height);
        painted(IRON)(drum(gallery - up(4), 4, 12, 16));
        fill(disc(gallery, 16), STONE, 1, IRON, 1);
        const Patch glass = drum(gallery, 18, 9);
        fill(glass.cell(), linear({"#fff8c0", "#ffc84a"}, {1, 0}));
        line(glass.column(0) + glass.column(.38) + glass.column(.62) + glass.column(1), IRON, 1.2);
        finial(dome(gallery + up(18), 10.5, _level == 7 ? GOLD : RED), .7);
        afterwards(gallery + up(6), [] { spot(0, 0, 30, 26, "#fff0a0", .5); });
    }

    // Expected to be from 1 to LEVELS. It is not checked here.
    int _level;
};

// level must be from 1 to 7, as level - 1 indexes the colour table.
void signpost(int level) {
    const Colour wood = level == 1 ? "#b49c78" : level < 7 ? WOOD : MARBLE;
    const Colour boardColours[LEVELS] = {"#a09478", PINE, TEAL, ROOF_GREEN, RED, ROOF_BLUE, PLUM};
    const double height = 58 + level * 2;
    // At level 1 the post leans by a fifth of its height, so its top at 60 is shifted 12 along x,
    // and the sign leans with it.
    WITH(placed({-6, -34, 0}), warped([=](Vec p) { return Vec{p.x + (level == 1 ? p.z * .2 : 0), p.y, p.z}; })) {
        if (level >= 5)
            slab(about(0, 0, 7), 0, 10, stones(level == 7 ? SANDSTONE : STONE, 5));
        // From level 5 the post stands on the stone base, which is 10 high.
        beam(up(level >= 5 ? 10 : 0), up(height), 5, wood);
        shopSign(up(height - 5), boardColours[level - 1], props::anchor);
        if (level >= 3) {
            beam(up(height - 10), {0, -13, height - 10}, 2.6, wood);
            prop(props::bell, {0, -11, height - 26}, .18);
        }
        if (level >= 4)
            prop(level == 7 ? props::crown : props::lantern, up(height), level == 7 ? .22 : .17);
        // Up to level 4 a rock holds the foot, where the stone base stands later.
        if (level < 5)
            prop([] { rock(16, 14); }, {3, 3, 0}, .5);
    }
}

LIBRARY("objects") {
    // Each level is listed twice, as the yard and as its signpost. The lambdas copy level, because
    // the loop goes on changing it.
    for (int level = 1; level <= LEVELS; ++level) {
        listPlain(lib, "sp_" + to_string(level) + "_7x8", [=] { Shipyard(level).draw(); });
        listBuilt(lib, "bsp_" + to_string(level), BARE, [=] { signpost(level); });
    }
}

} // namespace
} // namespace art::town
