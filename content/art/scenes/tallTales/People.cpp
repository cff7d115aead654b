// Sailors, mermaids and ghosts.

#include "scenes/tallTales/Cast.h"

namespace art::scenes::tales {
namespace {

void bareArm(Point shoulder, const Arm& arm, Colour skin) {
    const auto [elbow, hand] = arm;
    form(taper({shoulder, elbow, hand}, 11, 6.5), skin, 1.6, .7);
    WITH(at(hand, 1, bearing(elbow, hand)))
        form("M-3 -3L2 -7Q5 -7 4 -4L10 -3Q13 0 10 3Q2 6 -3 3Z", skin, 1, .6);
    fill(ell(shoulder, 5.4), tone(skin, .1));
}

void sleeve(Point shoulder, const Arm& arm, Colour cloth, Colour skin) {
    bareArm(shoulder, arm, skin);
    const Point cuff = lerp(arm[0], arm[1], .8);
    tube(curve({shoulder, arm[0], cuff}), cloth, 11, .7);
    WITH(at(cuff, 1, bearing(arm[0], arm[1])))
        form(rect(-4, -7.5, 8, 15, 3), WHITE, 1.5, .6);
}

void face(Colour skin, Colour features, bool eyesShut, bool singing) {
    WITH(formed("M-19 -6Q-19 -24 0 -24Q20 -24 20 -5Q21 8 14 16Q7 23 2 22Q-10 20 -16 10Z", skin, 2.2, .8)) {
        spot(-9, 9, 7, 5, ROSE, .55);
        spot(16, 9, 5, 4, ROSE, .55);
    }
    for (const double x : {-5, 12}) {
        line(path("M{} -8q4 -3 8 0", x - 4), features, 1, .7);
        if (eyesShut) {
            line(path("M{} 0q4.5 5 9 0", x - 4.5), features, 1.7);
            continue;
        }
        fill(ell(x, 1, 4.4, 4.8), WHITE);
        fill(ell(x + 1, 1.2, 3, 3.8), features);
        fill(ell(x, -.4, 1.2), WHITE);
        line(path("M{} -1q5 -6 10 0", x - 5), features, 1.6);
    }
    line("M5 5Q8 8 4.5 9", tone(skin, -.5), 1);
    fill(singing ? ell(4, 15, 3.2, 4) : "M-2 12.5Q4 14.5 10 12Q5 20.5 -2 12.5Z", "#b83050");
}

void mermaidTail(Colour c) {
    WITH(at(66, 62, 1, -30))
        for (const double side : {-1, 1})
            WITH(mirrored(side), formed("M0 -6Q26 -2 36 36Q8 34 0 12Z", tone(c, .3), 2, .8))
                line("M2 0Q20 10 32 33M2 4Q12 16 22 33", tone(c, -.3), .9, .7);
    WITH(formed("M-15 -28Q-32 2 -2 6Q22 6 28 14Q30 56 66 66L70 58Q52 46 58 10Q58 -22 17 -28Z", c, 5, .9))
        for (const double row : range(0, 16))
            for (const double x : range(-30 + std::fmod(row, 2) * 4, 70, 8))
                fill(path("M{} {}q4 8 8 0q-4 4 -8 0Z", x, row * 6 - 26), tone(c, rnd(.3, .9)), .8);
}

void tresses(Colour c) {
    WITH(formed("M10 -120Q-22 -126 -28 -98Q-30 -84 -46 -80Q-64 -74 -60 -54Q-54 -64 -46 -60Q-62 -44 -48 -26Q-46 -40 "
                "-36 -42Q-34 -30 -20 -32Q0 -50 26 -64Q36 -76 29 -96Q28 -116 10 -120Z",
                c, 4, .9))
        for (const double x : {0, 8, 16})
            line(path("M{} -112Q{} -80 {} -72T{} -36", x - 16, x - 26, x - 40, x - 50), tone(c, .5), 1.3, .6);
}

void fringe(Colour c) {
    form("M8 -28Q-22 -32 -23 -2Q-24 12 -16 20Q-18 4 -13 -5Q0 -7 8 -18Q13 -9 21 -4Q28 -22 8 -28Z", c, 2, .7);
    line("M-16 -12Q-12 -23 0 -24", tone(c, .7), 2, .7);
}

Paint fadingDown(Colour c) {
    return linear({{0, tone(c, .35)}, {.5, c, .92}, {1, c, .2}});
}

void gown(Colour c) {
    for (const auto& [hem, flare] : Points{{0, 54}, {-22, 46}, {-44, 34}}) {
        Path tier = path("M-10 -80Q{} -70 {} {}", -flare, -flare - 8, hem - 6);
        for (int frill = 0; frill < 6; ++frill)
            tier += path("q{} 13 {} {}", flare / 6, flare / 3, (2.5 - frill) * 1.5);
        tier += path("Q{} -66 11 -80Z", flare - 10);
        fill(tier, linear({{0, tone(c, -.4)}, {.6, c, .9}, {1, tone(c, .5), hem < 0 ? .95 : .4}}));
        line(tier, mix(c, WHITE, .7), 1.3, .85);
    }
    form("M-10 -78Q-10 -94 -16 -108Q0 -102 17 -108Q13 -92 11 -78L1 -70Z", c, 3, .7);
    line("M-3 -100L5 -94L-3 -88L5 -82", WHITE, 1);
}

void frockCoat(Colour c, Colour mist) {
    fill("M-17 -72Q-20 -34 -32 -24Q-46 -14 -58 -26Q-52 2 -22 -2Q22 -12 18 -72Z", fadingDown(mist));
    form("M-10 -112H12L17 -66H-12Z", WHITE, 2, .6);
    fill(dots({{5, -92}, {6, -83}, {7, -74}}, 1.7), BRASS);
    for (const Path& skirt : {Path("M-4 -114L-18 -108Q-16 -76 -36 -48Q-20 -38 -6 -48Q2 -80 -4 -114Z"),
                              Path("M10 -114L19 -108Q20 -78 28 -52L18 -48Q11 -80 10 -114Z")})
        WITH(formed(skirt, c, 3, .7))
            line(skirt, "#f8f0a8", 3.5);
    form("M-2 -112H11L9 -98L4 -95L0 -99Z", WHITE, 1.5, .6);
}

} // namespace

Draw sailor(const figures::Look& look, Gesture gesture, double heading) {
    figures::Pose pose;
    if (gesture == Gesture::WAVE || gesture == Gesture::CHEER)
        pose.hands[1] = {4, 23, 58};
    if (gesture == Gesture::CHEER)
        pose.hands[0] = {4, -23, 58};
    if (gesture == Gesture::OFFER)
        pose.hands[0] = {18, -8, 40}, pose.hands[1] = {18, 8, 40};
    pose.mouthOpen = gesture != Gesture::STAND;
    return [=] { figures::figure(look, pose, heading); };
}

void mermaid(const Mermaid& who) {
    tresses(who.hair);
    bareArm({14, -62}, who.farArm, tone(who.skin, -.08));
    form("M-15 -22Q-8 -40 -16 -63Q-4 -67 -3 -78H8Q8 -67 18 -63Q12 -42 17 -22Z", who.skin, 2.5, .8);
    WITH(formed("M-13 -24Q-10 -40 -15 -54Q-6 -61 2 -53Q11 -61 18 -54Q14 -40 16 -24Z", who.bodice, 3, .7))
        line("M2 -28L-10 -55M2 -28L-3 -56M2 -28L8 -57M2 -28L14 -55", tone(who.bodice, .6), 1, .8);
    mermaidTail(who.tail);
    for (const double t : steps(6))
        ball(-15 + t * 33, -27 + std::sin(t * PI) * 4, 3, CREAM, .5);
    dashed("M-5 -68Q3 -58 10 -68", WHITE, 3, "0.1 3.4");
    WITH(at(3, -92, 1, who.singing ? -8 : 6)) {
        face(who.skin, "#402848", who.singing, who.singing);
        fringe(who.hair);
    }
    if (who.instrument)
        who.instrument();
    bareArm({-13, -61}, who.nearArm, who.skin);
}

void ghost(const Ghost& who) {
    constexpr Colour PALLOR = "#d8fff4", WIG = "#f0f4ff";
    const auto arm = [&](Point shoulder, const Arm& joints) {
        who.lady ? bareArm(shoulder, joints, PALLOR) : sleeve(shoulder, joints, who.dress, PALLOR);
    };
    arm({14, -106}, who.farArm);
    if (who.lady) {
        form("M-16 -106Q-4 -112 -3 -120H7Q8 -112 17 -106L0 -94Z", PALLOR, 1.5, .6);
        gown(who.dress);
    } else {
        frockCoat(who.dress, PALLOR);
    }
    WITH(at(2, -132, .92, -6)) {
        if (who.lady)
            WITH(formed("M-20 4Q-32 -14 -22 -28Q-24 -54 -2 -54Q20 -54 18 -30Q30 -16 20 0Z", WIG, 4, .7))
                line("M-22 -28Q0 -40 18 -30M-16 -42Q0 -50 12 -44", who.dress, 2.5);
        face(PALLOR, "#284868", who.lady, false);
        if (who.lady)
            fringe(WIG);
        else
            form("M5 10Q-4 5 -9 11Q-13 12 -14 8Q-14 19 5 13Q22 18 23 7Q20 12 17 10Q11 5 5 10Z", WIG, 1, .7);
        for (const double y : {-4, 5, 14})
            form(ell(-21, y, 6.5, 5), WIG, 1.5, .6);
        if (!who.lady)
            fitted({-34, -44, 68, 34}, [&] { props::tricorn(tone(who.dress, -.3)); });
    }
    arm({-13, -105}, who.nearArm);
}

} // namespace art::scenes::tales
