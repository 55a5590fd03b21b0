#pragma once
// Small numeric and plane-geometry calculations: random angles and numbers, circle centres, turning
// sense, sorts, rounding, maxima, id-list reversal, the bounding box of points in the current UCS, and
// points inside and outside closed polylines.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/arrays.h"
#include "ge/point3d.h"
#include "rx/array.h"

class KORVEL_BASE_EXPORT ArxCalculate {
  KORVEL_BASE_STATIC_CLASS(ArxCalculate)

  // r × 6.2831852 / 32767 for the runtime's next random integer r.
  static double Arx_getRandAngle();
  // r × (b − a) / 32767 + a.
  static double Arx_getRandNum(double a, double b);
  // The centre of the circle through three points, in the plane z = 0; the origin for collinear points.
  static AcGePoint3d Arx_calPtOfCircleCenter(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3);
  // 1 when p1 → p2 → p3 turns counter-clockwise (to the left); 0 clockwise or collinear.
  static int Arx_isClockWise3Point(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3);
  // Sorts in place: ascending when `ascending` is not 0, else descending.
  static void Arx_TaxisNumArr(AcArray<int>& numbers, int ascending);
  static void Arx_TaxisNumArr(AcArray<double>& numbers, int ascending);
  // x rounded half up to `decimals` places (a negative count means 0); negative values are cut toward
  // zero after adding one half, so -2.5 gives -2.
  static double Arx_RoundDouble(double x, int decimals);
  // The index of the first largest element and its value; -1 with `maximum` untouched for no elements.
  static int Arx_CalMostDou(AcArray<double> numbers, double& maximum);
  // The lower-left and upper-right corners, in world coordinates, of the points' box taken along the
  // axes of the current UCS (z 0 in the UCS). Always answers 0.
  static int Arx_getPLinePointOfLBRT(AcArray<AcGePoint3d> points, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);
  // A point inside the closed polyline: for three vertices the point halfway from the first side's
  // midpoint to the third vertex; otherwise the first midpoint of two vertices that are not neighbours
  // found inside. Only x and y are set. On failure the point holds the last candidate tried (unchanged
  // for fewer than three vertices).
  static int Arx_GetPointInRegion(AcDbObjectId polyline, AcGePoint3d& point);
  // A point outside the closed polyline: from the inside point, down (along -y) past a crossing of the
  // outline. Only x and y are set; unchanged when no inside point is found.
  static int Arx_GetPointOutRegion(AcDbObjectId polyline, AcGePoint3d& point);
  // Reverses the order of the ids.
  static void Arx_converseIdArr(AcArray<AcDbObjectId>& ids);
};
