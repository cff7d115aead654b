#pragma once

// Flat drawing. Every call adds to the picture that the baker is making on this thread, over what is already there.
// Transforms, clips and filters hold for the block of a WITH.

#include "kit/Colour.h"
#include "kit/Geometry.h"

#include <functional>

namespace art {

using Draw = std::function<void()>;

/// A colour or a gradient.
struct Paint {
    Paint(Colour colour = NONE);
    Paint(const char* hex);
    explicit operator bool() const { return svg != "none"; }

    std::string svg;
};

/// A step of a gradient: a bare colour (evenly spaced), or {offset, colour} or {offset, colour, opacity}.
struct Stop {
    Stop(Colour colour) : colour(colour) {}
    Stop(const char* hex) : colour(hex) {}
    Stop(double offset, Colour colour, double opacity = 1) : offset(offset), colour(colour), opacity(opacity) {}

    double offset = -1;
    Colour colour;
    double opacity = 1;
};
using Stops = std::initializer_list<Stop>;

/// Runs from the top left of the painted shape's box to `to`, in shares of that box: downwards unless told otherwise.
Paint linear(Stops stops, Point to = {0, 1});
Paint radial(Stops stops, Point centre = {.5, .5}, double r = .5);
/// Runs between two points of the drawing, so that several shapes (or a level line) can share it.
Paint linearBetween(Point from, Point to, Stops stops);
/// An upright cylinder of metal or glass: hot band, dark core, bounce light.
Paint metal(Colour c);

void fill(const Path& d, const Paint& paint, double opacity = 1, Colour edge = NONE, double edgeWidth = 1);
/// Like fill(), but wherever two outlines of the path overlap there is a hole.
void fillPierced(const Path& d, const Paint& paint, double opacity = 1);

enum Cap { ROUND, BUTT };
void line(const Path& d, const Paint& paint, double width = 1, double opacity = 1, Cap cap = ROUND);
/// `dashes` are lengths on and off, such as "4 3".
void dashed(const Path& d, const Paint& paint, double width, const char* dashes, double opacity = 1, Cap cap = ROUND);
/// A soft ellipse: contact shadow, blush, glow.
void spot(double x, double y, double rx, double ry, Colour c = SHADE, double opacity = .5);
void spot(Point centre, double rx, double ry, Colour c = SHADE, double opacity = .5);
/// Mottles the area with a colour. Unequal frequencies, such as .006 and .2, streak it like wood. A filter.
void grain(const Path& d, Colour c, double opacity, double frequencyX, double frequencyY = 0);

/// Holds a transform, clip or filter open until it goes out of scope. Use it through WITH.
class [[nodiscard]] Scope {
public:
    explicit Scope(Draw atEnd = {});
    Scope(Scope&& other) noexcept;
    ~Scope();

private:
    Draw _atEnd;
    bool _open = true;
};

/// WITH(at(10, 20), outlined()) { ... } draws the block inside those scopes, the first outermost.
#define WITH(...)                                                                                                      \
    if (const ::art::Scope scopes[] = {__VA_ARGS__}; false) {                                                          \
    } else

/// Moves the origin, then scales and turns. A squash below 1 lays the drawing down on a level surface.
Scope at(double x, double y, double scale = 1, double turn = 0, double squash = 1);
Scope at(Point origin, double scale = 1, double turn = 0, double squash = 1);
Scope scaled(double sx, double sy);
/// Flips left and right about x = 0 if `side` is -1, so that `for (int side : {-1, 1})` draws a pair.
Scope mirrored(double side = -1);
Scope turned(double angle, Point pivot = {});
/// Maps the unit vectors to `xAxis` and `yAxis` and the origin to `origin`: a decal on a sloping surface.
Scope mapped(Point origin, Point xAxis, Point yAxis);
Scope clipped(const Path& d);
/// Shows the block only as far as `mask` draws white over it.
Scope masked(const Draw& mask);
Scope faded(double opacity);
/// "multiply", "screen", "overlay" and the other CSS blend modes.
Scope blended(const char* mode);

// Filters. Each costs time in proportion to the whole picture's area, so put many shapes under one.

Scope blurred(double radius);
/// One contour round everything drawn inside.
Scope outlined(double width = 1, Colour colour = INK);
/// One soft shadow behind everything drawn inside.
Scope dropped(double dx, double dy, double radius, double opacity = .5);
/// A halo behind everything drawn inside.
Scope glowing(double radius, Colour colour = SUN, double opacity = 1);
/// Turns everything drawn inside into one flat, optionally soft, shape.
Scope silhouette(double radius, double opacity, Colour colour = "#1a081a");
/// Drains the colour; 0 leaves plain grey.
Scope greyed(double saturation = 0);
/// Mixes everything drawn inside towards one colour: haze, night, a pressed button.
Scope tinted(Colour colour, double amount);

/// The box that a drawing would cover, leaving out spots and shadows. Draws nothing and uses up no chance.
Box measure(const Draw& draw);
/// Draws as large as fits in the box, about its centre or, with `align` {.5, 1}, standing on its bottom edge.
void fitted(Box box, const Draw& draw, Point align = {.5, .5});
/// Short for WITH(at(x, y, scale, turn)) draw().
void put(const Draw& draw, double x, double y, double scale = 1, double turn = 0);

} // namespace art
