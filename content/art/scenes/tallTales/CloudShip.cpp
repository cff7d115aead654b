// Sunrise two miles up. The ship has grown wings, and her crew have taken to shepherding and to fishing for stars.

#include "scenes/tallTales/Cast.h"

namespace art::scenes::tales {
namespace {

using figures::Beard, figures::Hair, figures::Hat;

// The ship itself and everything placed through aboard() hang on this point and PITCH, so they
// move together.
constexpr Point AMIDSHIPS{304, 356};
// In degrees. With y growing downwards, a negative angle lifts the right-hand end.
constexpr double PITCH = -7;

/// Where a point of the ship's own drawing lies in the picture.
Point aboard(double x, double y) {
    // The ship's y axis is 90 degrees on from her x axis and nothing is scaled, which agrees with
    // the at() in ship(). The rod's tip, aboard(226, -6), comes to about (527.6, 322.5).
    return AMIDSHIPS + polar(x, PITCH) + polar(y, PITCH + 90);
}

void sunrise() {
    fill(rect(PICTURE), linear({{0, "#3858c0"}, {.25, "#70a8f0"}, {.48, "#ffd0c0"}, {.6, "#ffe8a8"}}));
    stars({0, 0, HALF, 130}, 60);
    // The radius shrinks before each band is drawn, so the bands run from 390 down to 340. At 10.5
    // wide and 10 apart they overlap slightly and leave no gaps.
    double radius = 400;
    for (const Colour c : {RED, ORANGE, GOLD, GREEN, SEA, PLUM})
        line(ell(400, 500, radius -= 10), mix(c, WHITE, .35), 10.5, .62);
    orb(586, 396, 40, SUN, "#ffe090");
    for (const Point p : Points{{250, 40}, {600, 150}, {470, 120}, {180, 120}})
        cloud(p.x, p.y, rnd(60, 100), "#d8e0ff", "#8098e8");
    wisps({0, 100, HALF, 260}, 10, "#fff0e8", .5);
    billows({{-20, 300}, {60, 340}, {170, 400}, {330, 420}, {520, 440}, {660, 420}}, 32, "#fff4d8", "#f0b8c8");
}

void cloudCastle() {
    for (const auto& [x, top] : Points{{20, 236}, {66, 248}, {42, 206}}) {
        form(rect(x - 10, top, 20, 90), "#f8e0e8", 3, .4);
        form(path("M{} {}l14 -32l14 32Z", x - 14, top), "#b898e0", 2, .4);
        fill(archway({x - 3, top + 10, 6, 12}), "#a888d0");
    }
    // Cloud goes over the towers to hide their feet.
    billows({{-20, 300}, {40, 306}, {96, 330}}, 20, "#fff4e8", "#f0b8c8", 50);
}

void worldBelow() {
    ocean({0, 530, HALF, 230}, "#a8d0f8", "#2888d0");
    for (const auto& [x, y, r] : Rows<double, double, double>{{300, 614, 34}, {400, 622, 20}, {366, 596, 11}}) {
        // Kept in a variable because its shape is partly random, and the shallows and the land
        // must share one coast.
        const Points coast = ring(x, y, r, r * .45, 9, .3);
        // The land painted next covers the inner half of this wide line, which leaves a pale rim
        // of shallows outside the shore.
        line(rounded(coast), "#78e8e0", 14, .6);
        fill(rounded(coast), GRASS, 1, SAND, 4);
        put([=] { rock(r * .3, r * .45, true); }, x, y + 2);
    }
    put(sloop, 226, 622, .2);
}

void farClouds() {
    billows({{-20, 430}, {120, 460}, {300, 480}, {480, 476}, {660, 470}}, 40, "#fff8e8", "#e0a8d0", 80);
}

void ship() {
    spot(300, 476, 190, 36, PLUM, .4);
    WITH(at(AMIDSHIPS, 1, PITCH))
        cloudShip();
}

void nearClouds() {
    billows({{-20, 520}, {110, 520}, {220, 530}, {340, 530}, {450, 520}, {560, 530}, {660, 510}}, 32, WHITE, "#d0b8f0",
            44);
    billows({{-30, 600}, {70, 630}, {150, 700}, {200, 780}}, 54, "#fff8f0", "#b8a8f0", 220);
    billows({{450, 780}, {500, 690}, {580, 630}, {670, 610}}, 54, "#fff4e0", "#b8a8f0", 220);
    farBirds({200, 578, 260, 16}, 5);
}

void tackle() {
    // Found in picture coordinates, outside the ship's tilt, so that the fishing line can fall
    // straight down.
    const Point rodTip = aboard(226, -6);
    tube(segment(aboard(166, -34), rodTip), OAK, 2.4, .5);
    // The line stops at 404, within the star that inTheClouds() puts at (528, 432) with a size of
    // 36. A change to AMIDSHIPS or PITCH moves the rod but not the star.
    line(path("M{} {}V404", rodTip.x, rodTip.y), NAVY, .9);
    // The chain's lower end is fixed in the picture, at the head of the anchor in inTheClouds().
    chain(aboard(150, 30), {456, 452}, 7, IRON);
    ladder({166, 476}, aboard(-136, 4), 18, HEMP);
    // These two lines lead to the gulls in inTheSky(), and the next one to the kite. Their far
    // ends do not follow if those are moved.
    line(segment(aboard(266, -76), {590, 196}) + segment(aboard(266, -76), {606, 250}), OAK, 1.1);
    line(segment(aboard(-200, -64), {103, 106}), OAK, 1);
    bunting({aboard(-130, -192), aboard(-64, -214), aboard(0, -268)}, 11);
    bunting({aboard(0, -268), aboard(64, -226), aboard(124, -208)}, 11);
}

void kite() {
    line("M0 30Q-14 44 -2 54T-12 74", OAK, 1.2);
    // The gold path crosses itself, so it fills two opposite panels, the upper right and the lower
    // left.
    WITH(formed("M0 -34L24 -8L0 32L-24 -8Z", RED, 2))
        fill("M0 -34V32L-24 -8H24Z", GOLD);
    for (const Point p : Points{{-6, 44}, {0, 60}})
        put(bow(BLUE), p.x, p.y, .2, 20);
}

void flyingFish() {
    reefFish(ORANGE, CREAM)();
    WITH(at(-2, 0, 1, -52), scaled(.5, 1))
        scallop(58, "#90e0f8");
}

Draw woolly(Colour wool) {
    // sheep() draws at once, while a scene needs a drawing it can run later, with the colour
    // stored in it.
    return [=] { sheep(wool); };
}

Draw captain(Colour c) {
    return sailor({.beard = Beard::LONG, .hat = Hat::BICORN, .hatColour = c, .coat = c}, Gesture::WAVE, 40);
}

Draw sunBadge(bool piratical) {
    return [=] {
        form(poly(star(0, 0, 40, 25, 12)), ORANGE, 1);
        form(ell(0, 0, 24), GOLD, 3);
        line("M-10 8Q0 18 10 8", OAK, 2.4);
        fill(dots({{-9, -5}, {9, -5}}, 4), OAK);
        // The patch covers the right eye. It is all that tells the two badges apart, so swapping
        // them changes nothing else.
        if (piratical)
            fill(ell(9, -4, 9), NAVY), line("M-14 -19L24 -1", NAVY, 3);
    };
}

void inTheSky(Scene& scene) {
    scene.put(crescentMoon, 42, 76, 56).afloat().reversed();
    scene.put(goldStar(), 156, 52, 32).afloat().removed();
    // A swap replaces the drawing only; place, size and turn stay as they are.
    scene.put(goldStar(), 400, 50, 34).turn(14).afloat().swapped(goldStar(8));
    scene.put(goldStar(), 210, 84, 20).turn(-14).afloat();
    scene.put(balloon(TEAL, CREAM), 560, 104, 78).afloat().recoloured(150);
    scene.put(balloon(ROSE, GOLD), 476, 78, 40).afloat().added();
    scene.put(kite, 100, 140, 70).turn(-14).afloat().recoloured(190);
    scene.put(flyingGull, 596, 206, 54).turn(-14).afloat().resized(.7);
    scene.put(flyingGull, 610, 264, 48).turn(-6).afloat();
    scene.put(pennant(ROSE), 52, 178, 30).afloat().added();
    scene.put(flyingFish, 512, 176, 48).turn(-20).afloat().reversed();
}

void onBoard(Scene& scene) {
    // Takes the ship's coordinates, turns the thing with the deck, and gives it no shadow, as
    // there may be only sky behind it. The return type must be spelled out: a deduced one would be
    // a copy, and a difference chained onto it would never reach the scene.
    const auto place = [&](const Draw& draw, double x, double y, double size) -> Thing& {
        return scene.put(draw, aboard(x, y).x, aboard(x, y).y, size).turn(PITCH).afloat();
    };
    place(pennant(RED), 18, -270, 46).recoloured(120);
    place(pennant(GOLD), 140, -208, 38).removed();
    place(drawingOf("seagull"), -130, -196, 34).reversed();
    place(sunBadge(true), 12, -96, 68).swapped(sunBadge(false));
    place([] { form(rect(0, 0, 30, 26), TEAL, 1), dashed(rect(3, 3, 24, 20), CREAM, 1.4, "3 3"); }, -126, -126, 26)
        .added();
    place(captain(BLUE), -166, -46, 58).swapped(captain(RED));
    place(drawingOf("lantern"), -222, -30, 36).removed();
    place(sailor({.hat = Hat::BANDANA, .stripes = RED}, Gesture::CHEER, 80), -80, 2, 54).removed();
    place(woolly(WHITE), 46, 0, 46).reversed();
    place(sailor({.style = Hair::PLAITS, .hat = Hat::STRAW, .waistcoat = GREEN}, Gesture::OFFER, 20), 152, -14, 54);
    place(drawingOf("lifebuoy"), 122, 62, 32).recoloured(190);
    place(drawingOf("barrel"), 98, 2, 28).added();
}

void inTheClouds(Scene& scene) {
    scene.put(goldStar(), 528, 432, 36).turn(10).afloat().swapped(drawingOf("boot"));
    scene.put("anchor", 456, 500, 52).turn(-8).afloat().tilted(40);
    scene.put(woolly(WHITE), 60, 430, 62).turn(-8).afloat().swapped(woolly("#787088"));
    scene.put(woolly("#ffd0e0"), 590, 500, 60).flip().afloat().recoloured(200);
    scene.put(woolly(WHITE), 370, 532, 52).turn(10).afloat().removed();
    scene.put(sailor({.hat = Hat::KNITTED, .hatColour = TEAL, .stripes = BLUE}, Gesture::OFFER, 160), 164, 504, 56)
        .afloat()
        .reversed();
    scene.put(woolly(WHITE), 112, 514, 54).afloat();
    scene.put("yarn", 44, 516, 36).afloat().recoloured(-130);
    scene.put("basket", 222, 532, 34).afloat().added();
    scene.put(woolly(WHITE), 80, 616, 70).afloat();
}

SCENE(4, 4, "The Cloud Ship") {
    // Painted from back to front. The far clouds have to come before the ship and the near ones
    // after her, so that she is bedded between them. The tackle follows, because its lines and
    // ladder hang in front of the near clouds.
    for (const auto part : {sunrise, cloudCastle, worldBelow, farClouds, ship, nearClouds, tackle})
        scene.paint(part);
    inTheSky(scene);
    onBoard(scene);
    inTheClouds(scene);
    scene.paint(plateEdge);

    // The pool lies round the moon from inTheSky(), which stands on y 76 and is 56 in size, so its
    // middle is near 48.
    scene.light = [] { ambience(WHITE, "#c0b8e8", {380, 340}, 760), pool(42, 50, 90, WHITE); };
    scene.glow = [] {
        // Centred on the sun that sunrise() draws, so the two have to be moved together.
        pool(586, 396, 220, "#ffb050", .35);
        motes({0, 60, HALF, 520}, 50);
    };
    scene.thumbnail = {70, 30, 500};
}

} // namespace
} // namespace art::scenes::tales
