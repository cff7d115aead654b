/*
 * Turns drawing calls into SVG text for the current Drawing. Paints become attribute strings, and
 * gradients are first defined in that Drawing, so a gradient belongs to the picture being drawn
 * when it is made. Shapes pass their path, their attributes and how far a stroke reaches beyond
 * the path to addPath(). A transform, clip, mask or filter opens a group through Scope, sets it up
 * and closes it when the Scope dies, so scopes have to end in the reverse order of their start.
 * Measuring runs a drawing against a temporary Drawing instead.
 */
#include "kit/Drawing.h"

namespace art {
namespace {

std::string hex(Colour c) {
    // Gives the same text that Paint's bool conversion compares with, so a missing colour makes an
    // empty Paint.
    if (!c)
        return "none";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += "0123456789abcdef"[c.rgb >> shift & 15];
    return text;
}

std::string precise(const char* pattern, std::initializer_list<double> numbers) {
    std::string text;
    append(text, pattern, numbers, 4);
    return text;
}

Paint gradient(const char* tag, std::string svg, Stops stops) {
    double index = 0;
    for (const Stop& stop : stops) {
        // A negative offset marks a bare colour, which is placed by its position among all the
        // stops: three bare colours land on 0, .5 and 1. The max() keeps a single stop from
        // dividing 0 by 0.
        const double offset = stop.offset >= 0 ? stop.offset : index / max(1., static_cast<double>(stops.size()) - 1);
        append(svg, "<stop offset='{}' stop-opacity='{}' stop-color='", {offset, stop.opacity}, 3);
        svg.append(hex(stop.colour)).append("'/>");
        ++index;
    }
    Paint paint;
    paint.svg = Drawing::current().define(tag, svg);
    return paint;
}

std::string fillAttributes(const Paint& paint, double opacity) {
    std::string attributes = " fill='" + paint.svg + "'";
    if (opacity != 1)
        append(attributes, " fill-opacity='{}'", {opacity}, 3);
    return attributes;
}

std::string strokeAttributes(const Paint& paint, double width, double opacity = 1, Cap cap = ROUND) {
    std::string attributes = " stroke='" + paint.svg;
    append(attributes, "' stroke-width='{}'", {max(0., width)});
    if (opacity != 1)
        append(attributes, " stroke-opacity='{}'", {opacity}, 3);
    // ROUND writes nothing and so relies on an enclosing element to set round caps, since the
    // default in SVG is butt.
    if (cap == BUTT)
        attributes += " stroke-linecap='butt'";
    return attributes;
}

Scope grouped(std::string attributes) {
    Scope scope;
    // The Scope above has already opened its group, so group() is the new one and not its parent.
    Drawing::current().group().attributes = std::move(attributes);
    return scope;
}

/// `reach` is how far the filter spreads paint.
Scope filtered(std::string primitives, double reach) {
    Scope scope;
    Drawing::current().group().filter = std::move(primitives);
    Drawing::current().group().filterReach = reach;
    return scope;
}

std::string blurredAlpha(double radius) {
    return path("<feGaussianBlur in='SourceAlpha' stdDeviation='{}'/>", radius);
}

std::string steepenedAlpha(double slope, double intercept) {
    return path("<feComponentTransfer result='a'><feFuncA type='linear' slope='{}' intercept='{}'/>"
                "</feComponentTransfer>",
                slope, intercept);
}

/// Colours the result named "a" and lays the drawing over it.
std::string laidUnder(Colour colour, double opacity) {
    return "<feFlood flood-color='" + hex(colour) + path("' flood-opacity='{}'/>", opacity) +
           "<feComposite in2='a' operator='in'/><feMerge><feMergeNode/><feMergeNode in='SourceGraphic'/></feMerge>";
}

/// Mixes each pixel towards a colour; `alphaRow` is the last row of the colour matrix.
std::string recoloured(Colour c, double amount, const std::string& alphaRow) {
    // Each channel becomes old * (1 - amount) + share. Mixing .3 towards white gives a share of
    // .3, so black rises to .3 and white stays at 1.
    const auto share = [&](int shift) { return (c.rgb >> shift & 255) / 255. * amount; };
    const double kept = 1 - amount;
    return precise("<feColorMatrix values='{} 0 0 0 {} 0 {} 0 0 {} 0 0 {} 0 {} ",
                   {kept, share(16), kept, share(8), kept, share(0)}) +
           alphaRow + "'/>";
}

} // namespace

Paint::Paint(Colour colour) : svg(hex(colour)) {}

Paint::Paint(const char* hex) : Paint(Colour(hex)) {}

Paint linear(Stops stops, Point to) {
    return gradient("linearGradient", path("x2='{}' y2='{}'>", to.x, to.y), stops);
}

Paint radial(Stops stops, Point centre, double r) {
    return gradient("radialGradient", path("cx='{}' cy='{}' r='{}'>", centre.x, centre.y, r), stops);
}

Paint linearBetween(Point from, Point to, Stops stops) {
    return gradient("linearGradient",
                    path("gradientUnits='userSpaceOnUse' x1='{}' y1='{}' x2='{}' y2='{}'>", from.x, from.y, to.x, to.y),
                    stops);
}

Paint metal(Colour c) {
    return linear(
        {{0, tone(c, -.2)}, {.18, tone(c, .45)}, {.28, tone(c, 1)}, {.42, c}, {.78, tone(c, -.65)}, {1, tone(c, -.2)}},
        {1, 0});
}

void fill(const Path& d, const Paint& paint, double opacity, Colour edge, double edgeWidth) {
    // A stroke is centred on the outline, so only half its width reaches outside the path.
    if (edge)
        Drawing::current().addPath(d, fillAttributes(paint, opacity) + strokeAttributes(edge, edgeWidth),
                                   edgeWidth / 2);
    else
        Drawing::current().addPath(d, fillAttributes(paint, opacity), 0);
}

void fillPierced(const Path& d, const Paint& paint, double opacity) {
    Drawing::current().addPath(d, fillAttributes(paint, opacity) + " fill-rule='evenodd'", 0);
}

void line(const Path& d, const Paint& paint, double width, double opacity, Cap cap) {
    Drawing::current().addPath(d, " fill='none'" + strokeAttributes(paint, width, opacity, cap), width / 2);
}

void dashed(const Path& d, const Paint& paint, double width, const char* dashes, double opacity, Cap cap) {
    const std::string stroke = strokeAttributes(paint, width, opacity, cap);
    Drawing::current().addPath(d, " fill='none'" + stroke + " stroke-dasharray='" + dashes + "'", width / 2);
}

void spot(double x, double y, double rx, double ry, Colour c, double opacity) {
    const Paint falloff = radial({{0, c, 1}, {.35, c, .8}, {.7, c, .26}, {1, c, 0}});
    // The final false keeps the soft ellipse out of the box that measure() reports.
    Drawing::current().addPath(ell(x, y, rx, ry), fillAttributes(falloff, opacity), 0, false);
}

void spot(Point centre, double rx, double ry, Colour c, double opacity) {
    spot(centre.x, centre.y, rx, ry, c, opacity);
}

void grain(const Path& d, Colour c, double opacity, double frequencyX, double frequencyY) {
    const std::string noise =
        precise("<feTurbulence type='fractalNoise' baseFrequency='{} {}' numOctaves='3' seed='4'/>",
                {frequencyX, frequencyY != 0 ? frequencyY : frequencyX});
    // An amount of 1 replaces the noise's colours with c, and the red channel of the noise becomes
    // the alpha, 3 * opacity * red - 1.3 * opacity. At opacity .5 a red of .5 gives .1, and
    // anything below about .43 is clear, which leaves patches. The white fill only supplies the
    // shape that the last step cuts to.
    const std::string stain = recoloured(c, 1, path("{} 0 0 0 {}", 3 * opacity, -1.3 * opacity));
    WITH(filtered(noise + stain + "<feComposite in2='SourceAlpha' operator='in'/>", 0)) {
        fill(d, WHITE);
    }
}

Scope::Scope(Draw atEnd) : _atEnd(std::move(atEnd)) {
    Drawing::current().openGroup();
}

// The source gives up its open flag, so only one of the two objects closes the group.
Scope::Scope(Scope&& other) noexcept : _atEnd(std::move(other._atEnd)), _open(std::exchange(other._open, false)) {}

Scope::~Scope() {
    if (!_open)
        return;
    // Runs before the group closes, so whatever it draws still falls under this scope's transform
    // or filter.
    if (_atEnd)
        _atEnd();
    Drawing::current().closeGroup();
}

Scope mapped(Point origin, Point xAxis, Point yAxis) {
    Scope scope = grouped(
        precise(" transform='matrix({} {} {} {} {} {})'", {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y}));
    Drawing::Group& group = Drawing::current().group();
    group.matrix = group.matrix * Matrix{xAxis, yAxis, origin};
    // The renderer rejects a transform that flattens everything to a line.
    if (abs(xAxis.x * yAxis.y - xAxis.y * yAxis.x) < 1e-6)
        group.clip = Extent{};
    return scope;
}

// The squash multiplies the vertical parts after the turn, so it flattens along the outer vertical
// whatever the angle. With scale 2, turn 90 and squash .5, the x axis maps to (0, 1) and the y
// axis to (-2, 0).
Scope at(double x, double y, double scale, double turn, double squash) {
    const Point along = polar(scale, turn);
    return mapped({x, y}, {along.x, along.y * squash}, {-along.y, along.x * squash});
}

Scope at(Point origin, double scale, double turn, double squash) {
    return at(origin.x, origin.y, scale, turn, squash);
}

Scope scaled(double sx, double sy) {
    return mapped({}, {sx, 0}, {0, sy});
}

Scope mirrored(double side) {
    return scaled(side, 1);
}

Scope turned(double angle, Point pivot) {
    const Matrix turn{polar(1, angle), polar(1, angle + 90), {}};
    // This origin keeps the pivot in place. For pivot (10, 0) and 90 degrees, the turn alone gives
    // (0, 10), so the origin is (10, -10) and the pivot lands on (10, 0) again.
    return mapped(pivot - turn(pivot), turn.xAxis, turn.yAxis);
}

Scope clipped(const Path& d) {
    Scope scope;
    Drawing::current().clipGroup(d);
    return scope;
}

Scope masked(const Draw& mask) {
    // The mask is defined before grouped() opens the group that refers to it.
    return grouped(" mask='" + Drawing::current().defineMask(mask) + "'");
}

Scope faded(double opacity) {
    return grouped(precise(" opacity='{}'", {opacity}));
}

Scope blended(const char* mode) {
    return grouped(std::string(" style='mix-blend-mode:") + mode + "'");
}

Scope blurred(double radius) {
    return filtered(path("<feGaussianBlur stdDeviation='{}'/>", radius), 3 * radius);
}

Scope outlined(double width, Colour colour) {
    // The steep slope turns the blurred edge into a firm contour: alpha below about .07 disappears
    // and alpha above about .21 becomes full. Three times the blur radius covers practically all
    // of its spread.
    return filtered(blurredAlpha(width) + steepenedAlpha(7, -.5) + laidUnder(colour, .9), 3 * width);
}

Scope dropped(double dx, double dy, double radius, double opacity) {
    const std::string offset = path("<feOffset dx='{}' dy='{}' result='a'/>", dx, dy);
    return filtered(blurredAlpha(radius) + offset + laidUnder("#1c0a14", opacity), 3 * radius + max(abs(dx), abs(dy)));
}

Scope glowing(double radius, Colour colour, double opacity) {
    return filtered(blurredAlpha(radius) + steepenedAlpha(2, 0) + laidUnder(colour, opacity), 3 * radius);
}

Scope silhouette(double radius, double opacity, Colour colour) {
    const std::string blur = radius > 0 ? path("<feGaussianBlur stdDeviation='{}'/>", radius) : "";
    return filtered(recoloured(colour, 1, path("0 0 0 {} 0", opacity)) + blur, 3 * radius);
}

Scope greyed(double saturation) {
    return filtered(path("<feColorMatrix type='saturate' values='{}'/>", saturation), 0);
}

Scope tinted(Colour colour, double amount) {
    return filtered(recoloured(colour, amount, "0 0 0 1 0"), 0);
}

Box measure(const Draw& draw) {
    // Restoring the random state lets a drawing that uses chance come out the same when it is
    // drawn for real, so the box measured here still fits it. The trial Drawing takes the calls
    // while it lives.
    const std::uint64_t state = randomState();
    Drawing trial;
    draw();
    randomState() = state;
    return trial.solid();
}

void fitted(Box box, const Draw& draw, Point align) {
    const Box own = measure(draw);
    if (own.w <= 0 || own.h <= 0)
        return;
    // The smaller ratio keeps the proportions. A drawing with the box {-10, -20, 20, 40} put into
    // {252, 12, 30, 40} gets scale 1 and its origin at (267, 32), so it covers x from 257 to 277
    // with 5 to spare on each side.
    const double scale = min(box.w / own.w, box.h / own.h);
    put(draw, box.x + (box.w - own.w * scale) * align.x - own.x * scale,
        box.y + (box.h - own.h * scale) * align.y - own.y * scale, scale);
}

void put(const Draw& draw, double x, double y, double scale, double turn) {
    WITH(at(x, y, scale, turn)) {
        draw();
    }
}

} // namespace art
