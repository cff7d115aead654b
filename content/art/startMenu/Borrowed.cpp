/*
 * Finds a picture by name in the full catalogue and paints it again at another size. Its extent is
 * taken first, then the scale and shift follow from that. Reseeding before each drawing makes a
 * sprite's random details the same when measured and when painted.
 */
#include "startMenu/Borrowed.h"

#include <stdexcept>

namespace art {
namespace {

const Picture& listed(const std::string& name) {
    // Built once and kept, so the returned references stay valid.
    static const Catalogue catalogue = listEverything();
    const std::string wanted = name.find('/') == std::string::npos ? "objects/" + name : name;
    for (const Picture& picture : catalogue.pictures)
        for (const Picture::Name& each : picture.names)
            if (each.library + "/" + each.name == wanted)
                return picture;
    throw std::runtime_error("there is no picture " + wanted + " to borrow");
}

void redraw(const Picture& picture) {
    reseed(picture.seed);
    if (picture.kind == Picture::Kind::SPRITE) {
        picture.draw(0);
        return;
    }
    WITH(clipped(rect(0, 0, picture.width, picture.height))) {
        picture.draw(0);
    }
}

Box extentOf(const Picture& picture) {
    if (picture.kind == Picture::Kind::SPRITE)
        return measure([&] { redraw(picture); });
    return {0, 0, 1. * picture.width, 1. * picture.height};
}

} // namespace

void borrowed(const std::string& name, Box box, Point align) {
    const Picture& picture = listed(name);
    const Box extent = extentOf(picture);
    // A 200 by 100 picture in a 50 by 50 box gets .25; align shares out the 25 of height left
    // over.
    const double scale = min(box.w / extent.w, box.h / extent.h);
    WITH(at(box.x + (box.w - extent.w * scale) * align.x, box.y + (box.h - extent.h * scale) * align.y, scale),
         at(-extent.x, -extent.y)) {
        redraw(picture);
    }
}

void borrowed(const std::string& name, double x, double y, double scale) {
    const Picture& picture = listed(name);
    const Box extent = extentOf(picture);
    // The height takes the absolute value, so mirroring never turns a picture upside down.
    WITH(at(x, y), scaled(scale, abs(scale)), at(-extent.centre().x, -extent.bottom())) {
        redraw(picture);
    }
}

} // namespace art
