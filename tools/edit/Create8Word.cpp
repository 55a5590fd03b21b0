/*
 * Draws a seven-segment eight at each point the user picks. The dialog comes first, then the sizes
 * held in the shared tools data are tested once, and the point loop calls one builder per segment.
 * Each builder works out the whole figure again from those sizes and draws only its own outline.
 */
#include "tools/edit/Create8Word.h"

#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "tools/edit/CDlgCreate8Word.h"
#include "tools/edit/EightFigure.h"
#include "tools/frame/CDocData.h"
#include "tools/frame/ToolsResources.h"

namespace {

EightFigureSizes currentSizes() {
  const CToolsDataManager& data = ToolsData();
  return {data.m_d8WordHeight, data.m_d8WordWidth, data.m_d8WordTilt, data.m_d8WordThickness, data.m_d8WordGap};
}

// One segment of the figure whose bottom-left outer corner is the base point (current UCS), drawn in the world
// as a closed lightweight polyline; nothing for sizes that give no figure.
void addSegment(const AcGePoint3d& base, EightSegmentIndex index) {
  std::array<EightSegment, 7> segments;
  // Called on its own, a builder has no earlier size check to rely on, so it ends silently here.
  if (!EightFigureOutlines(currentSizes(), segments)) return;
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  for (int i = 0; i < 6; ++i) {
    const AcGePoint2d& p = segments[index].points[i];
    // Outline points are offsets from the base in the UCS: base (100,50) and offset (3,0) give
    // (103,50), which is then converted to the world. The base's z is dropped.
    points.append(ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(base.x + p.x, base.y + p.y, 0.0)));
    bulges.append(segments[index].bulges[i]);
  }
  ArxPolyline::Arx_CreateClosePolyine(points, bulges);
}

}  // namespace

void Create8Word() {
  // Declared before the dialog, so it is destroyed after it and lasts through the point loop too.
  ToolsResourceScope resources;
  CDlgCreate8Word dialog(acedGetAcadFrame());
  if (dialog.DoModal() == IDOK) Create8WordAtPoints();
}

void Create8WordAtPoints() {
  std::array<EightSegment, 7> segments;
  // Only the answer matters here; the outlines are discarded. Testing before the first prompt
  // avoids asking for points that would draw nothing.
  if (!EightFigureOutlines(currentSizes(), segments)) {
    acutPrintf(L"\n这组尺寸画不出8字!");
    return;
  }
  ads_point picked;
  // Any answer other than a point, such as Enter or Esc, ends the loop; figures already drawn
  // stay.
  while (acedGetPoint(nullptr, L"\n选择基点:", picked) == RTNORM) {
    const AcGePoint3d base(picked[0], picked[1], picked[2]);
    Create8WordBottom(base);
    Create8WordLowerLeft(base);
    Create8WordLowerRight(base);
    Create8WordMiddle(base);
    Create8WordUpperLeft(base);
    Create8WordUpperRight(base);
    Create8WordTop(base);
  }
  acutPrintf(L"\n命令退出!");
}

void Create8WordBottom(AcGePoint3d base) { addSegment(base, kEightBottom); }
void Create8WordLowerLeft(AcGePoint3d base) { addSegment(base, kEightLowerLeft); }
void Create8WordLowerRight(AcGePoint3d base) { addSegment(base, kEightLowerRight); }
void Create8WordMiddle(AcGePoint3d base) { addSegment(base, kEightMiddle); }
void Create8WordUpperLeft(AcGePoint3d base) { addSegment(base, kEightUpperLeft); }
void Create8WordUpperRight(AcGePoint3d base) { addSegment(base, kEightUpperRight); }
void Create8WordTop(AcGePoint3d base) { addSegment(base, kEightTop); }
