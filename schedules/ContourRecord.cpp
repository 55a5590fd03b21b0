/*
 * Keeps a contour's elevation as text in xdata on the curve itself, and turns such curves into
 * flat point lists for interpolation. DrawingContourSurface ties the parts together: it selects by
 * application name, reads each elevation, flattens each curve and hands the lists to
 * ContourSurface. Setter and getter must agree on kContourApp and kContourKey, or written records
 * are not found again.
 */
#include "schedules/ContourRecord.h"

#include <cwchar>

#include "db/curve.h"
#include "db/database.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "ed/select_by_application.h"
#include "pellmark/app_xdata.h"

namespace {

// Steps of a curved span or of a whole curve that is no polyline.
constexpr int kCurveSteps = 256;
constexpr int kSpanSteps = 32;

bool IsPolyline(const AcDbCurve* curve) {
  return AcDbPolyline::cast(curve) || AcDb2dPolyline::cast(curve) || AcDb3dPolyline::cast(curve);
}

// A polyline span is straight when its middle lies on its chord.
bool IsStraightSpan(const AcDbCurve& curve, double from) {
  AcGePoint3d a, m, b;
  // A point that cannot be read makes the span count as straight, so it costs one step instead of
  // many failing ones.
  if (curve.getPointAtParam(from, a) != Acad::eOk || curve.getPointAtParam(from + 0.5, m) != Acad::eOk ||
      curve.getPointAtParam(from + 1, b) != Acad::eOk)
    return true;
  const AcGeVector2d chord(b.x - a.x, b.y - a.y), middle(m.x - a.x, m.y - a.y);
  // The cross product is chord length times the middle's offset, so from length 1 up the limit
  // grows with the chord: at length 100 an offset up to 1e-7 is straight.
  return std::fabs(chord.x * middle.y - chord.y * middle.x) <= 1e-9 * std::max(1.0, chord.length() * chord.length());
}

}  // namespace

int SetContourElevation(AcDbObjectId id, double elevation) {
  ArxDbgAppXdataX record(kContourApp, acdbHostApplicationServices()->workingDatabase());
  CString text;
  // %G keeps six significant digits: 123.4567 is stored as 123.457.
  text.Format(L"%G", elevation);
  record.setString(kContourKey, text);
  return record.setXdata(id) == Acad::eOk ? 1 : 0;
}

int GetContourElevation(AcDbObjectId id, double& elevation) {
  elevation = 0;
  ArxDbgAppXdataX record(kContourApp, acdbHostApplicationServices()->workingDatabase());
  if (record.getXdata(id) != Acad::eOk) return 0;
  CString text;
  if (!record.getString(kContourKey, text)) return 0;
  elevation = std::wcstod(text.GetString(), nullptr);
  return 1;
}

int HasContourElevation(AcDbObjectId id) {
  double elevation = 0;
  return GetContourElevation(id, elevation);
}

void SelectAllContours(AcDbObjectIdArray& ids) { ids = korvelSelectByApplication(kContourApp); }

std::optional<FlatContour> FlattenContour(AcDbObjectId id, double elevation) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return std::nullopt;
  double start = 0, end = 0;
  if (curve->getStartParam(start) != Acad::eOk || curve->getEndParam(end) != Acad::eOk || end <= start)
    return std::nullopt;
  FlatContour flat{{}, elevation};
  const auto add = [&](double param) {
    AcGePoint3d point;
    if (curve->getPointAtParam(std::min(param, end), point) == Acad::eOk) flat.points.push_back(AcGePoint2d(point.x, point.y));
  };
  if (IsPolyline(curve.object())) {
    // Vertices sit at whole parameters. Each span adds its start but not its end, and the last add
    // closes the list: straight spans from 0 to 2 give the points 0, 1 and 2.
    for (double from = start; from < end - 1e-9; from += 1) {
      const int steps = IsStraightSpan(*curve, from) ? 1 : kSpanSteps;
      for (int k = 0; k < steps; ++k) add(from + static_cast<double>(k) / steps);
    }
  } else {
    for (int k = 0; k < kCurveSteps; ++k) add(start + (end - start) * k / kCurveSteps);
  }
  add(end);
  if (flat.points.size() < 2) return std::nullopt;
  return flat;
}

ContourSurface DrawingContourSurface() {
  AcDbObjectIdArray ids;
  SelectAllContours(ids);
  std::vector<FlatContour> contours;
  for (int k = 0; k < ids.length(); ++k) {
    double elevation = 0;
    // A curve with the application's xdata but no key still takes part, at elevation 0.
    GetContourElevation(ids[k], elevation);
    if (auto flat = FlattenContour(ids[k], elevation)) contours.push_back(std::move(*flat));
  }
  return ContourSurface(std::move(contours));
}
