/*
 * Draws from one generator, seeded at the first draw and shared.
 */
#include "entry/ScoreRandom.h"

#include <random>

RandomSource DefaultRandomSource() {
    return [] {
        static std::minstd_rand generator{std::random_device{}()};
        return static_cast<int>(generator() % (kRandomMax + 1));
    };
}
