/*
 * Takes a picked road curve to a finished label, and also supplies the element lines for a tip.
 * Arcs and polyline segments are both reduced to a SegmentArc, from which the elements are
 * computed, so the later steps don't depend on the entity type. A pick is converted to world
 * coordinates and moved onto the curve before the segment is looked up; the user may then change
 * the values in a dialog. Drawing stores the record, creates the texts in a group and marks each
 * with the label, and the curve counter is advanced last.
 */
#include "roads/annotation/CurveLabel.h"

#include <cmath>

#include "base/ArxArc.h"
#include "base/ArxGroup.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxText.h"
#include "common/text_styles.h"
#include "db/arc.h"
#include "db/entity.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/entname.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "ed/printf.h"
#include "ed/ucs.h"
#include "ge/circarc2d.h"
#include "roads/annotation/CDlgCurveElement.h"
#include "roads/annotation/CurveElements.h"
#include "roads/annotation/CurveRecords.h"
#include "roads/model/RoadResources.h"

namespace {

// The arc of one segment of a lightweight polyline: its elements and centre; false when it is straight.
struct SegmentArc {
  AcGePoint3d start;
  AcGePoint3d end;
  AcGePoint3d centre;
  // Serves as the JD point when the end tangents are parallel and don't meet.
  AcGePoint3d middle;
  double radius = 0.0;
  double angle = 0.0;
};

bool ReadSegmentArc(const AcDbPolyline& line, unsigned int segment, SegmentArc& arc) {
  const unsigned int count = line.numVerts();
  if (count < 2) return false;
  AcGeCircArc2d geArc;
  // A straight segment yields no arc here, which is how callers learn that there is nothing to
  // label.
  if (line.getArcSegAt(segment, geArc) != Acad::eOk) return false;
  // The last segment of a closed line ends at vertex 0: with 4 vertices, segment 3 runs from
  // vertex 3 to vertex 0.
  const unsigned int next = segment + 1 < count ? segment + 1 : 0;
  line.getPointAt(segment, arc.start);
  line.getPointAt(next, arc.end);
  arc.radius = geArc.radius();
  arc.angle = NormaliseArcAngle(geArc.startAng(), geArc.endAng());
  arc.centre = AcGePoint3d(geArc.center().x, geArc.center().y, 0.0);
  const AcGePoint2d middle = geArc.midPoint();
  arc.middle = AcGePoint3d(middle.x, middle.y, 0.0);
  return true;
}

CurveElements ElementsOf(const SegmentArc& arc) {
  return ComputeCurveElements(arc.start, arc.end, arc.centre, arc.angle, arc.radius, arc.middle);
}

bool ReadArcEntity(AcDbObjectId id, SegmentArc& arc) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  // The end points come from the arc's polyline form, which must have at least two points; radius,
  // angle and centre are read from the entity itself.
  if (!ArxArc::Arx_TransArcToPolyline(id, points, bulges) || points.length() < 2) return false;
  AcDbObjectPointer<AcDbArc> entity(id, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return false;
  arc.start = points[0];
  arc.end = points[1];
  arc.radius = entity->radius();
  arc.angle = NormaliseArcAngle(entity->startAngle(), entity->endAngle());
  arc.centre = entity->center();
  double from = 0.0;
  double to = 0.0;
  entity->getStartParam(from);
  entity->getEndParam(to);
  // On an arc the parameter midway between start and end lies halfway along the curve, so this is
  // the middle point.
  entity->getPointAtParam(0.5 * (from + to), arc.middle);
  return true;
}

// The arc segment of the polyline in which the point lies (not on a vertex); a 2D polyline is read through a
// temporary open lightweight copy, erased afterwards (so a closed 2D polyline's closing arc is not read).
bool ReadPolylineArcAt(AcDbObjectId id, AcGePoint3d point, SegmentArc& arc) {
  int where = 0;
  // The position counts from 1, so a value below 1 means that no usable segment was hit.
  if (!ArxPolyline::Arx_JudgeptOn2dPline(id, point, where) || where < 1) return false;
  AcDbObjectId reading = id;
  AcDbObjectId temporary;
  if (ArxJudgeClass::Arx_JudgeIsAcDb2dPolyline(id)) {
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges);
    temporary = ArxPolyline::Arx_CreatePolyine(points, bulges);
    reading = temporary;
  }
  bool found = false;
  {
    // This scope closes the line before the temporary copy is opened for write below; still open
    // for read, the copy could not be erased.
    AcDbObjectPointer<AcDbPolyline> line(reading, AcDb::kForRead);
    if (line.openStatus() == Acad::eOk) {
      const unsigned int count = line->numVerts();
      // With 5 vertices, position 2 reads segment 1, while position 5 reads segment 4, the one
      // that closes the line.
      const unsigned int segment = static_cast<unsigned int>(where) < count ? where - 1 : count - 1;
      found = ReadSegmentArc(*line.object(), segment, arc);
    }
  }
  // The id is set only when a copy was made, so a lightweight polyline picked by the user is never
  // erased here.
  if (!temporary.isNull()) {
    AcDbObjectPointer<AcDbEntity> copy(temporary, AcDb::kForWrite);
    if (copy.openStatus() == Acad::eOk) copy->erase();
  }
  return found;
}

// acedEntSel reports the pick in the current UCS, while the curve functions work on world points.
AcGePoint3d UcsToWorld(const ads_point point) {
  AcGeMatrix3d ucs;
  acedGetCurrentUCS(ucs);
  AcGePoint3d world(point[0], point[1], point[2]);
  world.transformBy(ucs);
  return world;
}

}  // namespace

int IsArcCurve(AcDbObjectId entity) {
  // One bulge above 1e-6 in size is enough, wherever it lies; the segment actually picked is
  // tested only later, so a pick on a straight part passes here and ends without a label in
  // LabelCurveElement.
  if (ArxJudgeClass::Arx_JudgeIsPolyline(entity)) {
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    ArxPolyline::Arx_TakeAllPLinePtArr(entity, points, bulges);
    for (int i = 0; i < bulges.length(); ++i)
      if (std::fabs(bulges[i]) > 1e-6) return 1;
    return 0;
  }
  return ArxJudgeClass::Arx_JudgeIsAcDbArc(entity) ? 1 : 0;
}

void DimCurveElements() {
  for (;;) {
    ads_name name;
    ads_point picked;
    if (acedEntSel(L"\n选择道路曲线:", name, picked) != RTNORM) return;
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk) return;
    if (!IsArcCurve(id)) {
      acutPrintf(L"\n选择被过滤!");
      continue;
    }
    AcGePoint3d point = UcsToWorld(picked);
    {
      AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
      AcGePoint3d closest;
      // A pick may lie anywhere within the pick box, but the segment lookup needs a point on the
      // curve. If the curve can't be opened or gives no closest point, the raw pick is used. The
      // scope closes the curve before the label is made.
      if (curve.openStatus() == Acad::eOk && curve->getClosestPointTo(point, closest, false) == Acad::eOk)
        point = closest;
    }
    LabelCurveElement(id, point);
  }
}

void LabelCurveElement(AcDbObjectId curve, AcGePoint3d point) {
  int number = 1;
  CString prefix;
  // Read before the dialog opens, so that it can offer the next free number and the last prefix.
  GetCurveNumber(number, prefix);
  SegmentArc arc;
  const bool read =
      ArxJudgeClass::Arx_JudgeIsAcDbArc(curve) ? ReadArcEntity(curve, arc) : ReadPolylineArcAt(curve, point, arc);
  if (!read) return;
  const CurveElements computed = ElementsOf(arc);

  RoadResourceScope resources;
  CDlgCurveElement dialog;
  dialog.m_nNumber = number;
  dialog.m_strPrefix = prefix;
  dialog.m_dAngle = computed.angle;
  dialog.m_dRadius = computed.radius;
  dialog.m_dTangent = computed.tangent;
  dialog.m_dLength = computed.length;
  dialog.m_dExternal = computed.external;
  if (dialog.DoModal() != IDOK) return;
  // Starts as a copy so that the JD point, which the dialog doesn't hold, is kept. The five values
  // are taken as entered and not recomputed from one another: a changed radius leaves the length
  // as it stands in the dialog.
  CurveElements chosen = computed;
  chosen.angle = dialog.m_dAngle;
  chosen.radius = dialog.m_dRadius;
  chosen.tangent = dialog.m_dTangent;
  chosen.length = dialog.m_dLength;
  chosen.external = dialog.m_dExternal;
  CString label;
  label.Format(L"%s%d", dialog.m_strPrefix.GetString(), dialog.m_nNumber);
  DrawCurveLabel(arc.centre, label, chosen);
  // Cancelling returns earlier and so uses up no number. After "JD3" is drawn, 4 and "JD" are
  // stored for the next label.
  SetCurveNumber(dialog.m_nNumber + 1, dialog.m_strPrefix);
}

void DrawCurveLabel(AcGePoint3d centre, const CString& label, const CurveElements& elements) {
  const std::array<CString, 6> texts = CurveLabelTexts(label, elements);
  // The label is the record's key, so only the five texts after it are stored, in the order the
  // record reader expects.
  WriteCurveElementRecord(label, {texts[1], texts[2], texts[3], texts[4], texts[5]});
  int height = 5;
  GetScaleTextHeight(height);
  AcDbObjectId style;
  GetOrCreateScaledTextStyle(L"道路", style);
  const CurveLabelLayout layout = LayoutCurveLabel(elements.jd, centre, height);
  AcDbObjectId group;
  ArxGroup::Arx_CreateGroup(L"*CurveElement", group);
  const AcDbObjectId previous = ArxLayer::Arx_setLayer(L"曲线要素");
  for (size_t i = 0; i < texts.size(); ++i) {
    AcDbObjectId text;
    // A text that can't be created is skipped, and the others are still drawn, grouped and marked.
    if (!ArxText::Arx_CreateText(layout.positions[i], texts[i], height, layout.rotation, 2, 7, style, text)) continue;
    ArxGroup::Arx_addEntToGroup(text, group);
    SetCurveLabelMark(text, label);
  }
  // Without a previous layer there is nothing to switch back to; otherwise the id must be turned
  // into a name, as the layer is set by name.
  if (previous.isNull()) return;
  CString previousName;
  ArxLayer::Arx_TranLayerIdToName(previous, previousName);
  ArxLayer::Arx_setLayer(previousName);
}

void FormatCurveElementTip(AcDbObjectId polyline, CStringArray& lines) {
  lines.RemoveAll();
  SegmentArc arc;
  {
    AcDbObjectPointer<AcDbPolyline> line(polyline, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return;
    double bulge = 0.0;
    line->getBulgeAt(0, bulge);
    // Only the first two segments are considered. A bulge of 0.4 at vertex 0 selects segment 0, a
    // bulge of 0 selects segment 1; if that one is straight too, the list stays empty.
    if (!ReadSegmentArc(*line.object(), std::fabs(bulge) > 1e-7 ? 0 : 1, arc)) return;
  }
  const CurveElements elements = ElementsOf(arc);
  CString text;
  lines.Add(L"转角α= " + CurveAngleText(elements.angle));
  text.Format(L"半径R= %0.2f", elements.radius);
  lines.Add(text);
  text.Format(L"切径长T= %0.2f", elements.tangent);
  lines.Add(text);
  text.Format(L"曲线长L= %0.2f", elements.length);
  lines.Add(text);
  text.Format(L"外距E= %0.2f", elements.external);
  lines.Add(text);
}
