#pragma once

#include <functional>

// Where "Random" on a score sheet draws its numbers: 0 to kRandomMax each call. Tests put a seeded or
// scripted source in the sheet; the program's own is one generator per run, seeded once.
using RandomSource = std::function<int()>;

inline constexpr int kRandomMax = 32767;

RandomSource DefaultRandomSource();
