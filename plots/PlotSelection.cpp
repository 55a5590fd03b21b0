/*
 * Finds plots by the xdata application they carry, then narrows the list by class, land kind or
 * status, sorts it by number, or picks the plot around a point. Each query reads the records from
 * the drawing again, so nothing is cached between calls.
 */
#include "plots/PlotSelection.h"

#include <utility>

#include "db/open.h"
#include "db/ray.h"
#include "ed/select_by_application.h"
#include "plots/PlotXdata.h"

namespace {

// A plot without a class key matches no code.
bool ClassMatches(AcDbObjectId id, const CString& code, int includeSubclasses) {
  CString plotClass;
  return GetPlotClass(id, plotClass) && PlotClassMatches(plotClass, code, includeSubclasses);
}

}  // namespace

bool PlotClassMatches(const CString& plotClass, const CString& code, int includeSubclasses) {
  if (plotClass == code) return true;
  // With the flag set, code "R2" takes "R21" but not "R1" or "AR2", since the code must stand at
  // the start.
  return includeSubclasses && plotClass.GetLength() > code.GetLength() && plotClass.Find(code) == 0;
}

void SelectAllPlots(AcArray<AcDbObjectId>& ids) { ids = korvelSelectByApplication(PlotXdName::Plot); }

void SelectAllRedLines(AcArray<AcDbObjectId>& ids) { ids = korvelSelectByApplication(PlotXdName::RedLine); }

// The candidates come by value, so a caller may pass the same array as input and output even
// though the output is emptied first.
void FilterPlotsByClass(AcArray<AcDbObjectId> candidates, CString code, int includeSubclasses,
                        AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  for (const AcDbObjectId& id : candidates)
    if (ClassMatches(id, code, includeSubclasses)) ids.append(id);
}

void SelectPlotsByClass(CString code, int includeSubclasses, AcArray<AcDbObjectId>& ids) {
  AcArray<AcDbObjectId> all;
  SelectAllPlots(all);
  FilterPlotsByClass(all, code, includeSubclasses, ids);
}

void SelectPlotsByClassAndKind(CString code, int city, int planned, AcArray<AcDbObjectId>& ids) {
  AcArray<AcDbObjectId> ofClass;
  SelectPlotsByClass(code, 1, ofClass);
  ids.removeAll();
  // The flags are compared with results of exactly 0 or 1, so any other value selects nothing.
  for (const AcDbObjectId& id : ofClass)
    if (IsCityPlot(id) == city && IsPlannedPlot(id) == planned) ids.append(id);
}

// Ascending, 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3, while order goes from 0, 1, 2 to 1, 2, 0.
// Equal numbers are not exchanged with each other but can still change places through a third: 2a,
// 2b, 1 ends as 1, 2b, 2a.
void SortPlotNumbers(AcArray<int>& numbers, AcArray<int>& order, int ascending) {
  const int n = numbers.length();
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const bool exchange = ascending ? numbers[i] > numbers[j] : numbers[i] < numbers[j];
      if (!exchange) continue;
      std::swap(numbers[i], numbers[j]);
      std::swap(order[i], order[j]);
    }
  }
}

void SortPlotsByNumber(AcArray<AcDbObjectId>& ids, int ascending) {
  // Each number is read once; the exchanges then move the numbers with their ids, which gives the order that
  // reading both numbers afresh in every comparison gives.
  AcArray<int> numbers;
  AcArray<int> order;
  for (int i = 0; i < ids.length(); ++i) {
    CString number;
    // A plot without a number leaves the text empty and is sorted as 0.
    GetPlotNumber(ids[i], number);
    numbers.append(PlotNumberValue(number));
    order.append(i);
  }
  SortPlotNumbers(numbers, order, ascending);
  AcArray<AcDbObjectId> sorted;
  // order holds positions in the unsorted list, so the result is built in a separate array.
  for (int i = 0; i < order.length(); ++i) sorted.append(ids[order[i]]);
  ids = sorted;
}

int FindPlotAtPoint(const AcGePoint3d& point, AcDbObjectId& plot) {
  plot = AcDbObjectId();
  AcArray<AcDbObjectId> plots;
  SelectAllPlots(plots);
  AcDbRay ray;
  ray.setBasePoint(point);
  ray.setUnitDir(AcGeVector3d(0, -1, 0));
  bool found = false;
  double nearest = 0.0;
  for (const AcDbObjectId& id : plots) {
    AcGePoint3dArray crossings;
    {
      AcDbObjectPointer<AcDbEntity> outline(id, AcDb::kForRead);
      if (!outline) continue;
      ray.intersectWith(outline.object(), AcDb::kOnBothOperands, crossings);
    }
    // An even count, zero included, means the point is outside. For a square from y = 0 to 10, a
    // point at y = 4 gives one crossing and a point at y = 15 above it gives two. An odd count
    // also ensures that crossings[0] exists.
    if (crossings.length() % 2 == 0) continue;
    const double distance = crossings[0].distanceTo(point);
    // Of several plots around the point, the one with the nearer crossing wins, which favours a
    // plot nested in a larger one.
    if (found && !(distance < nearest)) continue;
    found = true;
    nearest = distance;
    plot = id;
  }
  return found ? 1 : 0;
}
