#pragma once

// Words that are part of a picture: a logo, a shop sign, the figure on a badge. They are drawn as outlines taken from
// the game's two fonts. Words that the game itself writes do not belong in pictures.

#include "kit/Canvas.h"

namespace art {

enum class Font { HEADING, BODY };

/// The outline of the words, centred on x with their baseline at y. `bounce` lifts and tilts alternate letters.
Path letters(double x, double y, const std::string& words, double size, Font font = Font::HEADING, double bounce = 0);
double lettersWidth(const std::string& words, double size, Font font = Font::HEADING);

/// Centred display lettering with an outline and a solid drop edge, unless `edge` is NONE.
void heading(double x, double y, const std::string& words, double size = 28, const Paint& paint = WHITE,
             Colour edge = INK, double bounce = 0);
/// Centred plain lettering.
void caption(double x, double y, const std::string& words, double size = 20, Colour c = TEXT);

} // namespace art
