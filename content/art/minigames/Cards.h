#pragma once

// The cards of both memory games. The game shows them mirrored, so they are drawn mirrored and come out lit from the
// left like everything else.

#include "kit/Kit.h"

namespace art::cards {

struct Face {
    Draw draw;
    Colour glow;
    /// A small sign in the corner, for the reward bar that the card counts on.
    Draw suit = {};
};

void cover(Box box, Colour c);
void face(Box box, const Face& face);

/// Lists "cover" and "item_0" onwards.
void list(Library& lib, int width, int height, Colour back, const std::vector<Face>& faces);

} // namespace art::cards
