// The quay on a golden morning: a treadwheel crane swings the last of a merchantman's cargo ashore.

#include "scenes/portTankard/Port.h"

namespace art::scenes::port {
namespace {

// Paints a harbour morning as layers laid from back to front, each painter covering part of what
// came before. The scene body hands the painters over in a fixed order, then places the hidden
// things, then adds a few pieces that overlap some of those, and last sets light and glow. The
// painters pass nothing to each other and agree only through absolute coordinates and a few shared
// constants. Moving a prop therefore means moving whatever rests on it, hangs from it or is masked
// by it, often in another function.
constexpr double SHORE = 292;
constexpr View VIEW{{680, 262}};
constexpr Colour HULL = "#7a4428", LIVERY = "#1c7c88", BRICK = "#c4683f", PAVING = "#c8b098";

void harbour() {
    fill(rect(0, 0, WIDTH, SHORE), linear({"#4898d8", "#a8d4e8", "#ffe4b0"}));
    orb(400, 70, 24, WHITE, "#fff0c0");
    wisps({500, 10, 780, 120}, 9, "#fff4e0");
    cloud(860, 150, 320, "#fff8e8", "#d8c8e0");
    cloud(1180, 90, 260, "#fff8e8", "#d8c8e0");
    WITH(tinted("#d0d8e4", .36)) {
        farLand({620, 170, 520, 124}, "#58989c", "#d8e4e0");
        form("M280 296V120Q400 96 500 150T760 262L800 296Z", "#6ca850", 0, 0);
        // These points trace the upper edge of the hill drawn just above, so the bushes hide its
        // bare outline. Change the two together.
        for (const Point p : spline({{300, 124}, {420, 124}, {540, 180}, {720, 254}}, 24))
            foliage(p, rnd(12, 18), "#58a048", 9);
        // Each pair is read as a height and a right-hand end, not as a point: {165, 480} builds a
        // row from (300, 157) to (480, 165). Lower rows run further right because the hill falls
        // away on that side.
        for (const auto& [y, end] : Points{{165, 480}, {196, 560}, {228, 630}, {258, 700}, {284, 780}})
            terrace({300, y - 8}, {end, y}, 21);
        clad(Box{280, 283, 540, 12}, stones(STONE, 6));
    }
    ocean({0, SHORE, WIDTH, 200}, "#48a0c0", "#188898", "#fff4d8");
    glitter({500, SHORE, 240, 110}, "#fff0c0");
    put([] { farShip("#5c6488", LINEN); }, 712, 314, .42);
    for (const Point p : Points{{590, 330}, {770, 312}})
        WITH(at(p)) {
            spot(0, 3, 26, 4, JUNGLE, .6);
            form("M-22 -9Q0 -5 20 -8L16 1H-14Z", pick<Colour>({"#d87858", LINEN}), 2, .6);
        }
}

void shrouds(Point top, double left, double right, double y) {
    Path ropes;
    for (const double t : steps(4))
        ropes += segment(top + Point{t * 14 - 7, 0}, {lerp(left, right, t), y});
    // A rung joins the two outermost ropes at the same fraction of their length, so it stays level
    // while the ropes spread. For the call with top (950, 158), left 904, right 990 and y 274, t =
    // .5 gives a rung from (923.5, 216) to (973.5, 216). Starting at .12 leaves out the crowded
    // top.
    for (const double t : range(.12, 1, .075))
        ropes += segment(lerp(top - Point{7, 0}, {left, y}, t), lerp(top + Point{7, 0}, {right, y}, t));
    line(ropes, DARK_OAK, 1.5);
    for (const double t : steps(4))
        ball(lerp(left, right, t), y - 4, 4, OAK);
}

void yard(Point centre, double reach) {
    // The five values of t, -1 to .6, become symmetrical once .2 is added, so the bundles of sail
    // sit evenly about the centre. With a reach of 118 they are about 44 apart and 47 wide, and so
    // overlap slightly. The t * 6 tilts the row to match the sloping spar.
    for (const double t : range(-1, .9, .4))
        WITH(at(centre + Point{reach * (t + .2) * .94, t * 6}),
             formed(path("M{} 0H{}V8Q0 46 {} 8Z", -reach * .2, reach * .2, -reach * .2), LINEN, 5, .8))
            line("M-22 6Q0 26 22 6M-16 4Q0 14 16 4", tone(LINEN, -.4), 1.2);
    // Drawn after the sails, so that it covers their cut-off upper edges.
    spar(centre - Point{reach, 7}, centre + Point{reach, 5}, 9, WOOD);
    line(poly({centre - Point{reach, 7}, centre - Point{0, 110}, centre + Point{reach, 5}}, false), DARK_OAK, 1.2);
}

void rigging() {
    line("M716 196L950 -20M770 226L950 90M950 90L1200 -10M950 0L1200 130", DARK_OAK, 1.5);
    // Both masts end at y 300, below the ship's rail. By the formula in hull() the rail is near y
    // 273 at x 950 and x 1200, so the hull, painted later, hides their feet.
    spar({950, 300}, {950, -10}, 19, WOOD);
    spar({1200, 300}, {1200, -10}, 23, WOOD);
    yard({950, 64}, 118);
    yard({1200, 40}, 120);
    VIEW.cuboid({912, 150, 76, 9}, 30, planks(OAK, 10, 200));
    lashing({950, 214}, 19);
    lashing({1200, 130}, 23);
    spar({860, 276}, {708, 192}, 13, WOOD);
    lashing({790, 238}, 13, 29);
    VIEW.crate({1004, 232, 56, 52}, 30);
    cask(886, 290, 42, 52);
}

void hull() {
    // Maps u from bow to stern and v from the waterline up to the rail. The corners come out at
    // (868, 448) and (1300, 462) below, (796, 254) and (1300, 268) above. The square root makes
    // the bow rake forward quickly at first and then steepen, and max keeps a slightly negative v
    // from turning into NaN.
    const Patch side([](double u, double v) {
        const double bow = 868 - 72 * std::sqrt(max(v, 0.)), sheer = 280 - 26 * std::pow(1 - u, 4) - 12 * u * u;
        return View::vec(lerp(bow, 1300, u), lerp(448 + u * 14, sheer, v));
    });
    clad(Box{1110, 196, 190, 84}, planks("#a83c30", 13, 200), -.05);
    for (const double x : {1134, 1250})
        casement({x, 218, 28, 34}, NONE, true);
    tube("M1102 196H1290", BRASS, 8);
    spot(1040, 440, 260, 40, "#083848", .8);
    WITH(VIEW.seen()) {
        planks(HULL, 13, 170)(side.part(0, 0, 1, .62).litAs(-.05));
        planks(LIVERY, 13, 170)(side.part(0, .62, 1, .86).litAs(0));
        planks("#d8a048", 13, 170)(side.part(0, .86, 1, 1).litAs(0));
        fill(side.cell(0, 0, 1, .6), linear({{0, SHADE, 0}, {1, "#103840", .75}}));
        // The strips at .62 and .86 cover the seams between the three bands of planking above, so
        // they have to move with those limits. The one at .36 is a plain wale, which the v < .5
        // test gives wood in place of brass.
        for (const double v : {.36, .62, .86})
            tube(side.row(v), v < .5 ? DARK_OAK : BRASS, 5);
        tube(side.row(1) + side.column(0), OAK, 9);
        // The gun ports sit at v = .74, halfway up the band that runs from .62 to .86.
        for (const double u : {.22, .4, .72, .9})
            WITH(at(side(u, .74))) {
                form(rect(-13, -11, 26, 23, 2), TAR, 0, 2);
                form("M-14 -12L-17 -23H17L14 -12Z", RED, 2);
            }
    }
    // The shrouds come after the planking because their lower ends are fastened over the ship's
    // side.
    shrouds({950, 158}, 904, 990, 274);
    shrouds({1200, 60}, 1166, 1236, 194);
    netting({{1100, 280}, {1240, 274}, {1230, 380}, {1110, 400}}, 15, "#c8b080", 12);
    barnacles({860, 404, 300, 36}, 90, 3);
    surf({{850, 440}, {880, 450}, {960, 452}}, 3);
}

void quay() {
    const Points edge{{-10, 372}, {560, 384}, {1290, 470}};
    // The piles start just below the quay's edge, for instance at y 398 where the edge is near
    // 393, and the paving painted next hides their feet.
    for (const Point p : Points{{640, 398}, {664, 400}, {836, 422}})
        spar(p, p + Point{1, -rnd(44, 56)}, 19, "#8c7458");
    lashing({652, 372}, 42);
    // The edge is left open so that the added path can carry it down to y 760, back to x -10 and
    // shut. The same points then give the coping stones their line.
    WITH(clipped(poly(edge, false) + "V760H-10Z"))
        cobbles({0, 368, WIDTH, 390}, PAVING, 17, 62);
    for (const double t : range(0, 1, 1. / 12)) {
        // Neighbouring stones share a corner because b is the next stone's a. The inward offset
        // grows with t, so the stones look deeper towards the right, where the quay comes nearer.
        const Point a = lerp(edge[1], edge[2], t), b = lerp(edge[1], edge[2], t + 1. / 12), in{-6, 12 + t * 8};
        form(rounded({a, b, b + in, a + in}, .1), tone("#dcd0bc", jit(.1)), 2, .7);
    }
    stains({0, 420, WIDTH, 300}, 16, "#5a7040", 70, .22);
    litter({240, 440, 900, 230}, 150, STRAW, 17, 1.8);
    // These dark shapes lie on the paving and are painted before the warehouse, crane and cargo,
    // which then stand on top of them.
    WITH(silhouette(3, .34, "#38285c")) {
        fill("M0 420H330L520 500L420 530L470 600L0 680Z", INK);
        line("M480 450L700 600M560 505L900 560", INK, 20);
        line(ell(520, 486, 100, 30), INK, 12);
        fill("M850 530h110l30 40h-110zM560 520l160 -10l70 50l-150 20z", INK);
    }
}

// The clip keeps the goods inside the arch, and their darker sacking with the shade on top pushes
// them back into the room. The half-round head takes half the width as its radius, so the box must
// be taller than that: {96, 50, 104, 128} gives radius 52 about (148, 102).
void doorway(Box box) {
    WITH(clipped(archway(box))) {
        clad(box, boards(OAK, 18), -.7);
        grainSack(box.x + 24, box.bottom() - 8, 56, -4, tone(SACKING, -.4));
        bale({box.right() - 44, box.bottom() - 50, 56, 44}, tone(SACKING, -.4));
        shadeBelow(box, .8);
    }
    archStones({box.centre().x, box.y + box.w / 2}, box.w / 2, box.w / 2, 17, "#dcc8a8");
}

void warehouse() {
    VIEW.cuboid({-20, -20, 310, 446}, 150, bricks(BRICK, 11));
    clad(Box{-20, 366, 310, 60}, stones("#c0b098", 20));
    // Corner stones alternate in length. y + 10 goes 0, 26, 52 and so on, so the remainder by 52
    // picks a long stone from x 256, 36 wide, then a short one from x 268, 24 wide. Both end at x
    // 292, just past the wall's edge at 290.
    for (const double y : range(-10, 360, 26))
        form(rect(std::lround(y + 10) % 52 ? 268 : 256, y, std::lround(y + 10) % 52 ? 24 : 36, 24, 3),
             tone("#dcc8a8", jit(.1)), 2, .6);
    stains({0, 0, 280, 380}, 14, SHADE, 44, .22);
    doorway({96, 50, 104, 128});
    doorway({70, 268, 140, 158});
    // Repeats the box of the lower doorway so that the closed leaf is cut by the same arch. It is
    // 72 wide in an opening of 140, which leaves the right half open to the goods inside.
    WITH(clipped(archway({70, 268, 140, 158}))) {
        clad(Box{70, 268, 72, 158}, boards(LIVERY, 14), -.1);
        tube("M70 340H136M70 400H136", IRON, 6);
    }
    for (const double x : {58, 202})
        clad(Box{x, 92, 36, 86}, boards(LIVERY, 10));
    VIEW.shelf(40, 180, 226, 44, WOOD);
    form(rect(62, 208, 160, 30, 4), "#28485c", 3);
    line(rect(66, 212, 152, 22, 2), GOLD, 1.2);
    fill(letters(142, 230, "TARR & CO.", 21), GOLD);
    notice(26, 262, 34, -5);
    notice(36, 300, 28, 8);
    tube("M292 96H346M292 130Q320 126 330 96", IRON, 4);
    for (const Point p : spline({{4, 250}, {14, 150}, {2, 70}, {40, 14}, {120, 4}}, 22))
        foliage(p, rnd(15, 24), "#58a038", 12);
    // The lifebuoy and the horseshoe hang here, at (243, 266) and (116, 294) in the scene body, so
    // the pegs must follow them.
    pegs({{243, 268}, {116, 298}});
}

void crane() {
    const Point hub{430, 332}, tip{730, 44};
    spot(460, 446, 150, 22, SHADE, .6);
    WITH(at(hub + Point{26, -4}))
        tube(ell(0, 0, 84, 96), DARK_OAK, 11);
    // Taking x from a radius of 84 and y from one of 96 puts each tread on the wheel's ellipse. It
    // then reaches across to the far rim, shifted by (26, -4): angle 0 runs from (514, 332) to
    // (540, 328). The far rim is already painted and the near one follows, so the treads lie
    // between them.
    for (const double angle : range(0, 360, 10)) {
        const Point p = hub + Point{polar(84, angle).x, polar(96, angle).y};
        tube(segment(p, p + Point{26, -4}), tone(WOOD, -.2 + jit(.1)), 8, .6, BUTT);
    }
    cartwheel(hub, 102, "#c08848", .88);
    timber({366, 440}, hub, 15, OAK);
    timber({490, 440}, hub, 15, OAK);
    ball(hub, 10, IRON);
    twine({hub, {516, 70}}, 3);
    timber({520, 80}, tip, 13, OAK);
    timber({520, 270}, tip + Point{10, -10}, 21, WOOD);
    timber({520, 160}, {626, 160}, 13, OAK);
    // The post comes after the jib and its braces to cover their inner ends.
    timber({522, 440}, {520, 52}, 29, WOOD);
    timber({584, 444}, {526, 350}, 15, OAK);
    // Each strap falls on or close to a joint, where a timber meets the post at y 80, 160, 270 or
    // 350.
    for (const double y : {78, 160, 264, 356}) {
        form(rect(504, y - 6, 34, 13, 2), IRON, 2, .7);
        fill(dots({{511, y}, {531, y}}, 1.8), STEEL);
    }
    form("M490 56L520 26L552 56Z", RED, 4);
    VIEW.cuboid({346, 438, 256, 17}, 50, planks(OAK, 18, 400));
    twine({{520, 66}, tip - Point{0, 12}}, 3);
    form(ell(tip, 14), IRON, 3);
    ball(tip, 4, BRASS);
}

void slungCargo() {
    const Point hook{742, 96};
    // The rope drops at x 742 because the sheave at the jib's tip is centred on x 730 with radius
    // 14, so it leaves from the right-hand rim.
    rope({{742, 44}, hook}, 4.5);
    // The shift by -70 brings these two far slings under the hook, from (742, 96) to (702, 176)
    // and (780, 176). They go behind the cask, and the near pair below goes in front, which makes
    // the load look encircled.
    WITH(at(-70, 0)) {
        twine({{812, 96}, {772, 176}}, 2);
        twine({{812, 96}, {850, 176}}, 2);
    }
    cask(716, 180, 40, 50);
    clad(Box{684, 178, 116, 10}, planks(WOOD, 10, 300));
    for (const double x : {688, 796})
        rope({hook, {x, 186}}, 3.4);
    hoop(hook.x, hook.y, 6, IRON, 3.4);
}

void bollard(double x, double y, double size) {
    spot(x + size * .2, y, size * .7, size * .16, SHADE, .6);
    // The outline is drawn for a size of 50 with its foot at the origin, then scaled. The shadow
    // above lies outside the scaling and so works from size directly.
    WITH(at(x, y, size / 50)) {
        shiny("M-20 0Q-12 -14 -13 -36Q-22 -38 -21 -45Q0 -55 21 -45Q22 -38 13 -36Q12 -14 20 0Q0 7 -20 0Z", IRON);
        lashing({0, -20}, 28, 90, 3);
    }
}

void creel(double x, double y, double width) {
    spot(x + 6, y - 2, width * .66, 9, SHADE, .6);
    // Drawn 80 wide about the middle of its base, so a width of 70 scales it by .875. The dark
    // inside comes first, then the net cut to the dome, then the hoops over the net's edge.
    WITH(at(x, y, width / 80)) {
        const Path dome = "M-38 0V-22Q-38 -48 -14 -48H14Q38 -48 38 -22V0Z";
        fill(dome, TAR, .55);
        WITH(clipped(dome))
            netting({{-44, -56}, {44, -56}, {44, 4}, {-44, 4}}, 10, "#68a890", 0);
        tube(dome + "M-13 0V-48M13 0V-48", WOOD, 4, .7);
        timber({-42, -2}, {42, -2}, 7, OAK);
    }
}

void deckCargo() {
    // The bale and the sack reach down to y 278 and 284, below the rail, so this has to be painted
    // before hull() for them to stand behind it.
    bale({920, 244, 56, 34}, "#d8c8a0");
    grainSack(1076, 284, 52, 8);
    pennants({{950, 90}, {1070, 132}, {1200, 130}}, 15);
}

void gangway() {
    rope({{830, 286}, {800, 370}, {764, 404}}, 5);
    // Covers the end of the mooring rope, which stops at the height of the bollard's lashing.
    bollard(758, 428, 46);
    fill("M1040 330L1084 330L1010 506L930 500Z", SHADE, .3);
    clad({{900, 486}, {976, 492}, {1092, 282}, {1050, 280}}, boards("#d8a868", 17), .1);
    // Each cleat joins the gangway's two long sides at the same fraction, so it narrows with the
    // planks, from about 72 at the quay to 40 at the ship.
    for (const double t : range(.06, 1, .1))
        tube(segment(lerp({902, 486}, Point{1051, 280}, t), lerp({974, 492}, Point{1091, 282}, t)), WOOD, 4.4, .6);
    spar({978, 494}, {980, 428}, 7, OAK);
    spar({1092, 284}, {1093, 238}, 6, OAK);
    rope({{980, 434}, {1044, 350}, {1093, 244}}, 3.6);
}

void cargo() {
    creel(462, 488, 70);
    creel(528, 498, 62);
    creel(496, 448, 56);
    cask(1040, 500, 62, 70, "#a06838");
    hamper(820, 470, 56, [] { heap({-46, -84, 92, 30}, 11, "#98b848"); });
    VIEW.crate({-10, 400, 104, 84}, 60, "#b88850");
    bale({206, 402, 84, 56});
    VIEW.crate({20, 484, 130, 100}, 70);
    grainSack(306, 490, 70, 6);
    cask(206, 560, 88, 92);
    tun({606, 492}, 31);
    tun({668, 494}, 31, "#a86838");
    // The third tun rests in the notch between the other two. They are 62 apart, twice their
    // radius of 31, and a circle of radius 30 touching both sits about 52.5 higher, which matches
    // y 440 over 492.
    tun({637, 440}, 30);
    VIEW.crate({702, 474, 96, 62}, 56, "#7c9c88");
    VIEW.crate({1180, 402, 110, 100}, 50, "#b88850");
    bale({1082, 452, 100, 62}, "#d8c8a0");
    rags(1256, 400, 70, "#508898");
    VIEW.crate({1130, 520, 160, 110}, 60);
    grainSack(1070, 590, 84, -8, "#d8b888");
    rope({{420, 500}, {400, 530}, {470, 556}, {520, 590}, {470, 630}}, 7);
    ropeHeap(420, 660, 130);
}

void foreground() {
    WITH(faded(.7), formed(rounded(ring(760, 690, 130, 26, 13, .25)), "#88b8d8", 0, 0, linear({"#f8e0b0", "#78b0d8"})))
        line("M680 684h70M770 696h60M720 704h30", WHITE, 1.4, .6);
    barrow(690, 664, 190, "#b88850", [] {
        grainSack(-26, 4, 36, -20);
        grainSack(34, 2, 34, 24, "#d8c098");
        bale({-16, -16, 40, 22});
    });
    brokenPlank({270, 716}, {420, 690}, 22, "#a88860");
    bollard(940, 690, 110);
    // Starts at the lashing of the bollard above: at size 110 the scale is 2.2, which lifts the
    // lashing 44 to y 646.
    rope({{966, 646}, {1060, 690}, {1300, 660}}, 11);
    cask(50, 790, 170, 190, "#a06434");
    grainSack(200, 770, 150, 8);
    bale({1110, 680, 200, 110});
    netting({{1110, 664}, {1290, 660}, {1290, 770}, {1080, 770}}, 22, "#80683c", 8);
}

SCENE(1, 0, "The Quayside") {
    // The order is the depth order. Rigging and deck cargo precede the hull that hides their lower
    // parts, and the slung load follows the crane it hangs from.
    for (const auto part :
         {harbour, rigging, deckCargo, hull, quay, warehouse, crane, slungCargo, gangway, cargo, foreground})
        scene.paint(part);

    scene.hide("lantern", 334, 98, 54).dangling();
    // This and the next two stand on the warehouse shelf, whose top is at y 180.
    scene.hide("birdcage", 152, 179, 60);
    scene.hide("hen", 234, 180, 50);
    scene.hide("trident", 60, 180, 92).turn(-7);
    scene.hide("lifebuoy", 243, 266, 56).turn(12).hanging();
    scene.hide("horseshoe", 116, 294, 32).turn(8).hanging();
    scene.hide("pumpkin", 40, 397, 46).turn(-6);
    scene.hide("oar", 160, 424, 100).turn(-10);
    scene.hide("strawHat", 250, 402, 54).turn(8);
    scene.hide("cheese", 74, 480, 46);
    scene.hide("mouse", 128, 480, 36).flip();
    scene.hide("pineapple", 210, 472, 54).turn(12);
    scene.hide("boot", 282, 528, 50).turn(-6);
    scene.hide("dog", 364, 516, 66).flip();
    scene.hide("oilCan", 420, 437, 44);
    scene.hide("cog", 392, 300, 36).hanging();
    // The nest and the bell share the crane's brace, which is 13 thick about y 160: one sits near
    // its upper side, the other hangs from its underside.
    scene.hide("nest", 564, 156, 42);
    scene.hide("bell", 596, 166, 38).dangling();
    scene.hide("saw", 521, 272, 70).turn(-86).hanging();
    scene.hide("seagull", 640, 58, 46).afloat();
    scene.hide("globe", 764, 178, 48);
    scene.hide("pelican", 654, 350, 64).flip();
    scene.hide("duck", 730, 366, 40).afloat();
    scene.hide("lobster", 496, 418, 52).turn(-8);
    scene.hide("fish", 636, 412, 54).turn(84);
    scene.hide("drum", 744, 472, 46).turn(4);
    scene.hide("crab", 474, 526, 42).turn(8);
    scene.hide("conch", 884, 520, 44).turn(-10);
    scene.hide("anchor", 868, 318, 74).turn(8).hanging();
    scene.hide("starfish", 1150, 330, 36).turn(20).hanging();
    scene.hide("monkey", 970, 150, 56);
    scene.hide("owl", 862, 8, 50).dangling();
    scene.hide("bananas", 1032, 232, 44);
    scene.hide("shield", 1206, 208, 46).turn(6).hanging();
    scene.hide("spyglass", 1136, 193, 52).turn(-4);
    scene.hide("sock", 1100, 62, 38).dangling();
    scene.hide("bottledShip", 1130, 452, 58).turn(-4);
    scene.hide("concertina", 1206, 399, 54);
    scene.hide("key", 1190, 516, 42).turn(14).lying();
    scene.hide("octopus", 1040, 436, 52);

    // Painted after the hidden things so that it can overlap them. The same holds for the two
    // below, the last of which crosses the octopus at (1040, 436).
    scene.paint([] { ropeHeap(318, 556, 64), rags(846, 530, 64, "#a85848"); });
    scene.paint([] { grainSack(6, 410, 56, 10); });
    scene.paint([] { tube("M1016 434Q1040 446 1064 434", WOOD, 7); });

    scene.light = [] {
        ambience("#fff8e8", "#c8b0c8", {620, 280}, 940);
        pool(560, 200, 300, WHITE, .6);
    };
    // The pool and the shafts start at (400, 70), where harbour() puts the sun.
    scene.glow = [] {
        pool(400, 70, 260, "#ffc878", .36);
        for (const double x : {700, 900, 1120})
            shaft({400, 70}, {x, 520}, 14, 150, "#ffe0a0", .16);
        motes({360, 100, 600, 340}, 40);
    };
    scene.shadowFall = {5, 3};
    scene.thumbnail = {380, 0, 600};
}

} // namespace
} // namespace art::scenes::port
