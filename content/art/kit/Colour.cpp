/*
 * Mixes and shades packed colours. The functions unpack a colour into channels from 0 to 1, work
 * on those and go back through packed(), which clamps and rounds, so results cannot overflow into
 * a neighbouring channel. Mixing and greying stay in RGB, while toning passes through HSV to shift
 * the hue as well as the brightness.
 */
#include "kit/Kit.h"

namespace art {
namespace {

struct Rgb {
    double r, g, b;
};

struct Hsv {
    double h, s, v;
};

Rgb channels(Colour c) {
    return {(c.rgb >> 16 & 255) / 255., (c.rgb >> 8 & 255) / 255., (c.rgb & 255) / 255.};
}

Colour packed(Rgb c) {
    const auto byte = [](double v) { return static_cast<int>(255 * clamp(v, 0., 1.) + .5); };
    Colour result;
    result.rgb = byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    return result;
}

double wrapped(double turns) {
    return turns - std::floor(turns);
}

Hsv toHsv(Rgb c) {
    const double high = max({c.r, c.g, c.b}), span = high - min({c.r, c.g, c.b});
    // A grey has no hue, and returning here also avoids dividing by a span or maximum of 0.
    if (span == 0)
        return {0, 0, high};
    const double sixths = high == c.r   ? (c.g - c.b) / span
                          : high == c.g ? 2 + (c.b - c.r) / span
                                        : 4 + (c.r - c.g) / span;
    return {wrapped(sixths / 6), span / high, high};
}

Colour fromHsv(Hsv c) {
    const auto channel = [&](double offset) {
        const double k = 6 * wrapped(offset / 6 + c.h);
        return c.v - c.v * c.s * clamp(min(k, 4 - k), 0., 1.);
    };
    return packed({channel(5), channel(3), channel(1)});
}

} // namespace

Colour mix(Colour a, Colour b, double t) {
    const Rgb p = channels(a), q = channels(b);
    return packed({lerp(p.r, q.r, t), lerp(p.g, q.g, t), lerp(p.b, q.b, t)});
}

Colour tone(Colour c, double k) {
    constexpr double YELLOW = .15, VIOLET = .72, MOST_TURN = .055;
    auto [h, s, v] = toHsv(channels(c));
    const double t = min(1.15, abs(k));
    // Takes the shorter way round the colour wheel, from -.5 to .5. From hue .9 to YELLOW the
    // difference of -.75 becomes .25, forwards through red, and the clamp below then allows .055
    // of it.
    const double turn = wrapped((k > 0 ? YELLOW : VIOLET) - h + .5) - .5;
    h = wrapped(h + clamp(turn, -MOST_TURN, MOST_TURN) * t);
    if (k > 0)
        return fromHsv({h, s * (1 - .5 * t), min(1., v + .45 * t)});
    return mix(fromHsv({h, min(1., s + .2 * t), v * (1 - .6 * t)}), SHADE, .2 * t);
}

Colour ink(Colour c) {
    return mix(tone(c, -1), INK, .3);
}

Colour grey(Colour c) {
    const auto [r, g, b] = channels(c);
    const double level = .3 * r + .59 * g + .11 * b;
    return packed({level, level, level});
}

} // namespace art
