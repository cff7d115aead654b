/*
 * Paints light as plain gradients: ambience covers the whole picture and so has to come before the
 * pools, shafts and motes that go on top of it.
 */
#include "scenes/stage/Light.h"

#include "scenes/stage/Scene.h"

namespace art::scenes {

void ambience(Colour middle, Colour edge, Point centre, double reach) {
    fill(rect(Box{0, 0, WIDTH, HEIGHT}.grown(50)), edge);
    fill(ell(centre, reach, reach * .75), radial({{.3, middle}, {1, edge}}));
}

void pool(double x, double y, double radius, Colour c, double strength) {
    spot(x, y, radius * 1.1, radius, c, strength);
}

// Stacks eight tapering quads, from 1.15 down to .66 of the given width. The core lies under all
// eight and the rim under one, which softens the edges. At strength .3 each quad has an opacity of
// about .043, before the fade along its length.
void shaft(Point from, Point to, double startWidth, double endWidth, Colour c, double strength) {
    constexpr int LAYERS = 8;
    // Half a unit long, so that the offsets to both sides add up to the full width.
    const Point side = polar(.5, bearing(from, to) + 90);
    const Paint fading = linearBetween(from, to, {{0, c, .5}, {.1, c, 1}, {.55, c, .55}, {1, c, 0}});
    for (int layer = 0; layer < LAYERS; ++layer) {
        const double share = 1.15 - .07 * layer;
        const Point a = side * (startWidth * share), b = side * (endWidth * share);
        fill(poly({from - a, from + a, to + b, to - b}), fading, strength / LAYERS * 1.15);
    }
}

void motes(Box area, int count, Colour c, double size) {
    for (int i = 0; i < count; ++i) {
        const double r = size * rnd(.8, 2.2);
        const Point p{rnd(area.x, area.right()), rnd(area.y, area.bottom())};
        spot(p, r, r, c, rnd(.3, .9));
    }
}

} // namespace art::scenes
