#include "base/ArxCalculate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/turns.h"
#include "ed/ucs.h"
#include "ge/line2d.h"
#include "ge/matrix3d.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxCalculate)

namespace {

constexpr double kRandMax = 32767.0;

template <typename T>
void selectionSort(AcArray<T>& numbers, int ascending) {
  for (int i = 0; i + 1 < numbers.length(); ++i)
    for (int j = i + 1; j < numbers.length(); ++j)
      if (ascending ? numbers[i] > numbers[j] : numbers[i] < numbers[j]) std::swap(numbers[i], numbers[j]);
}

// The half-chord from the chord's midpoint back to its first point, turned a quarter to the left.
AcGeLine2d bisector(const AcGePoint3d& from, const AcGePoint3d& to) {
  const AcGePoint2d start(from.x, from.y);
  const AcGePoint2d mid = start + (AcGePoint2d(to.x, to.y) - start) * 0.5;
  AcGeVector2d half = start - mid;
  half.rotateBy(ArxTurn::kQuarter);
  return AcGeLine2d(mid, mid + half);
}

}  // namespace

double ArxCalculate::Arx_getRandAngle() { return std::rand() * ArxTurn::kFull / kRandMax; }

double ArxCalculate::Arx_getRandNum(double a, double b) { return std::rand() * (b - a) / kRandMax + a; }

AcGePoint3d ArxCalculate::Arx_calPtOfCircleCenter(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) {
  AcGePoint2d centre;
  if (!bisector(p1, p2).intersectWith(bisector(p2, p3), centre)) return AcGePoint3d(0, 0, 0);
  return AcGePoint3d(centre.x, centre.y, 0);
}

int ArxCalculate::Arx_isClockWise3Point(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) {
  const double d = (p3.y - p1.y) * (p2.x - p1.x) - (p2.y - p1.y) * (p3.x - p1.x);
  return d > 0 ? 1 : 0;
}

void ArxCalculate::Arx_TaxisNumArr(AcArray<int>& numbers, int ascending) { selectionSort(numbers, ascending); }

void ArxCalculate::Arx_TaxisNumArr(AcArray<double>& numbers, int ascending) { selectionSort(numbers, ascending); }

double ArxCalculate::Arx_RoundDouble(double x, int decimals) {
  const double factor = std::pow(10.0, std::max(decimals, 0));
  const double scaled = x * factor + 0.5;
  // Cut in floating point: large coordinates with several decimals leave any integer range, and a value
  // too large for the factor already has no finer digits to round.
  if (!std::isfinite(scaled) || !std::isfinite(factor)) return x;
  return std::trunc(scaled) / factor;
}

int ArxCalculate::Arx_CalMostDou(AcArray<double> numbers, double& maximum) {
  if (numbers.isEmpty()) return -1;
  int best = 0;
  for (int i = 1; i < numbers.length(); ++i)
    if (numbers[i] > numbers[best]) best = i;
  maximum = numbers[best];
  return best;
}

int ArxCalculate::Arx_getPLinePointOfLBRT(AcArray<AcGePoint3d> points, AcGePoint3d& lowerLeft,
                                          AcGePoint3d& upperRight) {
  lowerLeft.set(0, 0, 0);
  upperRight.set(0, 0, 0);
  if (points.isEmpty()) return 0;
  AcGeMatrix3d ucsToWorld;
  acedGetCurrentUCS(ucsToWorld);
  const AcGeMatrix3d worldToUcs = ucsToWorld.inverse();
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
  for (const AcGePoint3d& point : points) {
    const AcGePoint3d p = worldToUcs * point;
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  lowerLeft = ucsToWorld * AcGePoint3d(minX, minY, 0);
  upperRight = ucsToWorld * AcGePoint3d(maxX, maxY, 0);
  return 0;
}

void ArxCalculate::Arx_converseIdArr(AcArray<AcDbObjectId>& ids) { ids.reverse(); }
