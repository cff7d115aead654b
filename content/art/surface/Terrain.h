#pragma once

#include <functional>
#include <vector>

/// The lie of the home island: where sea, sand and turf meet, and where the jungle and the heath are. Both the starting
/// map and the ground painting are read off these functions, so the two always agree.
namespace art::terrain {

constexpr int GRID = 50;

/// A place measured in squares; whole values are the centres of squares.
struct Place {
    double i = 0;
    double j = 0;
};
using Route = std::vector<Place>;

double apart(Place a, Place b);

/// Smooth noise in -1..1 whose hills are about `size` squares across.
double noise(Place place, double size, int seed);

/// A value in 0..1 that depends on nothing but its arguments.
double luck(int a, int b, int seed);

/// Squares from the waterline: positive on land, negative at sea.
double inland(Place place);

/// Squares from the edge of the turf: positive on grass.
double onTurf(Place place);

/// How thick the jungle and how stony the heath is here, each 0..1.
double jungle(Place place);
double heath(Place place);

/// Footpaths worn between the landing beach, the harbour and the interior.
const std::vector<Route>& trails();
double fromTrail(Place place);

/// A function sampled over the grid and the sea round it, from which level lines are traced.
class Relief {
public:
    explicit Relief(const std::function<double(Place)>& height);

    double at(Place place) const;

    /// Closed loops round everything higher than `level`.
    std::vector<Route> contours(double level) const;

private:
    double sample(int a, int b) const;

    std::vector<double> _heights;
};

} // namespace art::terrain
