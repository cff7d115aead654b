// Things of the kitchen and the parlour.

#include "kit/Props.h"
#include "scenes/stage/Pool.h"

namespace art::scenes {
namespace {

// Draws kitchen and parlour objects as independent props, each in local coordinates around its own
// origin. Handles, spouts and stems are mostly laid down first so that the body covers where they
// join, and lids, rims and highlights follow. Repeated parts come from loops that fill numbers
// into a path. Patterns such as dots, strands and lacing sit inside a formed scope that trims them
// to the outline.
PROP(ladle, "Ladle", "chochla_item") {
    tube("M16 22L24 -46Q27 -62 36 -54", STEEL, 6);
    form("M-28 22C-28 58 20 58 20 22Z", STEEL, 6);
    fill(ell(-4, 22, 24, 8), linear({"#4a5670", "#a8b8c8"}), 1, "#f0f8ff", 2);
    gleam("M-20 34Q-17 42 -9 45", 2.6);
}

PROP(candlestick, "Candlestick", "swiecznik_item") {
    tube("M-27 -52C-27 -26 27 -26 27 -52M0 -60V-10", GOLD, 5);
    shiny("M-20 0Q-18 -8 -4 -13H4Q18 -8 20 0Q0 6 -20 0Z", GOLD);
    ball(0, -22, 6, GOLD);
    // Each point is the foot of a candle. The candle rises 24 from it, the cup starts 3 higher and
    // so hides its base, and the flame begins 1 above the top. The middle candle stands 8 higher
    // than the outer two.
    for (const auto& [x, y] : Points{{-27, -52}, {0, -60}, {27, -52}}) {
        form(rect(x - 4.5, y - 24, 9, 24, 2), BONE, 2, .8);
        shiny(path("M{} {}h18l-5 8h-8z", x - 9, y - 3), GOLD);
        fill(path("M{} {}q-8 -5 0 -15q8 10 0 15z", x, y - 25), linear({ORANGE, "#fff0a0"}), 1, "#d86818", .6);
    }
}

PROP(fryingPan, "Frying Pan") {
    tube("M0 -8V-40", IRON, 7);
    tube("M0 -32V-62", WOOD, 10);
    fill(ell(0, -60, 2.2), INK);
    form(ell(0, 20, 34), "#5a6078", 4);
    fill(ell(0, 20, 26), linear({"#2c3044", "#687088"}, {1, 1}), 1, "#8a94a8", 1.2);
    gleam("M6 39Q18 34 20 22", 2.4, .4);
}

PROP(fork, "Fork") {
    tube("M-10 -50V-28Q-10 -18 0 -18T10 -28V-50M0 -50V10", STEEL, 4);
    form("M-3 -4H3L7 44Q0 56 -7 44Z", STEEL, 2, 1);
}

PROP(spoon, "Spoon") {
    form("M-2.5 -18H2.5L6 46Q0 56 -6 46Z", "#d8a058", 2, 1);
    form(ell(0, -32, 15, 21), "#d8a058", 2, 1);
    fill(ell(0, -32, 11, 17), linear({OAK, PINE}, {1, 1}));
}

PROP(kettle, "Kettle") {
    const Colour copper = "#d8743c";
    tube("M-22 -40C-30 -86 30 -86 22 -40", IRON, 4);
    tube("M-10 -73Q0 -77 10 -73", OAK, 8);
    form("M-28 -10Q-46 -18 -52 -46L-43 -48Q-38 -32 -26 -30Z", copper, 2);
    shiny("M-34 -3C-38 -60 38 -60 34 -3Q0 6 -34 -3Z", copper);
    shiny("M-16 -43Q0 -56 16 -43Q0 -38 -16 -43Z", copper);
    ball(0, -53, 4, OAK);
}

PROP(teacup, "Teacup") {
    form(ell(0, -4, 42, 9), "#f0f4fa", 2, 1);
    tube("M26 -38C52 -44 44 -14 20 -16", "#f0f4fa", 4.5);
    WITH(formed("M-30 -44C-30 8 30 8 30 -44Z", "#f0f4fa", 5, 1))
        fill(dots({{-16, -26}, {0, -20}, {16, -26}}, 4.5), "#e8608a");
    // The tea comes after the cup because its ellipse lies across the cup's top edge at y -44 and
    // gives it the round opening.
    fill(ell(0, -44, 29, 7), "#a05a28", 1, GOLD, 2.4);
}

PROP(rollingPin, "Rolling Pin") {
    tube("M-56 0H56", "#c04830", 9);
    // Flat ends keep the roller exactly 72 long. At a width of 23, round ends would add 11.5 on
    // each side and swallow much of the handles.
    tube("M-36 0H36", PINE, 23, 1, BUTT);
    line("M-28 3h30M-6 -3h32", OAK, .8, .4);
}

PROP(mousetrap, "Mousetrap") {
    form("M-46 -8H34L48 -30V-22L34 0H-46Z", WOOD, 0, 1);
    // The top face shares its front and right edges with the side faces drawn before it, so these
    // corners must be changed in both paths.
    form("M-46 -8L-28 -30H48L34 -8Z", PINE, 0, 1);
    tube("M-4 -11L-32 -42L-20 -58L8 -27", STEEL, 2.6, .8);
    tube("M-4 -12L8 -26", BRASS, 6);
    form("M16 -14V-26L34 -32L36 -16Z", GOLD, 2, .8);
}

PROP(birdcage, "Birdcage") {
    hoop(0, -90, 6, GOLD, 2.6);
    tube("M-16 -24H16", WOOD, 2.6, .6);
    // Each bar takes its x twice, as the foot and as the control point of the curve, so all six
    // rise straight to y -48 and then bend in to meet at (0, -83) under the hoop. The base comes
    // last and hides their feet.
    for (const double x : {-30, -19, -7, 7, 19, 30})
        tube(path("M{} -4V-48Q{} -80 0 -83", x, x), GOLD, 1.8, .6);
    tube("M-30 -48Q0 -42 30 -48", GOLD, 2.6, .6);
    shiny("M-34 -10Q0 -4 34 -10V-1Q0 7 -34 -1Z", BRASS);
}

PROP(yarn, "Ball of Yarn") {
    const Colour c = "#e0508a";
    // The needles go first so that the ball covers the middle of them.
    tube("M-26 -66L20 -6M30 -64L-14 -10", STEEL, 2.6, .7);
    tube("M14 -6Q34 4 42 -4T54 0", c, 2.4, .6);
    WITH(formed(ell(0, -27, 28), c, 6))
        line("M-28 -34Q-6 -34 10 -54M-28 -26Q0 -26 18 -50M-26 -18Q6 -18 24 -44M-12 -18Q-8 -6 2 2M-2 -21Q2 -8 12 -2M8 "
             "-26Q12 -14 20 -8M16 -33Q20 -22 26 -16",
             tone(c, -.6), 1.5);
}

PROP(umbrella, "Umbrella") {
    tube("M0 -56V38a9 9 0 0 1 -18 0", OAK, 4);
    // Four scallops of 25 span the lower edge from 50 back to -50, so a change in their number or
    // width has to keep the total at 100. The pale panels inside are cut to this outline.
    WITH(formed("M-50 -6C-46 -62 46 -62 50 -6q-12 -9 -25 0q-12 -9 -25 0q-12 -9 -25 0q-12 -9 -25 0Z", "#e85878", 5))
        fill("M0 -48Q-24 -36 -25 0H0ZM0 -48Q24 -36 25 0H56V-50Z", BONE, .9);
}

PROP(handMirror, "Hand Mirror") {
    form("M-4 10H4L7 52Q0 62 -7 52Z", GOLD, 2, 1);
    form(rounded(star(0, -20, 36, 30, 12), .5), GOLD, 3, 1);
    WITH(formed(ell(0, -20, 24), "#a8dcf0", 2, .8))
        gleam("M-20 -14L6 -42M-12 -6L18 -38", 4, .7);
    ball(0, 18, 4, RED);
}

PROP(drum, "Drum") {
    WITH(formed("M-34 -46V-8Q0 8 34 -8V-46Z", RED, 0, 1, metal(RED)))
        line("M-34 -40L-22 -6L-11 -35L0 -2L11 -35L22 -6L34 -40", BONE, 2);
    tube("M-34 -8Q0 7 34 -8", BLUE, 6);
    fill(ell(0, -46, 34, 10), BONE);
    // Retraces the ellipse of the skin as a thick line, covering the join between the skin and the
    // drum's side.
    tube(ell(0, -46, 34, 10), BLUE, 4);
    tube("M-4 -48L36 -70", PINE, 3.4);
    ball(-5, -48, 4.5, PINE);
}

PROP(trumpet, "Trumpet") {
    tube(rect(-32, 0, 52, 20, 10) + "M-52 0H24", GOLD, 5);
    for (const double x : {-14, -5, 4})
        tube(path("M{} 16V-12m-2 0h4", x), BRASS, 3.6, .8);
    form("M18 -3Q42 -4 52 -20V20Q42 4 18 3Z", GOLD, 3);
    fill(ell(52, 0, 5, 20), tone(GOLD, -.5), 1, tone(GOLD, .4), 2);
    tube("M-54 -3v6", STEEL, 4);
}

PROP(concertina, "Concertina") {
    // The x squared term makes the bellows sag towards the ends: the top is about -29.8 at x 5.2
    // but -24.6 at x 26. The step of 10.4 gives six folds, with the end of 27 just past the last
    // one.
    for (const double x : range(-26, 27, 10.4))
        form(path("M{} {}l6 6v40l-6 6l-6 -6v-40z", x, -30 + x * x * .008), "#c83848", 3, .8);
    // Mirroring is applied outside the placement, so the left end board tilts the opposite way to
    // the right one. Its drop of 4 follows the sag of the bellows.
    for (const double side : {-1, 1})
        WITH(mirrored(side), at(38, 4, 1, 12)) {
            tube("M6 -12Q20 0 6 12", OAK, 3.4);
            form(rect(-8, -28, 16, 56, 4), "#3a4a70", 3);
            fill(dots({{0, -16}, {0, -6}, {0, 4}, {0, 14}}, 2.8), BONE);
        }
}

} // namespace
} // namespace art::scenes
