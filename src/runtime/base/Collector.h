#pragma once

#include <vector>

namespace rt {

class Object;

/// Keeps objects that lost their last holder until the refresh is over, and frees them then.
class Collector {
public:
    ~Collector() { collect(); }

    void add(Object& object);

    /// Frees every listed object that nobody has taken hold of again.
    void collect();

private:
    std::vector<Object*> _unheld;
};

} // namespace rt
