#pragma once

// Interface furniture. Each piece fills the box it is given, outline and shadow included, so a piece that is a whole
// picture is drawn with {0, 0, width, height}. The game writes the words.

#include "kit/Kit.h"

namespace art::ui {

inline constexpr Colour CRIMSON = "#c22e34", LAGOON = "#1f98a8", AMBER = "#f5a41e", SLATE = "#5c6880";
/// Backgrounds for goods: ordinary ones, those sold for guineas, and prizes.
inline constexpr Colour SKY_GLOW = "#b8f0f0", PREMIUM_GLOW = "#f0b8ff", PRIZE_GLOW = "#ffe08a";

// Windows

struct WindowStyle {
    /// The width of the title plaque that straddles the top beam; 0 for none.
    double titleWidth = 0;
    /// Its height. The plaque's top is the box's top, so the title is centred half this far down.
    double titleHeight = 76;
    Colour titleColour = CRIMSON;
    /// Bare planking left above the parchment, for tabs, and below it, for buttons.
    double header = 0, footer = 0;
    /// Without parchment the inside is dark planking.
    bool paper = true;
    /// The thickness of the beams; 0 chooses one to suit the size.
    double beam = 0;
};

/// A whole window: planking, beams with iron corners and rope lashings, parchment, title plaque. Returns the area that
/// is free for content. For example window({0, 0, 640, 480}, {.titleWidth = 320}).
Box window(Box box, const WindowStyle& style = {});
/// Only the beams, corners and lashings, open in the middle. Returns the opening.
Box frame(Box box, double beam = 40);
/// A small window: parchment nailed to one rounded board. Returns the parchment's area.
Box panel(Box box, double rim = 12, Colour wood = WOOD);
/// A tooltip: cream in a thin wooden rim, with a tail from the nearest side of `body` to `tip` if that lies outside it.
void tooltip(Box body, Point tip);
void tooltip(Box body);
/// A white speech bubble with such a tail.
void bubble(Box body, Point tip, Colour c = WHITE);

// Surfaces

/// One plank with grain, knots and chipped edges, lying along the longer side.
void board(Box box, Colour c = WOOD, double radius = 8);
/// A wall of level planks.
void planking(Box box, Colour c = OAK, double plankHeight = 56);
void parchment(Box box, Colour c = PAPER);
/// Parchment hanging between two rolls, which are level unless `rollsAtSides`.
void scroll(Box box, bool rollsAtSides = false);
/// A raised cream card.
void card(Box box, Colour c = "#fbe6b8", double radius = 13);
/// A pane of coloured light and sun rays to show goods in, optionally with a grassy mound to stand them on.
void showcase(Box box, Colour glow = SKY_GLOW, bool mound = false);
/// A dark recess in wood, for white figures and bars.
void well(Box box, double radius = 10);
/// A shallow recess in parchment, for brown text, rows and icons.
void inset(Box box, double radius = 10, Colour c = "#e2b874");
/// An unchosen tab is wood and a chosen one parchment; both are open at the bottom.
void tab(Box box, bool chosen);

// Trimmings

/// The gold-edged title plaque. Its carved waves take height * 1.3 at either end of the box.
void plaque(Box box, Colour c = CRIMSON, bool waves = true);
/// A cloth banner with folded, forked ends.
void ribbon(Box box, Colour c = CRIMSON);
/// The coloured part of a progress bar; lay it over a well().
void barFill(Box box, Colour c = GREEN);
/// An inked rule with a diamond in the middle.
void divider(double x, double y, double width, Colour c = "#a8703a");
void nail(double x, double y, double r = 4);
/// Rays that fade out towards the radius.
void sunburst(double x, double y, double r, Colour c = SUN, int rays = 14, double opacity = .8);
/// A pointed seal, for "New" or "-30%".
void badge(double x, double y, double r, Colour c = RED);
/// A plain glossy disc, for a count or a page dot.
void pip(double x, double y, double r, Colour c = RED);
/// A coloured disc in a ring of wood and rope.
void medallion(double x, double y, double r, Colour c = "#2fb0c0");
void padlock(double x, double y, double size);

// Buttons

enum class Glyph { CLOSE, TICK, PLUS, MINUS, LEFT, RIGHT, UP, DOWN, PLAY, PAUSE, ROTATE, MOVE, QUESTION, INFO, MENU };

/// A white sign about `size` across, edged to suit a ground of colour `on`.
void glyph(Glyph sign, double x, double y, double size, Colour on = GREEN, Colour c = WHITE);
/// Any stroke in the same manner.
void glyph(const Path& d, double width, Colour on = GREEN, Colour c = WHITE);
/// A glossy button. Its face is centred 2 px above the middle of the box.
void button(Box box, Colour c = GREEN);
void roundButton(double x, double y, double r, Colour c = GREEN);

/// The names of a button's faces: pressed, at rest and, unless empty, inactive. In a pattern such as "m_buy_*_0" the
/// star stands for "on", "off" and "inactive".
struct Faces {
    Faces(const char* pattern);
    Faces(const std::string& pattern);
    Faces(std::string on, std::string off, std::string inactive = {});

    std::string on, off, inactive;
};

/// Lists the faces of any drawing of a button at rest: pressed is smaller and darker, inactive is grey.
void addFaces(Library& lib, const Faces& faces, int width, int height, const Draw& draw);
/// A glossy button; `decorate` draws over it, in the picture's coordinates.
void addButton(Library& lib, const Faces& faces, int width, int height, Colour c = GREEN, const Draw& decorate = {});
/// A glossy button that bears a sign: addGlyphButton(lib, "btn_close_*", 62, 62, Glyph::CLOSE, RED).
void addGlyphButton(Library& lib, const Faces& faces, int width, int height, Glyph sign, Colour c = GREEN);
/// A medallion with any drawing, such as a prop, fitted into it.
void addRopeButton(Library& lib, const Faces& faces, int size, const Draw& emblem, Colour c = "#2fb0c0");

} // namespace art::ui
