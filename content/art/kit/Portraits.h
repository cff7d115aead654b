#pragma once

// The seven characters of the story, numbered as the data files number them.

#include "kit/Kit.h"

namespace art::portraits {

enum Character { OAKUM = 1, TILDA, BISCUIT, QUILL, PRIGG, PIP, BRINE };

/// From the hat to the waist, with the nose on the origin. It stays within x -160 to 160 and y -225 to 250, and is cut
/// off level at y 250, so stand it behind something.
void bust(Character who);
/// The head and hat alone, in the same place.
void head(Character who);
/// The bust before a coloured pane in an arched wooden frame that fills the box, which is best about 208 by 288.
void framed(Box box, Character who);

} // namespace art::portraits
