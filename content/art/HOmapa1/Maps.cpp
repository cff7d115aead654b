// The pictures of the six adventure islands and of Gambler's Reef. Each scene has a landmark just above its icon; the
// right third of a picture lies under the panels.

#include "HOmapa1/IconPlaces.h"
#include "HOmapa1/Scenery.h"
#include "kit/Nature.h"
#include "kit/Props.h"

namespace art::scenery {
namespace {

constexpr Box SCREEN{0, 0, 1280, 752};
// The width and height of one scene icon; iconPlaces gives top-left corners, so centres and feet
// are worked out from this.
constexpr Point ICON{125, 112};

/// One map in the making.
struct Map : Crowd {
    // Derives everything from the icons' top-left corners. An icon at (691, 528) gives a stop at
    // its centre, (753.5, 584), and a foot 10 above its top edge, (753.5, 518). The reserved box
    // is 157 by 182 from (675, 472): 16 spare on either side, 56 above for the landmark and 14
    // below.
    explicit Map(const Points& icons) {
        for (const Point icon : icons) {
            stops.push_back(icon + ICON * .5);
            feet.push_back(icon + Point{ICON.x / 2, -10});
            reserve(Box{icon.x - 16, icon.y - 56, ICON.x + 32, ICON.y + 70});
        }
    }

    // Pairs drawings with feet by index, so a list must follow the order of the scenes and may not
    // be longer than the number of icons.
    void landmarks(const std::vector<Draw>& drawings) {
        for (std::size_t i = 0; i < drawings.size(); ++i)
            add(feet[i], drawings[i], 66);
    }

    /// The way from scene to scene, wandering a little between them.
    Points route(int from, int to) const {
        // Both ends are included, with one extra point per leg: route(1, 4) returns stops 1 to 4
        // and three middles, seven points. Equal ends give just that one stop.
        Points way{stops[from]};
        for (int i = from; i < to; ++i) {
            const Point middle = lerp(stops[i], stops[i + 1], .5);
            // The middle is pushed 22 sideways, at right angles to the leg. The side depends on
            // the leg's own index, not on where the route starts, so a paved part such as route(1,
            // 4) bends exactly as the dotted line over the whole route does.
            way.push_back(middle + polar(i % 2 ? 22 : -22, bearing(stops[i], stops[i + 1]) + 90));
            way.push_back(stops[i + 1]);
        }
        return way;
    }

    // Paints at once, unlike things passed to add, which wait for draw. So a path must come after
    // the ground it lies on, and before the scatter calls that should find its course reserved.
    void pave(const Points& way, double width = 15, Colour c = "#ecc880") {
        footpath(way, width, c);
        reserve(way);
    }

    /// Draws whatever stands on the ground, and the dotted line that orders the scenes, except behind the landmarks.
    void finish() {
        draw();
        for (const Point p : spline(route(0, static_cast<int>(stops.size()) - 1), 17)) {
            const auto hides = [p](Point foot) {
                // The area a landmark is taken to cover: 62 to each side of its foot, 112 above
                // and 8 below. For the foot (753.5, 518) that is x 691.5 to 815.5 and y 406 to
                // 526. The dots are painted after the landmarks, so leaving out those inside is
                // what makes the line seem to pass behind.
                return Box{foot.x - 62, foot.y - 112, 124, 120}.meets({p.x, p.y, 1, 1});
            };
            if (std::ranges::none_of(feet, hides))
                fill(ell(p, 3.6), BONE, 1, OAK, 1.2);
        }
    }

    /// The icons' centres, and where their landmarks stand.
    Points stops, feet;
};

std::vector<Draw> palms() {
    return {model("t_1", .4), model("t_2", .4), model("t_1", -.34), model("t_3", .38), model("t_9", .36)};
}

std::vector<Draw> undergrowth() {
    return {model("p_2", .34), model("p_3", .36), model("p_4", .36),
            model("p_9", .34), model("s_2", .3),  model("p_1", .36)};
}

std::vector<Draw> woods(std::initializer_list<Colour> greens) {
    std::vector<Draw> trees;
    // Each colour is copied into its lambda because the drawing runs after the loop variable is
    // gone. canopy varies the shade anew on each run, so trees sharing one entry still differ.
    for (const Colour green : greens)
        trees.emplace_back([green] { canopy(green); });
    return trees;
}

// Size and colour are copied, since the rock is drawn later. A random size passed in is therefore
// settled when the rock is added.
Draw seaRock(double size, Colour c = ROCK) {
    return [=] {
        foam(size * 1.25);
        rock(size, size * 1.25, false, c);
    };
}

// Painted at once, with random size and tilt; the maps call it after finish or draw so that the
// birds fly over the scenery.
void gulls(std::initializer_list<Point> places) {
    for (const Point place : places)
        put(gull, place.x, place.y, rnd(.5, .8), jit(14));
}

// Clear up to 60% of the radius, then darkening to an opacity of .42. It covers all that was
// painted before, so it is the last call of the maps that use it.
void vignette() {
    fill(rect(SCREEN), radial({{.6, "#082858", 0}, {1, "#082858", .42}}, {.45, .5}, .75));
}

// Shows the order the island maps share. Sea, sand, grass and paths are painted at once, each over
// the last; landmarks and single props are added next, then the scatter fills in around them.
// finish paints all that stands, and whatever is called after it lies on top.
void castawayCay() {
    Map map(iconPlaces(0));
    const Points coast = shoreline({{104, 300},
                                    {190, 196},
                                    {330, 170},
                                    {470, 176},
                                    {590, 150},
                                    {668, 214},
                                    {700, 310},
                                    {830, 372},
                                    {800, 450},
                                    {690, 500},
                                    {668, 620},
                                    {540, 690},
                                    {400, 672},
                                    {280, 716},
                                    {170, 640},
                                    {176, 520},
                                    {100, 430}});
    const Points spit = shoreline(ring(1010, 420, 90, 44, 8, .2));
    // The sea gets both outlines before any sand is laid. The main island is then built in steps,
    // with grass of its own shape, while islet does the small one in a single call.
    openSea(SCREEN, {coast, spit});
    sands(coast);
    islet(spit);
    const Points green = shoreline({{262, 290},
                                    {350, 236},
                                    {560, 252},
                                    {628, 300},
                                    {740, 386},
                                    {650, 460},
                                    {620, 596},
                                    {520, 640},
                                    {420, 590},
                                    {392, 480},
                                    {270, 440}});
    meadow(green);
    // Only the legs between scenes 1 and 4 are paved; finish still runs its dots through all six.
    map.pave(map.route(1, 4), 12);
    map.landmarks(
        {model("bp1_3x3", .42), model("sb4_1_2x2", .52), model("b5_1_3x3", .38), rockArch, lighthouse, sunkenShip});
    map.add(
        {414, 420}, [] { peak(44, 74); }, 40);
    map.add({128, 474}, [] { jetty(70); });
    map.add({104, 524}, model("sh_1_1x1", .4));
    map.add({196, 596}, model("b1_1", .36), 20);
    map.add({440, 660}, model("d_ms_8", .36), 16);
    map.add({338, 204}, model("shcsw11_1_1_1x1", .36), 24);
    map.add({770, 432}, model("d_ms_9", .36), 18);
    for (const Point p : {Point{860, 190}, {70, 170}, {690, 716}, {850, 120}})
        map.add(p, seaRock(rnd(14, 24)));
    // The palms keep 40 in from the coast, while the starfish and shells below need only 22, so
    // they can lie nearer the water.
    map.scatter(inland(coast, 40), 21, palms(), 32);
    map.scatter(inland(spit, 30), 18, palms());
    map.scatter(green, 9, undergrowth(), 60);
    map.scatter(inland(coast, 22), 12, {[] { put(props::starfish, 0, 0, .16); }, [] { put(props::shell, 0, 0, .2); }},
                16);
    map.finish();
    gulls({{640, 110}, {676, 128}, {150, 140}, {860, 480}});
    vignette();
}

void portTankard() {
    Map map(iconPlaces(1));
    const Points coast = shoreline({{60, 240},
                                    {40, 60},
                                    {200, -60},
                                    {700, -80},
                                    {1100, -40},
                                    {1060, 200},
                                    {930, 330},
                                    {920, 560},
                                    {830, 690},
                                    {690, 660},
                                    {620, 590},
                                    {470, 600},
                                    {380, 676},
                                    {210, 680},
                                    {110, 560},
                                    {120, 400}});
    openSea(SCREEN, {coast});
    sands(coast);
    const Points town = inland(coast, 36);
    meadow(town);
    // The three hand-laid streets all pass through or end at (540, 560), so that point is their
    // crossing; moving it means changing it in each list.
    for (const Points& street :
         {map.route(1, 5), Points{{290, 440}, {420, 470}, {540, 560}}, Points{{510, 350}, {600, 450}, {540, 560}},
          Points{{290, 590}, {420, 570}, {540, 560}, {660, 540}, {790, 590}}})
        map.pave(street, 20, "#d8ccb8");
    map.landmarks({model("sb7_2_2x2", .44), model("sb2_2_3x3", .42),
                   [] {
                       put(model("sb8_2_2x2", .4), 0, -26);
                       put(model("sb8_11", .5), -58, -8);
                       put(model("d_ms_5", .42), 4, 4);
                       put(model("sb8_11", -.5), 60, -6);
                   },
                   model("rt2_3x3", .42), model("sb6_1_2x2", .54), model("b2_2_2x2", .5)});
    map.add({456, 610}, [] { jetty(110); });
    map.add({660, 616}, [] { jetty(70); });
    map.add({724, 742}, model("sh_4_4x1", .34));
    map.add({340, 742}, model("sh_2_2x1", .36));
    map.add({66, 470}, model("sh_1_1x1", .36));
    map.add({366, 150}, model("sb1_3_2x2", .4), 44);
    // A hand-drawn area for the houses and street props. It leaves out the upper part of the
    // island, where trees alone are scattered.
    const Points streets =
        shoreline({{150, 250}, {300, 170}, {640, 140}, {880, 220}, {870, 560}, {700, 600}, {440, 560}, {170, 590}});
    map.scatter(streets, 33,
                {model("b4_1_2x2", .3), model("b2_2_2x2", .27), model("sb8_1_2x2", .3), model("sb1_2_2x2", .3),
                 model("sb9_2_2x2", .28), model("bp3_3x3", .23), model("b2_1_2x2", .28)},
                17);
    map.scatter(streets, 12, {model("d_ms_1", .34), model("d_ms_3", .34), model("p_3", .34), model("t_8", .3)}, 26);
    map.scatter(inland(coast, 56), 22, woods({LEAF, "#3f9a48", "#74b830"}), 110);
    map.finish();
    gulls({{96, 620}, {870, 704}, {640, 690}});
    vignette();
}

void emeraldTangle() {
    Map map(iconPlaces(2));
    const Points coast = shoreline({{40, 300},
                                    {20, 60},
                                    {240, -70},
                                    {800, -80},
                                    {1130, 0},
                                    {1100, 300},
                                    {980, 480},
                                    {900, 660},
                                    {700, 728},
                                    {480, 736},
                                    {300, 716},
                                    {150, 640},
                                    {90, 470}});
    openSea(SCREEN, {coast});
    sands(coast);
    const Points jungle = inland(coast, 34);
    meadow(jungle);
    // The darker tint starts 48 in from the coast and the grass 34 in, so a bright rim 14 wide is
    // left along the beach.
    fill(poly(inland(coast, 48)), JUNGLE, .42);
    const Points stream{{792, 470}, {690, 500}, {600, 452}, {470, 470}, {350, 452}, {302, 520}, {240, 590}, {186, 650}};
    river(stream, 24);
    spot(178, 662, 44, 36, "#4fe0d8", 1);
    put([] { foam(24); }, 178, 660);
    // Reserved before the scatter calls so that nothing is set in the water. The path is painted
    // after the river and so crosses over it.
    map.reserve(stream);
    map.pave(map.route(0, 5), 11, "#d4a562");
    map.landmarks({ropeBridge,
                   [] {
                       put(model("b1_2", .5), 34, -14);
                       put(model("b1_1", .62), -26, -6);
                       put(model("d_ms_1", .34), 66, 2);
                   },
                   model("s_15_5x4", .36), treeHouse,
                   [] {
                       model("s_4_3x3", .46)();
                       put(model("d_st_3", .5), -66, 0);
                       put(model("d_st_1", .5), 68, 0);
                   },
                   stepTemple});
    map.add(
        {590, 120}, [] { peak(62, 110, "#9aa890"); }, 54);
    map.add(
        {380, 110}, [] { peak(44, 80, "#9aa890"); }, 40);
    map.add({846, 716}, model("sh_2_2x1", .34));
    map.scatter(jungle, 26, {model("t_1", .42), model("t_3", .42), model("t_8", .4), model("t_9", .42)}, 26);
    map.scatter(jungle, 16, woods({JUNGLE, "#1f8a58", "#2f9a48", LEAF, "#1a8070"}), 250);
    map.scatter(jungle, 7, undergrowth(), 50);
    map.finish();
    // Painted after finish, so the mist veils the trees as well as the ground.
    for (const Point mist : {Point{500, 110}, {700, 400}, {140, 420}, {330, 170}})
        spot(mist, 130, 22, WHITE, .3);
    vignette();
}

void smugglersHollow() {
    Map map(iconPlaces(3));
    const Colour basalt = "#9a98b0";
    const Points coast = shoreline({{90, 280},
                                    {150, 140},
                                    {380, 96},
                                    {640, 110},
                                    {860, 130},
                                    {930, 300},
                                    {900, 440},
                                    {760, 440},
                                    {660, 480},
                                    {640, 600},
                                    {660, 690},
                                    {480, 712},
                                    {260, 700},
                                    {130, 620},
                                    {120, 440}});
    openSea(SCREEN, {coast});
    sands(coast);
    const Points lowland = inland(coast, 36);
    meadow(lowland);
    const Points upland = shoreline({{124, 270},
                                     {180, 150},
                                     {400, 112},
                                     {640, 126},
                                     {846, 146},
                                     {892, 290},
                                     {800, 368},
                                     {600, 372},
                                     {400, 386},
                                     {200, 372}});
    cliff(upland, 42, basalt);
    meadow(upland);
    // Keeps the cliff face clear. The front edge of the upland lies lowest at y = 386, and the
    // face drops 42 from there to 428, inside the box's 360 to 436; a change to the outline or the
    // drop has to be carried over here.
    map.reserve(Box{100, 360, 800, 76});
    map.pave(map.route(1, 2), 11, "#c8b090");
    map.pave(map.route(3, 5), 11, "#c8b090");
    map.landmarks({[] { put(model("sh_5_4x2", .26), 36, -6); }, model("sb5_2_2x2", .5), model("sb3_1_2x2", .56),
                   model("s_5_4x4", .42), crypt, model("s_3_5x5", .36)});
    map.add({650, 520}, [] {
        WITH(mirrored())
            jetty(50);
    });
    map.add({612, 544}, model("d_ms_1", .4), 14);
    map.add({404, 540}, model("d_ms_3", .42), 10);
    for (const Point p : {Point{356, 176}, {622, 178}})
        map.add(
            p, [=] { peak(46, 96, basalt, false); }, 42);
    for (const Point p : {Point{880, 560}, {64, 420}, {860, 690}, {80, 130}})
        map.add(p, seaRock(rnd(16, 28), basalt));
    map.scatter(lowland, 22, {model("s_11", .4), model("s_13", .44), model("s_14", .44)}, 26);
    map.scatter(lowland, 19, woods({"#2a8070", "#3a7a88", "#2f8a58"}), 54);
    map.scatter(lowland, 8, undergrowth(), 30);
    map.finish();

    // One light per scene, in scene order, since they are matched with the feet by index.
    const std::array<Colour, 6> lights{"#ffe0a0", "#ffe0a0", "#d8f8ff", "#f8e8ff", "#d0ffe0", "#ffe8b0"};
    // Multiplying by blue turns the whole picture to night. The pale spots are painted over the
    // blue within the same block, and multiplying by a colour near white changes little, so the
    // picture stays bright around each landmark. Spots painted before the wash would be lost under
    // it. Each light is centred 40 above the foot and laid down in two sizes, 170 and 110, so it
    // is strongest near the middle.
    WITH(blended("multiply")) {
        fill(rect(SCREEN), radial({"#98a8e8", "#7080d0", "#4450a0"}, {.4, .5}, .72));
        for (std::size_t i = 0; i < lights.size(); ++i)
            for (const double reach : {170, 110})
                spot(map.feet[i] - Point{0, 40}, reach, reach * .8, lights[i], .95);
    }
    // Screen can only lighten, so the lamp and the fireflies glow over the night wash; painted
    // before it they would be dimmed with the rest.
    WITH(blended("screen")) {
        spot(412, 506, 22, 22, "#ffd070", .8);
        for (int firefly = 0; firefly < 46; ++firefly) {
            const Point p{rnd(130, 880), rnd(130, 690)};
            spot(p, 7, 7, "#e0ff80", .6);
            fill(ell(p, 1.1), SUN);
        }
    }
}

void tallTales() {
    Map map(iconPlaces(4));
    const std::vector<Points> isles{
        shoreline({{250, 420}, {330, 340}, {470, 352}, {610, 326}, {700, 390}, {650, 452}, {430, 470}}),
        shoreline(ring(770, 250, 110, 62, 8, .15)), shoreline(ring(130, 130, 80, 40, 7, .2)),
        shoreline(ring(650, 706, 100, 36, 8, .2)), shoreline(ring(1020, 440, 130, 70, 8, .2))};
    openSea(SCREEN, isles);
    // Tints only the sea, because the islets are painted after it.
    WITH(blended("soft-light")) {
        fill(rect(SCREEN), linear({"#ff70d0", "#9070ff", "#40e0d0"}, {1, 1}), .75);
    }
    for (const Points& isle : isles)
        islet(isle);
    map.landmarks({kraken, [] { put([] { whale(true); }, -6, -8, .95); },
                   [] {
                       put(model("d_ms_9", .56), 52, -6);
                       put(model("d_st_4", .85), -14, -8);
                   },
                   [] {
                       WITH(glowing(9, "#a0ffd8"), tinted("#d8fff0", .55)) {
                           put(model("sh_5_4x2", .25), 34, -4);
                       }
                   },
                   [] {
                       // The ship is painted between two clouds, so the nearer one can cover its
                       // lower part.
                       put([] { cloud(160, 84, "#e0b8e8"); }, 0, -20);
                       put(model("sh_4_4x1", .27), 34, -18);
                       put([] { cloud(110, 56, "#e0b8e8"); }, -6, -4);
                   },
                   iceberg});
    map.add(
        {384, 424}, [] { put(openBook, 0, 0, .85); }, 50);
    // The inset is fixed while the isles differ in size: the one at (130, 130) has a half-height
    // of about 40, so an inset of 32 leaves only a thin strip for its trees.
    for (const Points& isle : isles) {
        map.scatter(inland(isle, 32), 17, woods({"#b070e0", "#f080b8", "#48c0a8", "#8a80e8"}));
        map.scatter(inland(isle, 30), 7, undergrowth(), 8);
    }
    map.add({110, 490}, [] { put(serpent, 0, 0, .7); });
    map.finish();
    // Stars and clouds come after finish, so they float over islands and trees alike.
    for (int star = 0; star < 40; ++star)
        sparkle(rnd(20, 900), rnd(70, 740), rnd(2, 7));
    for (const Point p : {Point{650, 96}, {330, 90}, {420, 736}, {880, 730}})
        put([] { cloud(130, 76, "#e0b8e8"); }, p.x, p.y);
    vignette();
}

void crownRock() {
    Map map(iconPlaces(5));
    const Colour granite = "#d0b8a0";
    const Points coast = shoreline({{90, 330},
                                    {130, 180},
                                    {380, 110},
                                    {640, 60},
                                    {900, 70},
                                    {980, 280},
                                    {940, 520},
                                    {850, 660},
                                    {640, 722},
                                    {420, 730},
                                    {220, 710},
                                    {130, 590}});
    openSea(SCREEN, {coast});
    sands(coast);
    const Points lowland = inland(coast, 36);
    meadow(lowland);
    const Points upland = shoreline({{124, 310},
                                     {170, 190},
                                     {390, 126},
                                     {640, 72},
                                     {880, 84},
                                     {930, 240},
                                     {850, 322},
                                     {660, 350},
                                     {500, 396},
                                     {340, 416},
                                     {190, 408}});
    cliff(upland, 46, granite);
    meadow(upland);
    // Two boxes, because the cliff's front edge climbs to the right. On the left the edge is at
    // most y = 416, and a drop of 46 makes 462, within 400 to 470; on the right 350 plus 46 makes
    // 396, within 320 to 410.
    map.reserve(Box{100, 400, 520, 70});
    map.reserve(Box{600, 320, 340, 90});
    map.pave(map.route(0, 2), 16, "#e2d6bc");
    map.pave(map.route(3, 5), 16, "#e2d6bc");
    map.landmarks({battery, model("sb9_2_2x2", .5), model("bp5_3x3", .38), hedgeGarden, model("b6_1_3x3", .4),
                   model("bp6_3x3", .42)});
    map.add({160, 596}, model("b4_2_2x2", .32), 30);
    map.add({166, 604}, [] { rampart(120, true); });
    map.add({430, 690}, model("b4_2_2x2", .32), 30);
    map.add({690, 670}, model("b4_2_2x2", .32), 30);
    map.add({850, 580}, [] { rampart(190, false); });
    map.add({380, 330}, model("d_st_2", .42), 16);
    map.add({650, 250}, model("bp4_3x3", .22), 36);
    map.add({900, 742}, model("sh_6_4x2", .24));
    map.add({84, 520}, model("sh_2_2x1", .32));
    map.add({630, 130}, model("s_5_4x4", .24), 36);
    map.scatter(lowland, 20, {model("t_4", .36), model("t_8", .38), model("t_9", .34), model("t_4", .3)}, 26);
    map.scatter(lowland, 17, woods({LEAF, "#3f9a48"}), 26);
    map.scatter(lowland, 9, undergrowth(), 40);
    map.finish();
    gulls({{220, 110}, {256, 128}, {70, 230}});
    vignette();
}

void gamblersReef() {
    // The places are written out here instead of coming from iconPlaces. Only the first gets a
    // landmark, through feet[0] below; the second still has its box reserved.
    Map map({{691, 528}, {510, 117}});
    const Points coast = shoreline({{210, 380},
                                    {300, 250},
                                    {460, 190},
                                    {640, 170},
                                    {760, 260},
                                    {860, 400},
                                    {930, 540},
                                    {860, 670},
                                    {660, 690},
                                    {540, 600},
                                    {400, 620},
                                    {260, 540}});
    const Points cay = shoreline(ring(1110, 600, 100, 50, 8, .2));
    openSea(SCREEN, {coast, cay});
    // Coral patches 74 out from the shore, with a little over half of the points getting one. They
    // are painted before the sand, which covers any that reach the beach.
    for (const Point p : swell(coast, 74, 14))
        if (chance(.55))
            fill(rounded(ring(p.x + jit(16), p.y + jit(10), rnd(4, 12), rnd(3, 6), 7, .4)),
                 pick<Colour>({"#ff8a9a", "#ffb060", "#c080e0", "#20a098"}), .5);
    sands(coast);
    islet(cay);
    const Points green = inland(coast, 62);
    meadow(green);
    map.pave({{750, 580}, {620, 500}, {570, 400}});
    map.pave({{610, 490}, {480, 500}, {370, 470}, {290, 540}}, 12);
    map.add(map.feet[0], model("mg1_1_3x3", .5), 84);
    map.add({572, 392}, model("sb2_3_3x3", .5), 90);
    map.add({366, 446}, model("b5_1_3x3", .32), 60);
    map.add({272, 560}, [] { jetty(100); });
    map.add({330, 690}, model("sh_3_4x1", .36));
    map.add({500, 570}, model("d_ms_8", .46), 20);
    map.add({250, 420}, model("d_ms_4", .42), 20);
    map.add({1110, 606}, model("d_ms_8", .42), 18);
    map.add({1090, 716}, [] { put(serpent, 0, 0, .6); });
    // The tilt is chosen when the lambda runs, so the four dice can differ though they share one
    // drawing.
    for (const Point p : {Point{190, 210}, {800, 170}, {520, 700}, {130, 470}})
        map.add(p, [] {
            foam(28);
            put(props::die, 0, 6, .9, jit(24));
        });
    map.scatter(inland(coast, 44), 21, palms(), 34);
    map.scatter(inland(cay, 30), 16, palms(), 4);
    map.scatter(green, 9, undergrowth(), 40);
    // Calls draw, not finish, so this picture gets no dotted line between its two places.
    map.draw();
    gulls({{330, 130}, {366, 150}, {960, 460}});
    vignette();
}

LIBRARY("HOmapa1") {
    // The position in this array becomes the number in the picture's name, and it has to match the
    // number each function passes to iconPlaces: castawayCay is first and asks for 0, crownRock is
    // sixth and asks for 5. Reordering the array alone would put a landscape under another
    // island's icons.
    const std::array islands{castawayCay, portTankard, emeraldTangle, smugglersHollow, tallTales, crownRock};
    for (std::size_t mapId = 0; mapId < islands.size(); ++mapId)
        lib.picture("hoBg_map" + to_string(mapId), 1280, 752, islands[mapId]);
    lib.picture("mgBg_map0", 1280, 752, gamblersReef);
}

} // namespace
} // namespace art::scenery
