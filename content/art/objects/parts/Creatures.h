#pragma once

// Carved and cast creatures that more than one building or ship wears.

#include "kit/Kit.h"

namespace art::town {

/// A limb with suckers along it.
void tentacle(const Points& through, double width, Colour c);
/// Sits on the origin, about 60 high, with its arms hanging below it.
void octopus(Colour c);
/// A winged lady leaning out to the right.
void figurehead();

} // namespace art::town
