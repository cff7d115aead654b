#pragma once

// What it takes to light a cut-out thing exactly like the backdrop round it.

#include "kit/Kit.h"

namespace art::scenes {

/// Turns every colour round the colour wheel. A filter.
Scope hueShifted(double degrees);
/// Keeps the colours but makes every pixel solid, so that blending does not depend on coverage. A filter.
Scope solidified();
/// Black wherever the block is all but solid, and nothing elsewhere. A filter.
Scope stencilled();
/// Like measure(), but with spots, shadows and blurs.
Box paintedBox(const Draw& draw);
/// Draws, and then puts the chance back as it was.
void aside(const Draw& draw);

} // namespace art::scenes
