#pragma once

#include "objects/parts/Parts.h"

namespace art::town {

/// The shape of a boat whose bow points along x, with its origin amidships on the waterline.
struct Hull {
    double length = 80, beam = 16, depth = 16;

    /// u runs from stern to bow and v from the waterline to the rail; `side` is 1 towards y and -1 away from it.
    Vec point(double u, double v, double side = 1) const;
    Patch flank(double side = 1) const;
    Patch transom() const;
    /// From side to side at that share of the depth.
    Patch floor(double v) const;
    /// The opening between the rails.
    Path well() const;
    /// One frame, from the keel up to the rail.
    Path rib(double u, double side, double top = 1) const;
};

/// An open boat with thwarts. What `cargo` draws lies in it.
void rowboat(const Hull& hull, Colour c, const Draw& cargo = {});
/// Keel and frames, planked up to the share `planked` of their height.
void boatFrame(const Hull& hull, double planked);

} // namespace art::town
