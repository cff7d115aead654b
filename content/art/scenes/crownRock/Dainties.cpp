// Findable things of the palace kitchen and its garden.

#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {
namespace {

PROP(whisk, "Whisk") {
    // Both inner points of each curve lie at r, so the wire swings out to three quarters of that:
    // 22.5 for the outer loop and 10.5 for the inner.
    for (const double r : {30, 14})
        tube(path("M0 -8C{} 30 {} 54 0 54C{} 54 {} 30 0 -8", -r, -r, r, r), STEEL, 2.4, .9);
    tube("M0 -8V54", STEEL, 2, .9);
    // Painted last, because the wires all meet at -8 and the grip covers their ends.
    tube("M0 -8V-44", RED, 10);
}

PROP(cleaver, "Cleaver") {
    tube("M12 -14H52", OAK, 11);
    WITH(formed("M-48 -22H14V20Q-18 26 -48 18Z", STEEL, 3))
        line("M-48 15Q-18 23 14 17", WHITE, 6, .8);
    fill(ell(-38, -12, 4), IRON);
    fill(dots({{28, -14}, {44, -14}}, 2), GOLD);
}

PROP(grater, "Grater") {
    tube("M-12 -66V-82H12V-66", DARK_OAK, 6);
    shiny("M-19 -68H19L28 0H-28Z", STEEL);
    for (const double y : range(-58, -4, 11))
        for (const double k : {-1., -.33, .33, 1.})
            fill(ell(k * (19 + y * .13), y, 2.4, 3.2), IRON);
}

PROP(chefsHat, "Chef's Hat") {
    WITH(formed("M-24 -20V-36C-56 -40 -46 -76 -22 -68C-16 -90 16 -90 22 -68C46 -76 56 -40 24 -36V-20Z", "#f8f8fc", 6))
        line("M-12 -22Q-12 -46 -20 -62M12 -22Q12 -46 20 -62M0 -22V-52", "#a8a8c8", 1.8);
    // The band starts at -22, just above the foot of the crown at -20, and hides it.
    form("M-26 -22H26V-2Q0 4 -26 -2Z", "#f8f8fc", 3);
}

PROP(cupcake, "Cupcake") {
    WITH(formed("M-28 -30H28L20 0H-20Z", "#48b0d8", 3))
        line("M-17 -30L-12 0M-6 -30L-4 0M6 -30L4 0M17 -30L12 0", ink(BLUE), 1.2, .6);
    // The pairs are radius and height, from the bottom up, so each smaller swirl sits on top of
    // the one before.
    for (const auto& [r, y] : Points{{32, -35}, {24, -47}, {14, -57}})
        form(ell(0, y, r, 10), "#ffb4d0", 3, 1);
    ball(0, -70, 7, RED);
}

PROP(friedEgg, "Fried Egg") {
    form("M-40 0C-46 -26 -14 -24 0 -30C26 -36 30 -16 42 -6C50 16 20 22 6 26C-16 32 -34 18 -40 0Z", "#fffcf4", 3);
    ball(-2, -3, 15, "#ffb418");
}

PROP(iceCream, "Ice Cream") {
    WITH(formed("M-19 0H19L0 56Z", PINE, 3))
        line("M-19 4L10 30M-6 0L15 18M-12 24L6 42M19 4L-10 30M6 0L-15 18M12 24L-6 42", OAK, 1.2, .6);
    form("M-22 2C-30 -34 30 -34 22 2Q16 8 10 2Q2 12 -6 3Q-14 9 -22 2Z", "#ff9cbc", 4);
    form("M-17 -20C-22 -52 22 -52 17 -20Q0 -12 -17 -20Z", BONE, 4);
    ball(0, -47, 5, RED);
}

PROP(aubergine, "Aubergine") {
    form("M30 -44C10 -44 6 -28 -22 -30C-54 -28 -50 6 -16 4C20 2 48 -22 30 -44Z", "#7038a0", 6);
    form("M16 -42L24 -36L24 -26L32 -32L38 -24Q44 -38 36 -45L44 -54L39 -57L31 -48Q22 -50 16 -42Z", LEAF, 2);
    gleam("M-34 -18Q-28 -25 -14 -23");
}

PROP(rose, "Rose") {
    tube("M0 -20Q6 16 -2 54", YEW, 3.6);
    form(lens({3, 22}, {28, 4}, 14) + lens({2, 34}, {-24, 16}, 13), LEAF, 2);
    form("M-21 -44Q-26 -10 0 -10Q26 -10 21 -44Q0 -60 -21 -44Z", "#e02040", 4);
    line("M-20 -40Q4 -36 8 -12M20 -40Q8 -36 1 -29M-12 -45Q0 -34 12 -45Q0 -54 -5 -45Q0 -42 4 -45", "#800c28", 1.8);
}

PROP(swan, "Swan") {
    const Colour white = "#fcfcff";
    // The neck goes before the body, which hides its root, and the beak comes later to cover the
    // blunt end of the head.
    tube("M-24 -14C-50 -28 -12 -52 -22 -68Q-28 -76 -36 -68", white, 11);
    form("M-36 -14Q-34 2 -8 2H20Q44 -4 50 -32Q20 -18 -10 -28Q-30 -30 -36 -14Z", white, 5);
    form("M-14 -16Q-8 -46 38 -44L30 -35L38 -32L27 -24L32 -20Q10 0 -14 -16Z", white, 3, .9);
    form("M-38 -73L-54 -59L-34 -63Z", ORANGE, 1);
    fill(ell(-32, -69, 2.2), INK);
}

PROP(peacock, "Peacock") {
    // Ends at 1 and not 0 so that the feather at 0 is included: ten in all, from flat left over
    // the top to flat right. Each is drawn pointing right and then turned about (0, -22), where
    // the body covers the roots.
    for (const double angle : range(-180, 1, 20))
        WITH(at(0, -22, 1, angle)) {
            form("M0 0L46 -11Q64 0 46 11Z", "#20a070", 2, .8);
            fill(ell(46, 0, 7, 6), GOLD);
            fill(ell(46, 0, 4), NAVY);
        }
    tube("M-4 -10V2M4 -10V2", BRASS, 2);
    form("M0 -8C-22 -10 -12 -30 -5 -38C-12 -60 12 -60 6 -38C14 -30 20 -10 0 -8Z", "#2868e0", 3);
    form("M-5 -50L-14 -46L-5 -44Z", GOLD, 0, .6);
    fill(ell(-1, -49, 1.8), WHITE);
}

PROP(hedgehog, "Hedgehog") {
    form("M-16 -26Q-30 -16 -46 -10Q-34 2 -10 0Z", "#e8c498", 3);
    // The spiny outline is centred at -8 and would reach down to about 32. The clip ends at 0,
    // which gives the hedgehog a flat belly to stand on.
    WITH(clipped(rect(-60, -70, 120, 70)), formed(poly(star(8, -8, 40, 30, 22)), "#80583c", 5))
        litter({-20, -38, 56, 36}, 40, PINE, 10, 1.8);
    fill(dots({{-46, -10}, {-31, -14}}, 2.8), INK);
    tube("M-12 1h-6M26 1h-6", "#e8c498", 4);
}

PROP(ladybird, "Ladybird") {
    // Legs and feelers start inside the outline of the body and head, which are painted over them.
    line("M-20 -10l-14 -8M-22 4h-14M-18 18l-12 10M20 -10l14 -8M22 4h14M18 18l12 10M-4 -32l-6 -10M4 -32l6 -10", INK,
         2.6);
    ball(0, -24, 12, "#34304c");
    ball(0, 4, 26, "#f03020");
    line("M0 -22V30", INK, 2);
    fill(dots({{-11, -8}, {11, -8}, {-16, 7}, {16, 7}, {-8, 19}, {8, 19}}, 4.4), INK);
}

PROP(bee, "Bee") {
    form(lens({0, -10}, {-10, -46}, 22) + lens({2, -10}, {26, -40}, 20), "#e0f4ff", 2);
    form("M30 -3L44 2L30 6Z", IRON, 0);
    WITH(formed(ell(4, 2, 30, 20), GOLD, 5))
        line("M-6 -20Q0 2 -6 24M9 -20Q15 2 9 24M23 -20Q29 2 23 24", INK, 7);
    ball(-28, 0, 13, "#483848");
    fill(ell(-32, -3, 3.4), WHITE);
    line("M-30 -12Q-32 -24 -42 -24", INK, 2);
}

// Built from the boots up, and the order matters: the beard covers the lower face, the nose lies
// on the beard, and the hat hides the top of the head.
PROP(gnome, "Garden Gnome") {
    form(ell(-11, -4, 11, 5) + ell(11, -4, 11, 5), DARK_OAK, 2);
    form("M-20 -7Q-28 -36 -12 -48H12Q28 -36 20 -7Z", BLUE, 5);
    line("M-22 -17H22", INK, 4);
    form(ell(0, -52, 14, 12) + ell(-23, -26, 5) + ell(23, -26, 5), SKIN, 2);
    form("M-15 -52Q0 -44 15 -52Q16 -30 0 -20Q-16 -30 -15 -52Z", WHITE, 3);
    ball(0, -49, 4, "#f08878");
    fill(dots({{-6, -54}, {6, -54}}, 1.6), INK);
    form("M-17 -57Q-10 -82 6 -98Q8 -76 17 -57Q0 -62 -17 -57Z", RED, 4);
}

PROP(rake, "Rake") {
    tube("M0 62V-44", PINE, 5);
    tube("M-22 -44H22M-22 -44v-14M-11 -44v-14M0 -44v-14M11 -44v-14M22 -44v-14", "#8c98b0", 4);
}

PROP(acorn, "Acorn") {
    form("M-20 -6C-24 22 -8 30 0 36C8 30 24 22 20 -6Z", "#d89040", 5);
    tube("M0 -22Q0 -32 7 -36", OAK, 5);
    // The cup comes after the stalk to cover its lower end at -22.
    WITH(formed("M-26 0C-28 -32 28 -32 26 0Q0 6 -26 0Z", OAK, 3))
        dashed("M-24 -5H24M-22 -12H22M-16 -19H16", PINE, 2, "3 4", .6);
}

PROP(rabbit, "Rabbit") {
    const Colour fur = "#d8c0a8";
    form(ell(34, -12, 9), WHITE, 2);
    // The ears are rooted at -46, inside the head that is painted later. Only the nearer ear then
    // gets a pink lining.
    form(lens({-16, -46}, {-2, -90}, 15) + lens({-22, -46}, {-26, -92}, 15), fur, 2);
    fill(lens({-22, -52}, {-25, -84}, 6), "#f098a8");
    form("M-24 0C-34 -50 34 -56 32 -10Q32 0 20 0Z", fur, 6);
    form("M-40 -36C-36 -60 -4 -58 -6 -38C-8 -24 -38 -24 -40 -36Z", fur, 3);
    line("M20 -26Q0 -26 4 -4H-6", tone(fur, -.6), 1.5);
    fill(ell(-26, -43, 2.6), INK);
    fill(ell(-40, -37, 2.6), "#e06880");
}

PROP(racket, "Racket") {
    WITH(clipped(ell(0, -26, 23, 30)))
        for (const double k : range(-28, 30, 7))
            line(path("M{} -60V8M-26 {}H26", k, k - 26), BONE, 1.4);
    tube(ell(0, -26, 23, 30) + "M0 5V40", PINE, 5);
    tube("M0 32V56", RED, 8);
}

} // namespace
} // namespace art::scenes::fort
