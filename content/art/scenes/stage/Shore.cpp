/*
 * Paints shore scenery, distant ships and birds, and the growth under water. Most shapes rise from
 * a foot point or follow a curve, with proportions taken from one given size. Small random changes
 * in place, length and tone make neighbours differ, so adding a random call shifts the look of
 * whatever is drawn after it from the same seed. The finer corals share branch(), and reefClump()
 * and coralBed() build their groups out of the single growths, from back to front.
 */
#include "scenes/stage/Shore.h"

#include "scenes/stage/Stage.h"

namespace art::scenes {
namespace {

// Grows a forked stem by calling itself and sorts the pieces by the forks still to come, so that
// the caller can draw thick and thin parts apart. The levels need at least forks + 1 entries. With
// 3 forks, one trunk goes to level 3, two pieces to level 2, four to level 1 and eight twigs to
// level 0.
void branch(Point from, double angle, double length, int forks, std::vector<Path>& levels) {
    const Point to = from + polar(length, angle);
    levels[forks] += curve({from, lerp(from, to, .5) + polar(jit(length * .14), angle + 90), to});
    if (forks > 0)
        for (const double side : {-1, 1})
            branch(to, lerp(angle + side * rnd(22, 48), -90, .15), length * rnd(.6, .9), forks - 1, levels);
}

Colour bright() {
    return pick<Colour>({"#ff7080", "#ff9850", "#e078d8", "#f8c848", "#70e0b0"});
}

} // namespace

void drift(double x, double y, double width, Colour c) {
    const double w = width / 2, h = 4 + width * .07;
    // The T mirrors the left control point, so the right half carries on without a kink. The crest
    // serves both as the upper edge of the fill and as the fine line on it.
    const Path crest = path("M{} {}Q{} {} {} {}T{} {}", x - w, y + 2, x - w * .5, y - h * 1.3, x, y - h, x + w, y + 2);
    // The fill fades to nothing at its lower edge, so the heap melts into the ground.
    fill(crest + path("Q{} {} {} {}Z", x, y + h * 1.6, x - w, y + 2), linear({{0, tone(c, .35)}, {.65, c}, {1, c, 0}}));
    line(crest, tone(c, -.4), .8, .5);
}

void ripples(double x, double y, double width, Colour c) {
    // Each ring is the long arc of an ellipse, drawn round the near side. Its ends lie 1.9 radii
    // apart, which leaves a small opening at the back. Outer rings are thinner and fainter: from
    // 1.7 wide at .75 opacity to about 1.1 at .4.
    for (const double k : {.5, .66, .85})
        dashed(path("M{} {}a{} {} 0 1 0 {} 0", x - width * k * .95, y - 3, width * k, width * k * .17, width * k * 1.9),
               c, 2.6 - k * 1.8, "30 6 12 5", 1.25 - k);
}

void duneGrass(double x, double y, double height, Colour c) {
    for (int blade = 0; blade < 13; ++blade) {
        const double lean = jit(.75);
        // Later blades stand in front and are lighter: the shift rises from -.35 to .13, give or
        // take .15.
        const Colour green = tone(c, jit(.15) + blade * .04 - .35);
        // Leaning costs height: at the full lean of .75 a blade reaches .7 of what an upright one
        // would.
        fill(lens({x + lean * 9, y}, {x + lean * height, y - height * rnd(.6, 1) * (1 - abs(lean) * .4)},
                  2 + height * .04, -lean * height * .3),
             green, 1, tone(green, -.5), .5);
    }
}

void farBirds(Box area, int count, Colour c) {
    for (int bird = 0; bird < count; ++bird)
        WITH(at(rnd(area.x, area.right()), rnd(area.y, area.bottom()), rnd(.4, .8), jit(20)))
            line("M-10 -3Q-4 -7 0 0Q4 -7 10 -3", c, 1.8, .8);
}

void farShip(Colour hull, Colour sails) {
    line("M-84 -34L-36 -104L2 -128L40 -96L68 -30M2 -128L-20 -20M2 -128L24 -20", hull, .6);
    // The pairs are not places here: they hold a mast's x and its height, and below, a sail's
    // share of that height and half its width.
    for (const auto& [x, h] : Points{{-36, 104}, {2, 128}, {40, 96}}) {
        line(path("M{} -14V{}", x, -h), hull, 2);
        for (const auto& [top, half] : Points{{.9, 11}, {.6, 17}})
            fill(path("M{} {}h{}q-5 {} 2 {}q{} -6 {} 0q-8 {} -2 {}z", x - half, -h * top, half * 2, h * .15, h * .29,
                      -half, -half * 2, -h * .15, -h * .29),
                 linear({sails, tone(sails, -.25)}, {1, .4}), 1, tone(sails, -.45), .5);
    }
    // The hull follows the masts, which start at -14, inside it, so their feet are hidden.
    fill("M-88 -36L-56 -20H36V-30H70Q68 -10 58 0H-44Q-58 -8 -62 -20Z", hull);
    dashed("M-48 -12H60", sails, 3, "7 4", .6, BUTT);
    spot(4, 5, 66, 6, hull, .5);
}

void hangingWeed(const Points& edge, double length, Colour c) {
    // Strands stand 5 apart but start 6.5 wide, so they close up along the edge, while their
    // lengths, from a quarter to the whole, leave the lower end ragged.
    for (const Point p : spline(edge, 5)) {
        const double h = length * rnd(.25, 1);
        const Colour green = tone(c, jit(.25));
        fill(taper(spline({p, p + Point{jit(4), h * .5}, p + Point{jit(5), h}}, 5), 6.5, 1.4), green, 1,
             tone(green, -.6), .6);
    }
}

void branchCoral(double x, double y, double height, Colour c) {
    std::vector<Path> levels(4);
    for (const double angle : {-125, -88, -55})
        branch({x, y}, angle + jit(8), height * .34, angle == -88 ? 3 : 2, levels);
    // The lower parts are thicker and darker and go first, so that the twigs cover the joints.
    tube(levels[3] + levels[2], tone(c, -.15), 2 + height * .07, .8);
    tube(levels[1] + levels[0], c, 2 + height * .05, .8);
}

void anemone(double x, double y, double r, Colour c) {
    form(ell(x, y - r * .35, r * .5, r * .38), tone(c, -.4), 2, .7);
    // The outer ring comes first. The inner one is shorter and lighter, and its step of 17 / .65,
    // about 26 degrees, gives it fewer tentacles.
    for (const double reach : {1., .65})
        for (const double angle : range(-190, 15, 17 / reach)) {
            const Point root{x + std::cos(radians(angle)) * r * .3, y - r * .5},
                tip = root + polar(r * reach, angle + jit(7));
            fill(lens(root, tip, r * .24, jit(r * .3)), tone(c, .6 - reach * .6), 1, tone(c, -.5), .5);
            fill(ell(tip, r * .07), tone(c, .8));
        }
}

void tubeSponge(double x, double y, double height, Colour c) {
    // Pairs of lean and share of the height. A tube is drawn 60 high and scaled to its share, so
    // at a height of 100 they are 100, 78, 62 and 45 tall, with the shorter ones in front.
    for (const auto& [lean, share] : Points{{-6, 1}, {16, .78}, {-26, .62}, {5, .45}})
        WITH(at(x + lean * height * .006, y, height * share / 60, lean)) {
            WITH(formed("M-5 0Q-11 -30 -9 -60H9Q11 -30 5 0Z", tone(c, jit(.1)), 4, .9))
                fill(dots(ring(0, -30, 4, 20, 7, .5), 1.1), tone(c, -.6), .6);
            fill(ell(0, -60, 8.5, 3.6), tone(c, -.85), 1, tone(c, .45), 2);
        }
}

void reefClump(double x, double y, double size, Colour stone) {
    spot(x, y + size * .1, size * 1.5, size * .35, SHADE, .55);
    // Weed, coral and sponge come before the rock, which hides their feet. Anemones, barnacles and
    // pebbles then lie on it and before it.
    seaweed(x + jit(size * .6), y - size * .2, size * 1.7, "#48a058", 6);
    branchCoral(x - size * .35, y - size * .35, size * 1.1, bright());
    tubeSponge(x + size * .5, y - size * .2, size * .9, bright());
    WITH(at(x, y))
        rock(size * .9, size * .55, false, stone);
    for (const Point p : Points{{-.15, -.3}, {.62, .14}, {-.7, .1}})
        anemone(x + p.x * size, y + p.y * size, size * rnd(.2, .32), bright());
    barnacles({x - size * .5, y - size * .2, size, size * .4}, size / 5, 2 + size * .025);
    pebbles({x - size * 1.2, y + size * .2, size * 2.4, size * .25}, 9, stone, size * .08);
}

void seaFan(double x, double y, double height, Colour c, double lean) {
    // Four forks need five levels.
    std::vector<Path> levels(5);
    for (const double angle : {-132, -104, -76, -48})
        branch({x, y}, angle + lean, height * .3, 4, levels);
    // The three finest levels are drawn as plain lines, dark and then light, with the dark one .6
    // wider on each side. The thicker stems follow as tubes over their joints.
    line(levels[0] + levels[1] + levels[2], tone(c, -.6), 2.2 + height * .012);
    line(levels[0] + levels[1] + levels[2], tone(c, .2), 1 + height * .012);
    tube(levels[3] + levels[4], c, 1.4 + height * .02, .6);
}

void brainCoral(double x, double y, double r, Colour c) {
    WITH(at(x, y, r / 30), formed("M-30 0Q-34 -34 0 -36Q34 -34 30 0Q0 8 -30 0Z", c, 7, 24 / r))
        for (const double reach : {8, 15, 22, 29, 36}) {
            Points groove;
            // Dividing by the reach keeps the points about 4.5 units apart on any ring: 32.5
            // degrees at 8, about 7 at 36. Points fall in turn 2.6 inside and outside the ring,
            // which makes the groove wind.
            for (const double angle : range(-190, 14, 260 / reach))
                groove.push_back(polar(reach + (groove.size() % 2 ? 2.6 : -2.6), angle + jit(3)));
            line(curve(groove), tone(c, -.55), 1.6, .7);
        }
}

void kelp(double x, double y, double height, Colour c) {
    const double phase = rnd(0, 6), blade = 20 + height * .09;
    Points stem;
    for (const double t : steps(height / 15))
        stem.push_back({x + std::sin(phase + t * 5) * t * height * .07, y - t * height});
    line(curve(stem), tone(c, -.5), 3);
    double side = 1;
    for (const Point p : stem) {
        // The side flips at each point, so leaves alternate, and those on one side are darker.
        side = -side;
        const Colour green = tone(c, jit(.22) + side * -.12);
        fill(lens(p, p + polar(blade * rnd(.8, 1.2), -90 + side * rnd(24, 52)), blade * .27, side * 6), green, 1,
             tone(green, -.6), .7);
    }
}

void coralBed(const Points& through, double height) {
    const Points roots = spline(through, height * .5);
    for (const Point p : roots) {
        const double h = height * rnd(.65, 1);
        spot(p, height * .6, height * .16, SHADE, .45);
        seaweed(p.x + jit(h * .3), p.y, h, "#48a058", 3);
        if (chance(.3))
            seaFan(p.x, p.y, h, bright(), jit(18));
        else
            pick({branchCoral, branchCoral, tubeSponge})(p.x, p.y, h * .85, bright());
    }
    // A second pass along the same roots sets low growths a little further down, in front of the
    // feet of the tall ones.
    for (const Point p : roots)
        pick({brainCoral, anemone})(p.x + jit(height * .2), p.y + height * .1, height * rnd(.17, .27), bright());
}

void wrack(double x, double y, double width) {
    spot(x, y, width * .6, width * .12, SHADE, .4);
    for (int strand = 0; strand < width / 3; ++strand) {
        const Point p{x + jit(width * .36), y + jit(2 + width * .05)};
        const Point tip = p + Point{pick({-1, 1}) * rnd(12, 24), jit(8)};
        const Colour c = tone(pick<Colour>({"#689038", "#88a038", "#a08038", "#488848"}), jit(.15));
        fill(lens(p, tip, 5, jit(7)), c, 1, tone(c, -.6), .6);
        if (chance(.3))
            ball(tip, 2.2, c, .5);
    }
}

void bubble(Point centre, double r) {
    // Nearly clear up to half the radius and brighter towards the rim, as a thin shell looks.
    fill(ell(centre, r), radial({{.5, WHITE, .04}, {1, "#d8ffff", .45}}));
    line(ell(centre, r), "#e0ffff", .8, .7);
    fill(ell(centre - Point{r, r} * .38, r * .22), WHITE, .9);
}

void bubbles(Point from, double height) {
    // Bubbles swell as they rise: a radius of 1.5 to 3 at the foot grows by 3 at the top.
    for (const double t : steps(7))
        bubble(from + Point{std::sin(t * 8) * 8 + jit(5), -t * height}, rnd(1.5, 3) + t * 3);
}

void shoal(Box area, int count, Colour c, double size) {
    for (int i = 0; i < count; ++i)
        WITH(at(area.centre() + Point{jit(area.w / 2), jit(area.h / 2)}, size * rnd(.7, 1.2) / 20, jit(12)))
            fill("M-10 0Q-2 -7 7 -1L12 -5V5L7 1Q-2 7 -10 0Z", c, .8);
}

} // namespace art::scenes
