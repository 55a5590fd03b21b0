/*
 * Walks the rings outwards and hands each random candidate to the visitor before the next is
 * drawn, so random numbers the visitor draws itself fall in between.
 */
#pragma once
// Template body of ForEachPlantCandidate (included by plant_scatter.h).
#include "base/ArxCalculate.h"

template <class Visit>
void ForEachPlantCandidate(AcGePoint3d centre, double radius, Visit&& visit, double reach) {
  double r = radius / 50;
  for (int count : PlantRingCounts(radius, reach)) {
    for (int i = 0; i < count; ++i) {
      // Two separate statements fix the order of the draws; as arguments of one call their order
      // would be unspecified.
      const double angle = ArxCalculate::Arx_getRandAngle();
      const double distance = ArxCalculate::Arx_getRandNum(r, r + radius / 10);
      visit(PolarOffsetPoint(centre, distance, angle));
    }
    r += radius / 10;
  }
}
