#pragma once
// What the path operations share about vertex and bulge lists.
#include <cmath>

#include "rx/array.h"

namespace ArxPath {

// Bulges below this in absolute value are straight segments.
constexpr double kStraight = 1e-6;

inline bool isStraight(double bulge) { return std::fabs(bulge) < kStraight; }

// The bulge of segment i; a list too short for it counts as straight there.
inline double bulgeAt(const AcArray<double>& bulges, int i) { return i < bulges.length() ? bulges[i] : 0.0; }

}  // namespace ArxPath
