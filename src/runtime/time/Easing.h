#pragma once

namespace rt {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, SineOut, CircOut, BounceIn, BounceOut, BounceInOut, ElasticOut };

/// How far a motion has come when the share `t` of its time has passed: 0 at 0 and 1 at 1.
double eased(Ease ease, double t);

} // namespace rt
