#pragma once
// The plant scatter shared by bamboo groves and flower beds: how many passes a
// region gets, where each pass's candidates fall (ring by ring from the centre
// outwards, drawn from the host's random sequence), and the plane tests that
// decide whether a new plant's outline meets another.
#include <vector>

#include "ge/point2d.h"
#include "ge/point3d.h"

// (base.x + distance·cos angle, base.y + distance·sin angle, 0).
AcGePoint3d PolarOffsetPoint(AcGePoint3d base, double distance, double angle);

// The integer part of (R / D + 1) × f: the passes over a region of radius R with size divisor D; none when
// they would be more than a drawing holds (ed/piece_count.h).
int PlantPassCount(double radius, double sizeDivisor, double factor);
// The bamboo's density factor: density / 100, at least 0.1.
double BambooDensityFactor(int density);
// The flowers' density factor: density / 50 in whole numbers, limited to 1 ... 10.
double FlowerDensityFactor(int density);

// The lawn's density factor: the density limited to 1 ... 10, over 10.
double LawnDensityFactor(int density);
// The lawn's passes over a region of radius R (in metres: R / 1000 in a millimetre drawing): the integer part of
// f × g, g = Rm + 1 below 10 m, Rm/10 + 1 below 100, Rm/100 + 1 below 1000, Rm/30 + 1 below 3000, else Rm/50 + 1;
// none when they would be more than a drawing holds.
int LawnPassCount(double radius, bool millimetre, double factor);

// How far the rings of a pass reach, in region radii: plants to 13/10, lawn dots to 11/10.
constexpr double kPlantRingReach = 1.3;
constexpr double kLawnRingReach = 1.1;

// The candidate counts of one pass's rings, r = R/50 + iR/10 while r < reach × R:
// 1 while r < R/3, then 3 more on every further ring.
std::vector<int> PlantRingCounts(double radius, double reach = kPlantRingReach);

// Calls visit(P) for every candidate of one pass about the centre; each takes a random angle and then a random
// distance within its ring from the host's sequence, in this order.
template <class Visit>
void ForEachPlantCandidate(AcGePoint3d centre, double radius, Visit&& visit, double reach = kPlantRingReach);

// Whether two circles' outlines meet (one wholly inside the other does not count).
bool CircleOutlinesMeet(AcGePoint2d c1, double r1, AcGePoint2d c2, double r2);
// Whether a circle's outline meets the segment a-b.
bool CircleMeetsSegment(AcGePoint2d centre, double r, AcGePoint2d a, AcGePoint2d b);

#include "planting/plant_scatter_impl.h"
