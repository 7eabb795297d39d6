/*
 * Turns a draw from any source into a whole number and supplies real draws from a generator seeded
 * by the system.
 */
#include "core/platform/random_source.h"

#include <cmath>

namespace tarrowby {

int DrawFromOneTo(RandomSource& source, int n) {
    const double r = source.Draw();
    int k = static_cast<int>(std::floor(r * n)) + 1;
    if (!(r >= 0.0) || k < 1) {
        k = 1;
    }
    // With r = 1.0 and n = 6, k is 7 here and 6 is returned.
    return k > n ? n : k;
}

SystemRandomSource::SystemRandomSource() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    engine_.seed(seed);
}

double SystemRandomSource::Draw() {
    double r = uniform_(engine_);
    return r < 1.0 ? r : 0.0;  // some library versions can return the upper bound
}

}  // namespace tarrowby
