// Doctor Quill: scholar and navigator, thin as his pen.

#include "kit/Props.h"
#include "kit/portraits/Features.h"

namespace art::portraits {
namespace {

constexpr Colour PALE = "#f6c8a0", SILVER = "#b4b0c0", FROCK = "#2f8458", VELVET = "#6a3490";

void body() {
    // The coat comes first, then the neck, collar and cravat, and after them the hands with scroll
    // and book, which lie in front of the chest.
    WITH(formed("M-98 250C-106 170 -96 128 -34 104H38C98 128 106 170 98 250Z", FROCK, 12, 2)) {
        folds(FROCK, {{-72, 170}, {-70, 250}, {72, 170}, {70, 250}});
        form("M-30 104H34L26 250H-22Z", "#e0a838", 6);
        for (const double y : {176, 200, 224})
            ball(2, y, 4, OAK);
        for (const double side : {-1, 1})
            WITH(at(2, 0), mirrored(side)) {
                form("M30 96L62 122L48 142L60 152L20 236Q16 160 30 96Z", tone(FROCK, -.3), 4);
            }
    }
    // The neck widens to 37 either side at y 98. The collar and cravat are painted over that part,
    // and the knot then hides where the two halves of the cravat meet at x 2.
    neck(15, 130, PALE);
    for (const double side : {-1, 1})
        WITH(at(2, 0), mirrored(side)) {
            form("M0 122Q10 96 44 70L40 110Z", BONE, 3, 1.3);
            form("M0 126L30 112Q38 128 30 146Z", "#c22e34", 3, 1.3);
        }
    form(ell(2, 127, 8), "#c22e34", 2, 1.3);
    // Scroll, sleeve and fist have to follow in this order: the fist covers the end of the sleeve
    // and closes round the scroll. It is mirrored to bring its wrist to the lower right, where the
    // sleeve is.
    put(props::scroll, 74, 190, 1.5, -66);
    form(taper({{72, 214}, {82, 262}}, 34, 40), FROCK, 5, 1.4);
    WITH(at(60, 186, .78, 24), mirrored()) {
        fist(PALE);
    }
    WITH(at(-52, 196, 1, -12)) {
        // The pages are as large as the cover but sit 6 further right and 6 higher, so they show
        // along those two edges once the cover is on.
        form(rect(-36, -46, 80, 110, 4), PAPER, 2);
        WITH(formed(rect(-42, -40, 80, 110, 5), "#9c2c38", 5, 1.5)) {
            line(rect(-28, -31, 58, 90, 3) + "M-34 -40V70", GOLD, 2);
            fill(poly(star(1, 0, 20, 5, 4)) + poly(star(1, 0, 11, 5, 8)), GOLD);
        }
        for (const double y : {42, 32, 22, 12})
            form(taper({{-46, y + 4}, {-16 - abs(y - 25) * .5, y}}, 11, 9), PALE, 2, 1);
    }
}

void cap() {
    WITH(at(0, -92, 1, -6)) {
        WITH(formed("M-50 14L-44 -40Q0 -60 46 -40L52 12Q0 -8 -50 14Z", VELVET, 8, 1.6)) {
            tube("M-54 6Q0 -15 56 4", GOLD, 7, .8);
            for (const double x : {-28, 1, 30})
                fill(poly(star(x, -27 + abs(x) * .14, 8, 3, 4)), GOLD);
        }
        // The cord is painted before the tassel and the two beads, which cover its ends at the
        // crown and at the side.
        tube("M0 -52C30 -68 64 -54 66 -16", GOLD, 3);
        form("M62 -14H70L78 20Q66 26 56 20Z", GOLD, 3);
        ball(66, -15, 6, GOLD);
        ball(0, -52, 6, GOLD);
    }
}

void head() {
    hair("M30 -84L74 -78L62 -66L88 -54L68 -46L82 -26L60 -28L62 -8L36 -26Z", SILVER, {0, -60});
    hair("M-30 -88L-78 -88L-66 -72L-98 -62L-76 -50L-94 -28L-70 -30L-74 -4L-36 -20Z", SILVER, {0, -60});
    // The pen has to come before the ear and face, so that its foot is tucked behind the ear.
    WITH(at(-44, -18, 1.25, -8), mirrored()) {
        WITH(formed("M2 -6C0 -50 14 -92 42 -112C42 -88 34 -76 27 -68L34 -68C28 -44 14 -26 2 -6Z", "#5cc8e8", 3, 1)) {
            line("M10 -44l-4 -14M17 -68l-2 -14M12 -44l14 -6", "#2c80b0", 1.2);
        }
        line("M0 0Q10 -66 37 -104", BONE, 1.8);
    }
    ear(-50, -12, PALE, 1.1);
    WITH(face("M-46 -66C-44 -120 48 -120 50 -66C50 -40 52 -20 48 0C42 24 38 62 12 76C-18 72 -34 30 -42 4Q-48 -20 -46 "
              "-66Z",
              PALE, 6, -88)) {
        crease("M-22 -76Q4 -82 30 -76M-32 12Q-26 22 -25 36", PALE, 1.5);
    }
    // The goatee starts at y 58, well above the chin at 76, and hangs down to 108. Its root lies
    // above it, so the strands run downwards.
    hair("M-4 58Q12 52 28 56C30 78 20 92 26 108C6 102 -4 82 -4 58Z", SILVER, {10, 20}, 2);
    eyes({.skin = PALE, .iris = "#4c8ce0", .left = {-19, -28}, .right = {31, -28}, .size = .95});
    form(taper({{-4, -60}, {-22, -66}, {-42, -56}}, 9, 3) + taper({{18, -62}, {34, -73}, {54, -66}}, 9, 3), SILVER, 1.5,
         .9);
    mouth("M-10 34Q10 41 32 32C26 52 0 54 -10 34Z", 43, {12, 56});
    crease("M-15 36q1 -5 6 -6M36 33q-1 -4 -5 -5", PALE);
    // The far lens is narrower, 21 against 24, much as eyes() narrows the far eye. Glass and glint
    // go over the finished eyes, and the rim covers the edge of the glass.
    for (const auto& [x, rx] : Rows<double, double>{{-20, 24}, {33, 21}}) {
        fill(ell(x, -28, rx, 24), "#d8f4ff", .22);
        gleam(path("M{} -38l9 -8", x - 15), 3, .75);
        tube(ell(x, -28, rx, 24), GOLD, 3.2, .8);
    }
    // The bridge runs from x 3 to 13 while the rims leave a gap from 4 to 12, so it overlaps both
    // by 1.
    tube("M-44 -30L-54 -28M3 -33Q8 -38 13 -33", GOLD, 3, .8);
    nose("M3 -30Q2 -4 -3 10Q-5 20 6 19Q22 28 38 20C48 12 26 2 14 -30Z",
         "M-2 10Q-5 20 6 19Q22 28 38 20C48 12 26 2 15 -26", PALE, {24, 11});
    cap();
}

} // namespace

const Sitter QUILL_SITTER{body, head, nullptr, "#c8a8f0", 4};

} // namespace art::portraits
