/*
 * Sums road lengths and areas per total width and lays them out as a flat list of table cells.
 * ComputeRoadStatistics collects the distinct widths, sorts them, and for each one filters the
 * roads and appends a row. Headings and rows both hold six cells in the same order, so the list
 * can be read in sixes. Roads without a width text appear in no row.
 */
#include "roads/annotation/RoadStatistics.h"

#include <cmath>
#include <cwchar>

#include "base/ArkFind.h"
#include "base/ArxCalculate.h"
#include "base/ArxPolyline.h"
#include "common/drawing_scale.h"
#include "ed/display.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadRecords.h"

namespace {

// The total width of a road piece; false when its record has no width text.
bool RoadWidthOf(AcDbObjectId centre, double& width) {
  CString text;
  if (!GetRoadWidth(centre, text) || text.IsEmpty()) return false;
  width = std::wcstod(text.GetString(), nullptr);
  return true;
}

double RoadLength(AcDbObjectId id) {
  double length = 0.0;
  // A line that cannot be measured counts as zero, so the totals carry on without it.
  return ArxPolyline::Arx_getPLineDist(id, length) ? length : 0.0;
}

CString Cell(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

double GetRoadArea(AcDbObjectId centre) {
  double width = 0.0;
  if (!RoadWidthOf(centre, width)) return 0.0;
  return RoadLength(centre) * width;
}

double SumRoadLengths(const AcDbObjectIdArray& curves) {
  double total = 0.0;
  for (int i = 0; i < curves.length(); ++i) total += RoadLength(curves[i]);
  return total;
}

double SumRoadAreas(const AcDbObjectIdArray& roads) {
  double total = 0.0;
  for (int i = 0; i < roads.length(); ++i) total += GetRoadArea(roads[i]);
  return total;
}

void FilterRoadsByWidth(double width, const AcDbObjectIdArray& roads, AcDbObjectIdArray& out) {
  out.removeAll();
  for (int i = 0; i < roads.length(); ++i) {
    double value = 0.0;
    // Widths are parsed from text into doubles, so they are compared within a small tolerance
    // instead of for equality.
    if (RoadWidthOf(roads[i], value) && std::fabs(value - width) < 1e-7) out.append(roads[i]);
  }
}

void AppendStartHeadings(CStringArray& rows) {
  for (const wchar_t* heading : {L"   类型", L"   条数", L"   米", L"     长度: 公里", L"   平方米", L"     面积: 公顷"})
    rows.Add(heading);
}

void AppendTableHeadings(CStringArray& rows) {
  for (const wchar_t* heading : {L"  类型", L"  条数", L"  米", L"   长度: 公里", L"  平方米", L"   面积: 公顷"})
    rows.Add(heading);
}

void AppendStatisticsRow(double width, int count, double length, double area, int unitFlag, CStringArray& rows) {
  CString text;
  if (unitFlag == 0) {
    text.Format(L"%0.1f m宽", width);
  } else {
    text.Format(L"%d mm宽", static_cast<int>(width));
  }
  rows.Add(text);
  text.Format(L"%d", count);
  rows.Add(text);
  // A non-zero flag means the drawing is in millimetres, so lengths are divided by a thousand and
  // areas by a million. A length of 250000 and an area of 3000000000 give 250.000 m, 0.250 km,
  // 3000.000 square metres and 0.300 hectares.
  const double metres = unitFlag == 0 ? length : length / 1000.0;
  const double squareMetres = unitFlag == 0 ? area : area / 1000000.0;
  rows.Add(Cell(L"%0.3f", metres));
  rows.Add(Cell(L"%0.3f", metres / 1000.0));
  rows.Add(Cell(L"%0.3f", squareMetres));
  rows.Add(Cell(L"%0.3f", squareMetres / 10000.0));
}

void ComputeRoadStatistics(AcDbObjectIdArray roads, CStringArray& rows) {
  int scale = 1000;
  int unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  rows.RemoveAll();
  AppendTableHeadings(rows);
  AcDbObjectIdArray degenerate;
  // roads is the function's own copy, so changes to it here do not reach the caller's list.
  SeparateDegeneratePolylines(roads, degenerate);
  AcArray<double> widths;
  for (int i = 0; i < roads.length(); ++i) {
    double width = 0.0;
    // A negative index means the width is not yet listed: widths 12, 9 and 12 leave 12 and 9,
    // hence one row each.
    if (RoadWidthOf(roads[i], width) && ArkFind::Arx_FindNumInNumArr(width, widths) < 0) widths.append(width);
  }
  // Sorted before the rows are made, since rows are appended in the order of this list.
  ArxCalculate::Arx_TaxisNumArr(widths, 1);
  acedSetStatusBarProgressMeter(L"请稍候...", 0, widths.length());
  for (int i = 0; i < widths.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    AcDbObjectIdArray subset;
    FilterRoadsByWidth(widths[i], roads, subset);
    AppendStatisticsRow(widths[i], subset.length(), SumRoadLengths(subset), SumRoadAreas(subset), unitFlag, rows);
  }
  acedRestoreStatusBar();
}
