#pragma once

// Fires and small lights. What they throw on their surroundings is left to the scene's light and glow.

#include "kit/Kit.h"

namespace art::scenes {

void blaze(double x, double y, double width, double height);
void coals(Box area, int count, double size, bool glowing);
void smoke(Point from, Point to, double width, Colour c = WHITE, double opacity = .4);
void candles(double x, double y, int count, double height);
/// A round caged lamp that hangs from (x, y).
void lamp(double x, double y, double size);
/// A burning torch in a wall bracket; the flame starts at (x, y).
void torch(double x, double y, double scale = 1);

} // namespace art::scenes
