#pragma once

// The crooked houses that the scenes of Port Tankard share.

#include "scenes/stage/Stage.h"

namespace art::scenes::port {

void casement(Box box, Colour shutters = NONE, bool lit = false);
void chimney(double x, double y, double width, double height, Colour c = "#b8603c");

struct House {
    double width = 130;
    int storeys = 3;
    Colour wall = PLASTER, roof = RED, shutters = TEAL;
    /// Turns its gable to the street, and not its eaves.
    bool gabled = true;
    bool lit = false;
    double lean = 0;
};
/// A half-timbered front, about 66 to the storey, the middle of whose doorstep is at (x, y).
void house(double x, double y, double scale, const House& house);
/// Small far houses, shoulder to shoulder along a line.
void terrace(Point from, Point to, double size, bool lit = false);

} // namespace art::scenes::port
