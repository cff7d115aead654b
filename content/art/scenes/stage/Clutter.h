#pragma once

// Odds and ends that have no name, to fill a scene round the things that do.

#include "kit/Kit.h"

namespace art::scenes {

void pebbles(Box area, int count, Colour c = ROCK, double size = 6);
/// Straw, shavings, twigs or fallen leaves, by colour and thickness.
void litter(Box area, int count, Colour c = STRAW, double length = 16, double thickness = 2);
/// Loose sheets lying on a level surface.
void papers(Box area, int count, double size = 36);
/// A row of books standing on a shelf from x to x + width.
void bookRow(double x, double y, double width, double height = 55);
/// Plain pots and jars standing on a shelf from x to x + width.
void potRow(double x, double y, double width, double height = 40);
/// A loose board with a broken end at b.
void brokenPlank(Point a, Point b, double width = 16, Colour c = WOOD);
/// A web in a corner, spanning the quarter turn that starts at `angle`.
void cobweb(Point corner, double reach, double angle = 0);
void barnacles(Box area, int count, double size = 4);
/// Soft patches of damp, soot, moss or wear.
void stains(Box area, int count, Colour c = SHADE, double size = 40, double opacity = .2);

} // namespace art::scenes
